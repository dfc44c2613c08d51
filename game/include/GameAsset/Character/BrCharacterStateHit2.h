#pragma once

#include "BrCharacterStateComboHit.h"

// The second blow of the punch combo.
class BrCharacterStateHit2 : public BrCharacterStateComboHit
{
public:
    explicit BrCharacterStateHit2(BrCharacter* owner);
    ~BrCharacterStateHit2() override;

protected:
    BrCharacterState* CreateNextBlow() const override;
};
