#pragma once

#include "BrCharacterStatePose.h"

// The Yuppie's hurricane spin; the AI state that asked for it ends it when the animation ends.
class BrCharacterStateYuppieRicane final : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateYuppieRicane(BrCharacter* character);
    BrCharacterStateYuppieRicane(BrCharacter* character, int priority);
    ~BrCharacterStateYuppieRicane() override;
};
