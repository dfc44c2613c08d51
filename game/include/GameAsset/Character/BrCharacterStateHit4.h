#pragma once

#include "BrCharacterStateComboHit.h"

// The last blow of the punch combo; it reads no combo input.
class BrCharacterStateHit4 : public BrCharacterStateComboHit
{
public:
    explicit BrCharacterStateHit4(BrCharacter* owner);
    ~BrCharacterStateHit4() override;

protected:
    BrCharacterState* CreateNextBlow() const override;
};
