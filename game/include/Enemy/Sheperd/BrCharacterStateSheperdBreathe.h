#pragma once

#include "BrCharacterStateSheperdPose.h"

// The Sheperd out of breath after its run. Its AI ends it.
class BrCharacterStateSheperdBreathe : public BrCharacterStateSheperdPose
{
public:
    explicit BrCharacterStateSheperdBreathe(BrCharacter* owner);
    BrCharacterStateSheperdBreathe(BrCharacter* owner, int priority);
    ~BrCharacterStateSheperdBreathe() override;
};
