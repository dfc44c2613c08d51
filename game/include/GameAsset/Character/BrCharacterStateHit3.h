#pragma once

#include "BrCharacterStateComboHit.h"

// The third blow of the punch combo.
class BrCharacterStateHit3 : public BrCharacterStateComboHit
{
public:
    explicit BrCharacterStateHit3(BrCharacter* owner);
    ~BrCharacterStateHit3() override;

protected:
    BrCharacterState* CreateNextBlow() const override;
};
