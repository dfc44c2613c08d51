#pragma once

#include "BrCharacterStateSchuldBurst.h"

// The volley: the Schuld turns toward the middle of the view and fires. A shot hits every hero within his
// first-punch reach whose ground is within a narrow band of depth of his own, on either side of him; props
// do not cover.
class BrCharacterStateSchuldAttack1 : public BrCharacterStateSchuldBurst
{
public:
    static constexpr float DEPTH_TOLERANCE = 30.0f; // world units between the ground polygons

    BrCharacterStateSchuldAttack1(BrCharacter* owner, int shotCount);
    ~BrCharacterStateSchuldAttack1() override;

protected:
    void TurnBeforeBurst() override;
    void FireShot() override;
};
