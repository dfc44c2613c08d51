#pragma once

#include "NoxVector3D.h"

class BrEnemy;

// Keeps enemies of one kind off one spot. Their approaches aim at points fixed by the hero alone (beside
// him, in front of him) and characters never block each other, so two of one kind that meet there, or
// enter at one spawn point, would walk, strike and fall as one figure. An enemy free to move (on its feet,
// idle or walking with no other state asked for, its AI on) is pushed along the street away from every
// enemy of its own class standing closer than RADIUS on the ground, the harder the closer; one that nothing
// else steers is slowed while it is pushed, so that the push dies out once they stand apart. The force is
// summed with the enemy's steering set every frame, outside the set, which the AI states keep for their
// own behaviours.
class BrSteeringSeparation
{
public:
    static constexpr float RADIUS = 40.0f; // world units on the ground between the two positions
    // Force against each unit of velocity while pushed, when nothing else steers it.
    static constexpr float DAMPING = 0.5f;

    // The force on the enemy this frame, along x: zero when no enemy of its kind stands within RADIUS or it
    // is not free to move. Two at the very same x part the one made later towards +x.
    static NoxVector3D Compute(BrEnemy const& enemy);

    // Whether another enemy of the enemy's kind, one this push parts it from, holds the spot: stands closer
    // than RADIUS to it on the ground, or is about to appear that close (BrEnemy::GetArrival; one on its way
    // holds where it lands, not where it leaves).
    static bool IsSpotTaken(BrEnemy const& enemy, NoxVector3D const& spot);
};
