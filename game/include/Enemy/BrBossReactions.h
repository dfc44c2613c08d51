#pragma once

#include "BrEnemyHitReception.h"

// What a boss class answers in the bosses' hit reception (BrBossHitReception): its own reaction to the
// finishing and special hits that leave it standing, and its hurt rule for the others.
class BrBossReactions
{
public:
    virtual ~BrBossReactions() = default;

    // The class reaction (Davaze's wound, FRedore's pain), unless already in it.
    virtual void ClassReaction() = 0;
    // Whether the current character state is the class reaction's.
    virtual bool InClassReaction() const = 0;
    // A standing hit of a hurt-rule row; the row's own sound follows.
    virtual void HurtRule(BrEnemyHitRow const& row) = 0;
    // After every hero's row the reception handled, knocked out or not.
    virtual void HitHandled() {}
};
