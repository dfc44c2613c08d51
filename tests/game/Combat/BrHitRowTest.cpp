/*
 * Checks the rows that describe how a hit message is received: the defaults that For gives, the
 * setters that return a changed copy, and the older form that lists its fields by position. The
 * setter cases are proved by putting the changed field back and comparing the rest with the
 * default row. Two static helpers are then run on a small world with a hero and a riot cop: one
 * turns a sender into an attacker, the other turns a sound name into the file name for that
 * attacker.
 */
#include "BrHitRow.h"
#include "../World/BrFakeWorld.h"

#include "BrEnemyHitReception.h"
#include "BrRiotCop.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Whether the row equals the defaults once the field under test is put back.
bool HitRowSameOtherwise(BrHitRow a, BrHitRow const& defaults, std::function<void(BrHitRow&)> const& restore)
{
    // The row comes in by value, so restoring it leaves the caller's case as it was. The message
    // is not compared below; the setter test checks it on its own. A field added to the row has to
    // be added here too, or a setter that disturbs it goes unnoticed.
    restore(a);
    return a.attacker == defaults.attacker && a.guard == defaults.guard && a.hit == defaults.hit &&
           a.damage == defaults.damage && a.notice == defaults.notice && a.mark == defaults.mark &&
           a.fallSound == defaults.fallSound && a.painSound == defaults.painSound &&
           a.resetPain == defaults.resetPain && a.reaction == defaults.reaction &&
           a.priority == defaults.priority && a.impact == defaults.impact && a.turn == defaults.turn &&
           a.damageSwitch == defaults.damageSwitch &&
           a.soundsFromHeroesOnly == defaults.soundsFromHeroesOnly && a.senderType == defaults.senderType &&
           a.resetsMultiplier == defaults.resetsMultiplier;
}
} // namespace

TEST(BrHitRow, EachNamedSetterWritesItsOwnFieldOnly)
{
    // The setters can't change a const row, so the cases all start from the same defaults. Restore
    // lambdas that read it hold a reference, so it has to outlive the table.
    const BrHitRow base = BrHitRow::For("Hit2");
    struct Case
    {
        char const* name;
        BrHitRow row;
        std::function<bool(BrHitRow const&)> set;
        // Undoes this case's field. Enum and number fields are copied back from base, while texts
        // and flags get their expected default written outright, so those cases also fail if For
        // starts giving other texts or flags.
        std::function<void(BrHitRow&)> restore;
    };
    // A value passed to a setter here has to differ from the default, or the case would pass with
    // a setter that does nothing. Sounds writes two fields at once, so its restore clears both.
    const Case cases[] = {
        {"attacker", base.Attacker(BrHitAttacker::Enemy),
         [](BrHitRow const& r) { return r.attacker == BrHitAttacker::Enemy; },
         [&](BrHitRow& r) { r.attacker = base.attacker; }},
        {"guard", base.Guard(BrHitGuard::NotWhileFalling),
         [](BrHitRow const& r) { return r.guard == BrHitGuard::NotWhileFalling; },
         [&](BrHitRow& r) { r.guard = base.guard; }},
        {"hit", base.Hit(Hit3), [](BrHitRow const& r) { return r.hit == Hit3; },
         [&](BrHitRow& r) { r.hit = base.hit; }},
        {"damage", base.Damage(BrHitDamage::Empty),
         [](BrHitRow const& r) { return r.damage == BrHitDamage::Empty; },
         [&](BrHitRow& r) { r.damage = base.damage; }},
        {"notice", base.Notice(BrKONotice::None),
         [](BrHitRow const& r) { return r.notice == BrKONotice::None; },
         [&](BrHitRow& r) { r.notice = base.notice; }},
        {"mark", base.Mark(BrKOMark::Weapon), [](BrHitRow const& r) { return r.mark == BrKOMark::Weapon; },
         [&](BrHitRow& r) { r.mark = base.mark; }},
        {"sounds", base.Sounds("f.wav", "p.wav"),
         [](BrHitRow const& r)
         { return NoxUnicode(r.fallSound) == "f.wav" && NoxUnicode(r.painSound) == "p.wav"; },
         [&](BrHitRow& r) { r.fallSound = r.painSound = nullptr; }},
        {"pain time", base.KeepsPainTime(), [](BrHitRow const& r) { return !r.resetPain; },
         [&](BrHitRow& r) { r.resetPain = true; }},
        {"reaction", base.Reaction(BrHitReaction::Electrified),
         [](BrHitRow const& r) { return r.reaction == BrHitReaction::Electrified; },
         [&](BrHitRow& r) { r.reaction = base.reaction; }},
        {"priority", base.Priority(0), [](BrHitRow const& r) { return r.priority == 0; },
         [&](BrHitRow& r) { r.priority = base.priority; }},
        {"impact", base.Impact(BrHitRow::NO_IMPACT),
         [](BrHitRow const& r) { return r.impact == BrHitRow::NO_IMPACT; },
         [&](BrHitRow& r) { r.impact = base.impact; }},
        {"heading", base.KeepsHeading(), [](BrHitRow const& r) { return !r.turn; },
         [&](BrHitRow& r) { r.turn = true; }},
        {"damage switch", base.EvenWithDamageOff(), [](BrHitRow const& r) { return !r.damageSwitch; },
         [&](BrHitRow& r) { r.damageSwitch = true; }},
        {"heroes' sounds", base.SoundsFromHeroesOnly(),
         [](BrHitRow const& r) { return r.soundsFromHeroesOnly; },
         [&](BrHitRow& r) { r.soundsFromHeroesOnly = false; }},
        {"sender type", base.OnlyFrom("Sniper"),
         [](BrHitRow const& r) { return NoxUnicode(r.senderType) == "Sniper"; },
         [&](BrHitRow& r) { r.senderType = nullptr; }},
        {"multiplier", base.KeepsMultiplier(), [](BrHitRow const& r) { return !r.resetsMultiplier; },
         [&](BrHitRow& r) { r.resetsMultiplier = true; }},
    };
    for (Case const& c : cases)
    {
        EXPECT_TRUE(c.set(c.row)) << c.name;
        // A stray write shows up here: if Guard also changed damage, putting guard back would
        // leave damage unequal to base.
        EXPECT_TRUE(HitRowSameOtherwise(c.row, base, c.restore)) << c.name << " touched another field";
        EXPECT_EQ(NoxUnicode(c.row.message), "Hit2") << c.name;
    }
}

TEST(BrHitRow, DefaultsAreTheEnemiesStandardStagger)
{
    // As a constexpr, this row also proves at build time that For can be used in constant tables.
    constexpr BrHitRow row = BrHitRow::For("Hit1");
    EXPECT_EQ(row.attacker, BrHitAttacker::Character);
    EXPECT_EQ(row.guard, BrHitGuard::None);
    EXPECT_EQ(row.hit, BrHitRow::DEFAULT_HIT);
    EXPECT_EQ(row.damage, BrHitDamage::Standard);
    EXPECT_EQ(row.notice, BrKONotice::NewFall);
    EXPECT_EQ(row.reaction, BrHitReaction::Stagger);
    EXPECT_EQ(row.priority, BrHitRow::HIT_PRIORITY);
    EXPECT_EQ(row.impact, BrHitRow::SAME_AS_HIT);
    // The flags are joined in one expectation, so a failure tells that one of them is off but not
    // which.
    EXPECT_TRUE(row.turn && row.damageSwitch && row.resetPain && row.resetsMultiplier);
}

// Enemy tables written before the schema list their first ten fields in order; they must still read.
TEST(BrHitRow, AnEnemyRowListedInFieldOrderReadsAsBefore)
{
    // Filling by position makes the order of the struct's fields part of the test. The two sounds
    // sit side by side with alike values, so swapping them would still build; the checks on
    // "fall.wav" and "pain.wav" catch that. The closing false is resetPain, and the fields after
    // it take their default initialisers.
    const BrEnemyHitRow row{"HitHelico",
                            BrHitAttacker::Hero,
                            BrHitGuard::NotInvincibleNotInPain,
                            Hit2,
                            BrHitDamage::Full,
                            BrKONotice::Always,
                            BrKOMark::Special,
                            "fall.wav",
                            "pain.wav",
                            false};
    EXPECT_EQ(NoxUnicode(row.message), "HitHelico");
    EXPECT_EQ(row.attacker, BrHitAttacker::Hero);
    // The listed guard combines two conditions: HasGuard must find both of them in it, and must
    // not find a third that was never listed.
    EXPECT_TRUE(HasGuard(row.guard, BrHitGuard::NotInvincible));
    EXPECT_TRUE(HasGuard(row.guard, BrHitGuard::NotInPain));
    EXPECT_FALSE(HasGuard(row.guard, BrHitGuard::NotWhileFalling));
    EXPECT_EQ(row.hit, Hit2);
    EXPECT_EQ(row.damage, BrHitDamage::Full);
    EXPECT_EQ(row.notice, BrKONotice::Always);
    EXPECT_EQ(row.mark, BrKOMark::Special);
    EXPECT_EQ(NoxUnicode(row.fallSound), "fall.wav");
    EXPECT_EQ(NoxUnicode(row.painSound), "pain.wav");
    EXPECT_FALSE(row.resetPain);
    // What the older rows did not list keeps the enemies' behaviour.
    EXPECT_EQ(row.priority, BrHitRow::HIT_PRIORITY);
    EXPECT_EQ(row.impact, BrHitRow::SAME_AS_HIT);
    EXPECT_TRUE(row.turn && row.damageSwitch);
}

TEST(BrHitRow, AttackerKindsMatchTheirSenders)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-100.0f, 0.0f, 0.0f));
    BrRiotCop* cop = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(300.0f, 0.0f, 0.0f));
    struct Case
    {
        // A hero passes as Hero or Character and a cop as Enemy or Character. A null sender gives
        // no attacker even for Character, and None refuses even a hero.
        BrHitAttacker kind;
        NoxGameAsset* sender;
        bool matches;
    } const cases[] = {
        {BrHitAttacker::Hero, hero, true},          {BrHitAttacker::Hero, cop, false},
        {BrHitAttacker::Character, hero, true},     {BrHitAttacker::Character, cop, true},
        {BrHitAttacker::Enemy, cop, true},          {BrHitAttacker::Enemy, hero, false},
        {BrHitAttacker::Character, nullptr, false}, {BrHitAttacker::None, hero, false},
    };
    for (Case const& c : cases)
    {
        BrCharacter* attacker = BrHitRow::AttackerOf(c.kind, c.sender);
        EXPECT_EQ(attacker != nullptr, c.matches) << static_cast<int>(c.kind);
        if (attacker != nullptr)
        {
            // Both sides are compared as the same base pointer, so this asks whether the attacker
            // is the very object that sent the hit.
            EXPECT_EQ(static_cast<NoxGameAsset*>(attacker), c.sender);
        }
    }
    // The combo sound depends on the attacker: for the hero "Brute" it becomes "Brute_Combo.wav".
    // An ordinary file name comes back unchanged.
    EXPECT_EQ(BrHitRow::SoundName(BrHitRow::COMBO_SOUND, hero), NoxUnicode("Brute_Combo.wav"));
    EXPECT_EQ(BrHitRow::SoundName("Gen_Coup.wav", hero), NoxUnicode("Gen_Coup.wav"));
}
