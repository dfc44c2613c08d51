#pragma once

#include "BrCharacterStatePose.h"

// The Sheperd out of breath after its run. Its AI ends it.
class BrCharacterStateSheperdBreathe : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateSheperdBreathe(BrCharacter* owner);
    BrCharacterStateSheperdBreathe(BrCharacter* owner, int priority);
    ~BrCharacterStateSheperdBreathe() override;
};
