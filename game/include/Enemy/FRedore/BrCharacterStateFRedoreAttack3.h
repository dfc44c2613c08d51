#pragma once

#include "BrCharacterStatePose.h"

// The wind-up of FRedore's grenade throw: its animation and cry. The AI state throws at its end and ends it.
class BrCharacterStateFRedoreAttack3 final : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateFRedoreAttack3(BrCharacter* owner);
    BrCharacterStateFRedoreAttack3(BrCharacter* owner, int priority);
    ~BrCharacterStateFRedoreAttack3() override;
};
