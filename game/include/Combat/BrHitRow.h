#pragma once

#include "BrHitParams.h"
#include "NoxUnicode.h"

class BrCharacter;
class NoxGameAsset;

// Who may send a row's message.
enum class BrHitAttacker
{
    Hero,      // a player
    Character, // any character
    Enemy,     // an enemy
    None       // anyone or nothing: the row reads no attacker
};

// When a row does nothing; the flags combine with |.
enum class BrHitGuard : unsigned int
{
    None = 0,
    NotInvincible = 1u << 0, // not while the struck character is invincible
    NotInPain = 1u << 1,     // not while it staggers
    NotInvincibleNotInPain = NotInvincible | NotInPain,
    // A hero's hit on a hero only while the game's friendly fire is on.
    NotFromHeroes = 1u << 2,
    // Nothing while the struck character falls; the heroes count such a hit as taken.
    NotWhileFalling = 1u << 3,
};

constexpr BrHitGuard operator|(BrHitGuard a, BrHitGuard b)
{
    return static_cast<BrHitGuard>(static_cast<unsigned int>(a) | static_cast<unsigned int>(b));
}

constexpr bool HasGuard(BrHitGuard set, BrHitGuard flag)
{
    return (static_cast<unsigned int>(set) & static_cast<unsigned int>(flag)) != 0;
}

// How many hit points a hit takes.
enum class BrHitDamage
{
    Standard, // the power of the hit above the toughness
    Full,     // the whole power, toughness ignored
    Fixed,    // the fixed hazard damage above the toughness
    Empty     // every hit point
};

// When the knock-out notice goes back to the attacker.
enum class BrKONotice
{
    None,
    NewFall, // only when this hit started the fall
    Always   // whenever no hit point is left
};

// What a knock-out also counts for the current profile.
enum class BrKOMark
{
    None,
    Special, // a knock-out by a special attack
    Weapon   // a knock-out by a hero holding a weapon
};

// Whether a hit knocks down or staggers.
enum class BrHitReaction
{
    Stagger,           // down with no hit point left, else a stagger
    KnockDown,         // always down
    Electrified,       // always down, shaken by the current
    ComboFinisher,     // as Stagger, and down when the hero's third or fourth blow ends his combo
    FRedoreKnocksDown, // as Stagger, and always down from FRedore
    Topple,            // always down, at the row's priority even while falling, and no knock-out follows
};

// Which step a row runs.
enum class BrHitRule
{
    Step,            // the shared hit step
    GrabComboFinish, // the end of a hero's grab combo: a held enemy drops
    GrabComboHit,    // a blow of a hero's grab combo: the AI back to idle while damage is on
    // A fallen prop: the hit points drop by 10 less the toughness, the enemy falls as the row's reaction
    // throws it down (Topple: at the lowest priority; else at the row's priority).
    ObstacleTopple
};

// One hit message and what it does to the struck character: the one schema of the heroes' and the
// enemies' hit tables. A table names each field it sets:
//     BrHitRow::For(MSG_HIT2).Attacker(BrHitAttacker::Hero).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2)
// The fields keep the order in which older tables listed the first ten, so those still read.
struct BrHitRow
{
    static constexpr int DEFAULT_HIT = -1; // the attacker's current default hit
    static constexpr int SAME_AS_HIT = -2; // the impact of the hit the row deals
    static constexpr int NO_IMPACT = -1;
    static constexpr int HIT_PRIORITY = 4;    // of the fall or stagger a hit causes
    static constexpr int HIT_AI_PRIORITY = 5; // of the idle AI state after a hit
    // The attacker's type text followed by the combo suffix.
    static constexpr char const* COMBO_SOUND = "*combo*";

    char const* message = nullptr;
    BrHitAttacker attacker = BrHitAttacker::Character;
    BrHitGuard guard = BrHitGuard::None;
    int hit = DEFAULT_HIT; // an eBrHits value or DEFAULT_HIT: the power and the impact's height
    BrHitDamage damage = BrHitDamage::Standard;
    BrKONotice notice = BrKONotice::NewFall;
    BrKOMark mark = BrKOMark::None;  // enemies only
    char const* fallSound = nullptr; // on a knock-down; null: none
    char const* painSound = nullptr; // on a stagger; null: none
    bool resetPain = true;           // a hit on a staggering character restarts its stagger
    BrHitReaction reaction = BrHitReaction::Stagger;
    int priority = HIT_PRIORITY;
    int impact = SAME_AS_HIT;          // an eBrHits value, SAME_AS_HIT or NO_IMPACT
    bool turn = true;                  // the struck character turns to face the attacker
    bool damageSwitch = true;          // the game's damage switch turned off makes the row do nothing
    bool soundsFromHeroesOnly = false; // the sounds play only when a hero struck
    // Heroes only: the row acts for a sender of this type text alone, another's hit does nothing; null: any.
    char const* senderType = nullptr;
    bool resetsMultiplier = true; // heroes only: a struck hero's score multiplier falls back
    bool finisherCry = false; // enemies only: the attacker's combo cry follows a knock-down the row causes
    // Enemies only: a falling enemy only turns, shows the impact and calms down; no damage, no reaction.
    bool turnOnlyWhileFalling = false;
    bool turnWhileFalling = true;     // enemies only: a falling enemy turns to face the attacker
    BrHitRule rule = BrHitRule::Step; // enemies only
    int aiPriority = HIT_AI_PRIORITY; // enemies only: of the idle AI state the hit sets

    static constexpr BrHitRow For(char const* name)
    {
        BrHitRow row;
        row.message = name;
        return row;
    }
    constexpr BrHitRow Attacker(BrHitAttacker value) const
    {
        BrHitRow row = *this;
        row.attacker = value;
        return row;
    }
    constexpr BrHitRow Guard(BrHitGuard value) const
    {
        BrHitRow row = *this;
        row.guard = value;
        return row;
    }
    constexpr BrHitRow Hit(int value) const
    {
        BrHitRow row = *this;
        row.hit = value;
        return row;
    }
    constexpr BrHitRow Damage(BrHitDamage value) const
    {
        BrHitRow row = *this;
        row.damage = value;
        return row;
    }
    constexpr BrHitRow Notice(BrKONotice value) const
    {
        BrHitRow row = *this;
        row.notice = value;
        return row;
    }
    constexpr BrHitRow Mark(BrKOMark value) const
    {
        BrHitRow row = *this;
        row.mark = value;
        return row;
    }
    constexpr BrHitRow Sounds(char const* fall, char const* pain) const
    {
        BrHitRow row = *this;
        row.fallSound = fall;
        row.painSound = pain;
        return row;
    }
    constexpr BrHitRow KeepsPainTime() const
    {
        BrHitRow row = *this;
        row.resetPain = false;
        return row;
    }
    constexpr BrHitRow Reaction(BrHitReaction value) const
    {
        BrHitRow row = *this;
        row.reaction = value;
        return row;
    }
    constexpr BrHitRow Priority(int value) const
    {
        BrHitRow row = *this;
        row.priority = value;
        return row;
    }
    constexpr BrHitRow Impact(int value) const
    {
        BrHitRow row = *this;
        row.impact = value;
        return row;
    }
    constexpr BrHitRow KeepsHeading() const
    {
        BrHitRow row = *this;
        row.turn = false;
        return row;
    }
    constexpr BrHitRow EvenWithDamageOff() const
    {
        BrHitRow row = *this;
        row.damageSwitch = false;
        return row;
    }
    constexpr BrHitRow SoundsFromHeroesOnly() const
    {
        BrHitRow row = *this;
        row.soundsFromHeroesOnly = true;
        return row;
    }
    constexpr BrHitRow OnlyFrom(char const* type) const
    {
        BrHitRow row = *this;
        row.senderType = type;
        return row;
    }
    constexpr BrHitRow KeepsMultiplier() const
    {
        BrHitRow row = *this;
        row.resetsMultiplier = false;
        return row;
    }
    constexpr BrHitRow FinisherCry() const
    {
        BrHitRow row = *this;
        row.finisherCry = true;
        return row;
    }
    constexpr BrHitRow OnlyTurnsWhileFalling() const
    {
        BrHitRow row = *this;
        row.turnOnlyWhileFalling = true;
        return row;
    }
    constexpr BrHitRow KeepsHeadingWhileFalling() const
    {
        BrHitRow row = *this;
        row.turnWhileFalling = false;
        return row;
    }
    constexpr BrHitRow CalmsAt(int priority) const
    {
        BrHitRow row = *this;
        row.aiPriority = priority;
        return row;
    }
    constexpr BrHitRow Rule(BrHitRule value) const
    {
        BrHitRow row = *this;
        row.rule = value;
        return row;
    }

    // The sender as an attacker of the kind; null when it is of another kind, and for None.
    static BrCharacter* AttackerOf(BrHitAttacker kind, NoxGameAsset* sender);
    // The sound's name; COMBO_SOUND names the attacker's combo cry.
    static NoxUnicode SoundName(char const* sound, NoxGameAsset const* attacker);
};
