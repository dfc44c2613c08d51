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
    // The fighters' rows (the FratBoys and FatCat share them): the heavier blows and the specials knock
    // down, the third blow of a short combo finishes, the taser electrocutes; the helicopter's strafe, the
    // end of a grab combo and a fallen prop have rows of their own.
    static std::vector<BrEnemyHitRow> const& FighterRows();
    // The fighters' rows for the Agents (the ZEV's are a variant): a blow of a grab combo calms, the fourth
    // blow's finisher cries alone, the taser scores only a new fall, the helicopter's strafe knocks down as
    // any hit and scores, and a fallen prop is the common rule.
    static std::vector<BrEnemyHitRow> const& OfficerRows();
    static BrEnemyHitRow const* FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message);

    // The first row naming the message whose attacker kind matches runs the hit step; "HitObstacleFall"
    // runs the obstacle rule. Nothing while the enemy is disabled, nor for a row its guard or the damage
    // switch turns off. True when the message was taken as a hit. The row's reaction says whether a hit
    // that leaves hit points knocks down, and its rule runs the grab-combo end and the fallen prop.
    static bool Handle(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows);
    // Turn to the attacker, damage, knock down (by the row's reaction) or stagger, notice (at most once per
    // knock-out), sound, impact, AI back to idle.
    static void Strike(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row);
    // A fallen prop: 10 less the toughness, never a heal; a knock-down when no hit point is left.
    static void ObstacleFall(BrEnemy* enemy, NoxMessage* message);
    // A fallen prop on a fighter or a boss: the same loss, never below 0, and a fall as the row's reaction
    // says unless falling already; no knock-out notice.
    static void ObstacleTopple(BrEnemy* enemy, BrEnemyHitRow const& row);
    // The end of a hero's grab combo: the AI back to idle while damage is on, and a held enemy drops.
    static void GrabComboFinish(BrEnemy* enemy, bool damage);

    // "KO" to the attacker, once per knock-out of the enemy.
    static bool SendKO(BrEnemy* enemy, NoxGameAsset* attacker);
    // A fall request that is still granted when it loses against a pending state other than a fall.
    static void RequestKnockDown(BrEnemy* enemy, int priority, bool electrified = false);
};
