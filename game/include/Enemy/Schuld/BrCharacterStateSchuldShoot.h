#pragma once

#include "BrCharacterStateSchuldBurst.h"

// A burst the way the Schuld faces. A shot hits every hero within his first-punch reach, behind him too,
// unless a prop stands between them.
class BrCharacterStateSchuldShoot : public BrCharacterStateSchuldBurst
{
public:
    static constexpr float COVER_DISTANCE =
        300.0f; // world units: a prop nearer the hero than this covers him

    BrCharacterStateSchuldShoot(BrCharacter* owner, int shotCount);
    ~BrCharacterStateSchuldShoot() override;

protected:
    void TurnBeforeBurst() override {}
    void FireShot() override;
};
