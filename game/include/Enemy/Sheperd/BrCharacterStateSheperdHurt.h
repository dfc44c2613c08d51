#pragma once

#include "BrCharacterStatePose.h"

// The Sheperd hurt by its own punch. Its AI ends it.
class BrCharacterStateSheperdHurt : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateSheperdHurt(BrCharacter* owner);
    BrCharacterStateSheperdHurt(BrCharacter* owner, int priority);
    ~BrCharacterStateSheperdHurt() override;
};
