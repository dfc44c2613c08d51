#pragma once

#include "BrHitRow.h"

#include <vector>

class BrCharacter;
class BrEnemy;
class NoxGameAsset;
class NoxMessage;

// The enemies' rows are the one hit-row schema.
using BrEnemyHitRow = BrHitRow;

// The reaction of an enemy to a hero's hit, shared by the enemy classes: each class calls BrEnemy's
// HandleMessage, its own pre-filter, then Handle with its rows (the standard rows or its variant).
class BrEnemyHitReception
{
public:
    // Hero rows in table order, then the character row.
    static std::vector<BrEnemyHitRow> const& StandardRows();
    // The standard hero rows for a boss that only heroes hurt: the first punch, the second, the jump hit
    // and the soft special are also held back while it is invincible.
    static std::vector<BrEnemyHitRow> BossRows();
    static BrEnemyHitRow const* FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message);

    // The first row naming the message whose attacker kind matches runs the hit step; "HitObstacleFall"
    // runs the obstacle rule. Nothing while the enemy is disabled, nor for a row its guard or the damage
    // switch turns off. True when the message was taken as a hit. These rows knock down by hit points
    // (BrHitReaction::Stagger); a class that throws the enemy down otherwise reads the reaction itself
    // around HitStep (see the ZEV).
    static bool Handle(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows);
    // Turn to the attacker, damage, knock down or stagger, notice (at most once per knock-out), sound,
    // impact, AI back to idle.
    static void HitStep(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row);
    // A fallen prop: 10 less the toughness, never a heal; a knock-down when no hit point is left.
    static void ObstacleFall(BrEnemy* enemy, NoxMessage* message);

    // "KO" to the attacker, once per knock-out of the enemy.
    static bool SendKO(BrEnemy* enemy, NoxGameAsset* attacker);
    // A fall request that is still granted when it loses against a pending state other than a fall.
    static void RequestKnockDown(BrEnemy* enemy, int priority);
};
