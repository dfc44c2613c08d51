#pragma once

#include "BrEnemyHitReception.h"

class BrBossReactions;

// The bosses' variant of the hit reception: heroes' hits and fallen props only, one table per class read
// by one mechanism. A row that would knock a fighter down while it stands (reaction KnockDown) takes the
// class's own reaction instead; a row that would stagger it (Stagger) takes the class's hurt rule. The
// guard NotInPain reads "not in the class reaction's state".
class BrBossHitReception
{
public:
    static constexpr int OBSTACLE_PRIORITY = 10; // the fall and the AI reset after a fallen prop

    // The bosses' common table: the heroes' ten hits and the fallen prop.
    static std::vector<BrEnemyHitRow> const& Rows();

    // After BrEnemy::HandleMessage: nothing while the boss is disabled; the first row naming the message
    // runs. True when the message was taken as a hit.
    static bool Handle(BrEnemy* boss, BrBossReactions& reactions, NoxMessage* message,
                       std::vector<BrEnemyHitRow> const& rows);
    // Turn to the hero, damage; knocked out: down (once), the finisher's cry, one notice of the knock-out;
    // standing: the class reaction or the hurt rule; sound, impact, AI back to idle.
    static void Strike(BrEnemy* boss, BrBossReactions& reactions, BrCharacter* attacker,
                       BrEnemyHitRow const& row);
    // The fighters' stagger, the hurt rule of a boss without one of its own.
    static void Stagger(BrEnemy* boss, BrEnemyHitRow const& row);
};
