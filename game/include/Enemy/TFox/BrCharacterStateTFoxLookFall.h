#pragma once

#include "BrCharacterStatePose.h"

// The TFox looks up at the chandelier falling on him. His AI ends it.
class BrCharacterStateTFoxLookFall : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateTFoxLookFall(BrCharacter* character);
    BrCharacterStateTFoxLookFall(BrCharacter* character, int priority);
    ~BrCharacterStateTFoxLookFall() override;
};
