#pragma once

#include "BrHitParams.h"

#include <vector>

class BrCharacter;
class BrEnemy;
class NoxGameAsset;
class NoxMessage;

// Who may send a row's message.
enum class BrHitAttacker
{
    Hero,      // a player
    Character, // any character
    Anyone     // any sender, or none
};

// When a row does nothing.
enum class BrHitGuard
{
    None,
    NotInvincible,         // not while the enemy is invincible
    NotInPain,             // the whole message is ignored while the enemy staggers
    NotInvincibleNotInPain // both of the above
};

enum class BrHitDamage
{
    Standard, // power above toughness
    Full      // the whole power, toughness ignored
};

// When the knock-out notice goes back to the attacker; in either case at most once per knock-out.
enum class BrKONotice
{
    NewFall, // only when the enemy was not falling already
    Always,
    Never
};

// What a knock-out also counts for the current profile.
enum class BrKOMark
{
    None,
    Special, // a knock-out by a special attack
    Weapon   // a knock-out by a hero holding a weapon
};

// What a hit does to the enemy's body, once it is knocked out or while it still stands.
enum class BrHitReaction
{
    Stagger,            // pain, or the pain under way restarted
    KnockDown,          // a fall, unless falling already
    Electrocuted,       // the same, in the electrocuted fall
    Finisher,           // a knock-down, then the attacker's combo cry
    ShortComboFinisher, // the finisher after a short combo, a stagger after a long one
    Topple              // a fall at the lowest priority, even while falling
};

// What the row does to an enemy that is falling already.
enum class BrHitWhileFalling
{
    Hit,     // the whole hit step
    Ignored, // nothing at all
    TurnOnly // it turns to the attacker, shows the impact and its AI goes back to idle; no damage
};

// Which step a row runs.
enum class BrHitRule
{
    Step,            // the shared hit step
    GrabComboFinish, // the end of a hero's grab combo: a held enemy drops
    ObstacleTopple   // a fallen prop: the hit points drop by 10 less the toughness, the enemy falls
};

enum class BrHitImpact
{
    Shown,
    None
};

// Binds one hit message to the shared hit step.
struct BrEnemyHitRow
{
    static constexpr int DEFAULT_HIT = -1; // the attacker's current default hit
    // The attacker's type text followed by the combo suffix.
    static constexpr char const* COMBO_SOUND = "*combo*";

    char const* message;
    BrHitAttacker attacker;
    BrHitGuard guard;
    int hit; // an eBrHits value or DEFAULT_HIT
    BrHitDamage damage;
    BrKONotice notice;
    BrKOMark mark;
    char const* fallSound; // null: none
    char const* painSound; // null: none
    bool resetPain = true; // a hit on a staggering enemy restarts its stagger
    BrHitReaction knockedOut = BrHitReaction::KnockDown;
    BrHitReaction standing = BrHitReaction::Stagger;
    BrHitWhileFalling whileFalling = BrHitWhileFalling::Hit;
    BrHitRule rule = BrHitRule::Step;
    BrHitImpact impact = BrHitImpact::Shown;
};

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
    // Combos of at most this many blows end in a finisher on the third blow.
    static constexpr int SHORT_COMBO_HITS = 3;
    static BrEnemyHitRow const* FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message);

    // The first row naming the message whose attacker kind matches runs the hit step; "HitObstacleFall"
    // runs the obstacle rule. Nothing while the enemy is disabled or the damage switch is off. True when
    // the message was taken as a hit.
    static bool Handle(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows);
    // Turn to the attacker, damage, knock down or stagger, notice, sound, impact, AI back to idle.
    static void HitStep(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row);
    // A fallen prop: 10 less the toughness, never a heal; a knock-down when no hit point is left.
    static void ObstacleFall(BrEnemy* enemy, NoxMessage* message);
    // A fallen prop on a fighter: the same loss, never below 0, and a fall at the lowest priority unless
    // falling already; no knock-out notice.
    static void ObstacleTopple(BrEnemy* enemy);
    // The end of a hero's grab combo: the AI back to idle while damage is on, and a held enemy drops.
    static void GrabComboFinish(BrEnemy* enemy, bool damage);

    // "KO" to the attacker, once per knock-out of the enemy.
    static bool SendKO(BrEnemy* enemy, NoxGameAsset* attacker);
    // A fall request that is still granted when it loses against a pending state other than a fall.
    static void RequestKnockDown(BrEnemy* enemy, int priority, bool electrified = false);
};
