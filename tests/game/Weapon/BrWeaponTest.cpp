/*
 * Checks the life of a weapon that can be carried: its limited drops and uses, the blinking before
 * it vanishes, its place on the walkable band and how heroes take, use and lose it. Weapon and
 * carrier are linked by the weapon's ID, which the hero keeps while the weapon itself is hidden
 * and disabled. Some tests set up that state directly and call Fire or Drop; the last ones go
 * through key presses and the hero's states, stepping the world until the result appears.
 */
#include "BrWeapon.h"

#include "../PowerUp/BrItemTestWorld.h"
#include "BrCharacterStateComboHit.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateWalk.h"
#include "BrScene.h"

#include <gtest/gtest.h>

namespace
{
// A hero holding the weapon, which the pick-up has hidden and disabled.
BrWeapon* GiveToHero(BrItemTestWorld& world, BrCharacter* hero, char const* type)
{
    // Sets the state by hand, without the pick-up's animation or key press. The ID makes the hero
    // the carrier; hiding and disabling alone would not.
    BrWeapon* weapon = world.AddWeapon(type, NoxVector3D(0, 0, 0));
    weapon->SetEnabled(false, true);
    weapon->SetRender(false, true);
    hero->SetWeaponID(weapon->GetID());
    return weapon;
}
} // namespace

TEST(BrWeapon, TwoDropsLeaveItLyingAndTheThirdMakesItVanishWhereItFalls)
{
    BrItemTestWorld world;
    BrWeapon* club = world.AddWeapon("Golf", NoxVector3D(0, 0, 0));
    EXPECT_EQ(club->GetDropsLeft(), 3);
    EXPECT_EQ(club->GetUsesLeft(), 10);
    EXPECT_FALSE(club->GetCollisionBlock());
    // Each round hides and disables the club as a pick-up would, so that finding it enabled and
    // visible afterwards is the work of Drop. A blink time of 0 means that it is not vanishing.
    for (int drop = 1; drop <= 2; ++drop)
    {
        club->SetEnabled(false, true);
        club->SetRender(false, true);
        club->Drop(NoxVector3D(10.0f * drop, 0, 0));
        EXPECT_TRUE(club->GetEnabled());
        EXPECT_TRUE(club->GetRender());
        EXPECT_EQ(club->GetBlinkTime(), 0.0f);
    }
    // The third drop uses up the last of the three. The club can no longer be taken but stays
    // visible where it fell while it blinks.
    club->Drop(NoxVector3D(50, 0, 0));
    EXPECT_FALSE(club->GetEnabled()) << "no longer picked up";
    EXPECT_TRUE(club->GetRender()) << "blinking";
    EXPECT_FLOAT_EQ(club->GetPosition().GetX(), 50.0f);
    // Sixteen steps of 0.1 s leave it visible at 1.6 s, and the seventeenth hides it.
    world.Step(0.1f, 16);
    EXPECT_TRUE(club->GetRender());
    world.Step(0.1f, 1);
    EXPECT_FALSE(club->GetRender()) << "gone 1.7 s after the drop";
}

TEST(BrWeapon, BlinkOpacityFollowsTheTimeLeft)
{
    struct Case
    {
        float left;
        float opacity;
    };
    // The opacity is not simply a fade: it climbs from 0.1 to 0.9 while the time left falls from
    // 1.6 to 1.45 s.
    Case const cases[] = {{1.5f, 0.5f}, {1.6f, 0.1f}, {1.45f, 0.9f}};
    for (Case const& c : cases)
        EXPECT_NEAR(BrWeapon::BlinkOpacity(c.left), c.opacity, 0.02f) << c.left;
}

TEST(BrWeapon, TenthUseTakesItFromTheCarrierWhoseFeetItVanishesAt)
{
    BrItemTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(120, 0, 0));
    BrWeapon* taser = GiveToHero(world, hero, "Taser");
    EXPECT_TRUE(taser->IsUsed());
    // Nine of the ten uses change nothing for the carrier; the tenth empties his hands and starts
    // the blinking, although no drop has been spent.
    for (int i = 0; i < 9; ++i)
        taser->Fire();
    EXPECT_EQ(hero->GetWeaponID(), taser->GetID());
    taser->Fire();
    EXPECT_EQ(hero->GetWeaponID(), 0);
    EXPECT_FALSE(taser->IsUsed());
    EXPECT_FALSE(taser->GetEnabled());
    EXPECT_TRUE(taser->GetRender());
    EXPECT_GT(taser->GetBlinkTime(), 0.0f);
    // The taser was created at x 0, so 120 shows that it was moved to its carrier.
    EXPECT_NEAR(taser->GetPosition().GetX(), 120.0f, 1e-3f);
}

// The counters belong to the weapon: uses spent by one hero are gone for the next.
TEST(BrWeapon, CountersStayWithTheWeaponAcrossCarriers)
{
    BrItemTestWorld world;
    BrStateHero* first = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    BrWeapon* taser = GiveToHero(world, first, "Taser");
    for (int i = 0; i < 6; ++i)
        taser->Fire();
    // The first hero's hands are emptied before the drop. Six uses and one drop then leave 10 - 6
    // = 4 and 3 - 1 = 2, and handing the taser to the second hero must not refill them.
    first->SetWeaponID(0);
    taser->Drop(NoxVector3D(0, 0, 0));
    BrStateHero* second = world.AddHero("Big", 1, NoxVector3D(200, 0, 0));
    second->SetWeaponID(taser->GetID());
    EXPECT_EQ(taser->GetUsesLeft(), 4);
    EXPECT_EQ(taser->GetDropsLeft(), 2);
}

TEST(BrWeapon, DeletingACarriedWeaponEmptiesTheCarriersHands)
{
    BrItemTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    BrWeapon* club = GiveToHero(world, hero, "Golf");
    club->DeleteThisGameAsset();
    // The carrier is checked after the manager's clean-up; an ID kept beyond that would name a
    // weapon that is gone.
    world.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(hero->GetWeaponID(), 0);
}

TEST(BrWeapon, StaysOnTheWalkableBand)
{
    BrItemTestWorld world;
    world.app.GetScene()->SetMinYPos(-300.0f);
    world.app.GetScene()->SetMaxYPos(-50.0f);
    BrWeapon* low = world.AddWeapon("Golf", NoxVector3D(0, -400, 0));
    BrWeapon* high = world.AddWeapon("Golf", NoxVector3D(0, 100, 0));
    BrWeapon* inside = world.AddWeapon("Golf", NoxVector3D(0, -200, 0));
    // The limits apply to the weapon's lower edge, half its height below its position. With a
    // height of 40, the low one rises to -300 + 20 = -280 and the high one comes down to -50 + 20
    // = -30.
    for (BrWeapon* weapon : {low, high, inside})
        weapon->SetHeight(40.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(low->GetPosition().GetY(), -280.0f);
    EXPECT_FLOAT_EQ(high->GetPosition().GetY(), -30.0f);
    EXPECT_FLOAT_EQ(inside->GetPosition().GetY(), -200.0f);
}

// A hero picks the club up with the action key, swings it (the golf blow), and puts it down while walking.
TEST(BrWeapon, HeroPicksUpSwingsAndDropsTheClub)
{
    BrItemTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    world.GiveControls(hero);
    BrWeapon* club = world.AddWeapon("Golf", NoxVector3D(0, 0, 0));
    world.PressOnHero(hero, ACTION_USE);
    // The wait ends as soon as the hero has the club's ID; the 30 steps are only a ceiling, and
    // the assertion after it reports a pick-up that never came.
    world.StepUntil(0.1f, 30, [&] { return hero->GetWeaponID() == club->GetID(); });
    ASSERT_EQ(hero->GetWeaponID(), club->GetID());
    EXPECT_FALSE(club->GetRender());
    // The pick-up has to play out first, so that the hit key finds the hero idle.
    world.StepUntil(0.1f, 30, [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero) != nullptr; });
    EXPECT_EQ(hero->GetCurrentDafaultHit(), HitGolf);
    BrStateFighter* target = world.AddCharacter("Tiny", NoxVector3D(200, 0, 0)); // beyond a fist's reach

    world.Press(hero, ACTION_HIT);
    // Either kind of blow counts; that the club was swung is shown by the animation's name.
    world.StepUntil(0.05f, 30, [&] { return target->Received("Hit1") + target->Received("HitGolf") > 0; });
    EXPECT_TRUE(BrStateTestWorld::Animation(hero).ToUTF8().find("Golf") != std::string::npos);
    EXPECT_GE(target->Received("Hit1") + target->Received("HitGolf"), 1);
    world.StepUntil(0.1f, 30, [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero) != nullptr; });

    world.Enter(hero, new BrCharacterStateWalk(hero), 0.05f);
    // The use key that took the club also puts it down: the hero is walking and down is held when
    // it is pressed. This is an ordinary drop, so the club lies there enabled with two drops left.
    world.Hold(hero, ACTION_DOWN, true);
    world.Press(hero, ACTION_USE);
    world.Hold(hero, ACTION_DOWN, false);
    EXPECT_EQ(hero->GetWeaponID(), 0);
    EXPECT_TRUE(club->GetEnabled());
    EXPECT_TRUE(club->GetRender());
    EXPECT_EQ(club->GetDropsLeft(), 2);
}

// With a taser in hand the hit key shocks: the shot is spent when the attack ends.
TEST(BrWeapon, HeroShocksWithTheTaserAndSpendsAUse)
{
    BrItemTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    world.GiveControls(hero);
    BrWeapon* taser = GiveToHero(world, hero, "Taser");
    world.Step(0.05f);
    BrStateFighter* target = world.AddCharacter("Tiny", NoxVector3D(100, 0, 0));
    world.Press(hero, ACTION_HIT);
    // Waits for the counter to fall, which happens at the attack's end, so by then the target must
    // have received its one shock.
    world.StepUntil(0.05f, 40, [&] { return taser->GetUsesLeft() < BrWeapon::USES; });
    EXPECT_EQ(taser->GetUsesLeft(), BrWeapon::USES - 1);
    EXPECT_EQ(target->Received("HitTaser"), 1);

}
