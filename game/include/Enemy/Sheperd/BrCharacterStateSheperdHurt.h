#pragma once

#include "BrCharacterStateSheperdPose.h"

// The Sheperd hurt by its own punch. Its AI ends it.
class BrCharacterStateSheperdHurt : public BrCharacterStateSheperdPose
{
public:
    explicit BrCharacterStateSheperdHurt(BrCharacter* owner);
    BrCharacterStateSheperdHurt(BrCharacter* owner, int priority);
    ~BrCharacterStateSheperdHurt() override;
};
