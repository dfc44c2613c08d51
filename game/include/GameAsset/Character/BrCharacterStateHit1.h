#pragma once

#include "BrCharacterStateComboHit.h"

// The first blow of the punch combo: the character's default hit (the golf swing with a golf club), facing
// decided here for the whole combo, targets in the air missed.
class BrCharacterStateHit1 : public BrCharacterStateComboHit
{
public:
    explicit BrCharacterStateHit1(BrCharacter* owner);
    BrCharacterStateHit1(BrCharacter* owner, int priority);
    ~BrCharacterStateHit1() override;

protected:
    BrCharacterState* CreateNextBlow() const override;
};
