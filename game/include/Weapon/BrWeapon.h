#pragma once

#include "BrGameAsset.h"

// A weapon lying in the level or carried by a character (who knows it by its identifier).
// Minimal stand-in until the weapons are built: a number of uses and of shots; a drop puts it back in the
// level (usable again while uses are left), and the last shot takes it out of its carrier's hands.
class BrWeapon : public BrGameAsset
{
public:
    BrWeapon();
    ~BrWeapon() override;

    // Puts the weapon back into the level at the position and shows it; one use less.
    void Drop(NoxVector3D const& position);
    // One shot less; after the last the carrier lets go of it and it disappears.
    void Fire();

    void SetUsesLeft(int uses) { m_UsesLeft = uses; }
    int GetUsesLeft() const { return m_UsesLeft; }
    void SetShotsLeft(int shots) { m_ShotsLeft = shots; }
    int GetShotsLeft() const { return m_ShotsLeft; }
    unsigned int GetDropCount() const { return m_Drops; }
    unsigned int GetFireCount() const { return m_Fires; }

private:
    int m_UsesLeft = 3;
    int m_ShotsLeft = 3;
    unsigned int m_Drops = 0;
    unsigned int m_Fires = 0;
};
