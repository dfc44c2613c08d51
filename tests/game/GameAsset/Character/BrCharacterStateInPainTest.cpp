/*
 * Exercises the pain state of a fighter or hero in a small simulated world that is stepped with
 * fixed frame times. A test puts the state in with Enter, advances frames with Step or StepUntil,
 * and then reads which state the character is in and what has changed on it. Enter already runs
 * the entry frame, so later step counts come on top of that one.
 */
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTestWorld.h"
#include "BrWeapon.h"

#include <gtest/gtest.h>

namespace
{
// Null once the character is in some other state, which the tests use as the sign that the pain is
// over.
BrCharacterStateInPain* PainOf(BrCharacter* character)
{
    return BrStateTestWorld::StateOf<BrCharacterStateInPain>(character);
}
} // namespace

// Idle at the first update at which 0.7 s have passed since the hit.
TEST(BrCharacterStateInPain, LastsSevenTenths)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrStateTestWorld world;
        BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
        world.Enter(fighter, new BrCharacterStateInPain(fighter, 4), dt);
        EXPECT_TRUE(BrStateTestWorld::Animation(fighter) == "Brute_Blessure");
        const int frames = world.StepUntil(dt, 100, [&] { return PainOf(fighter) == nullptr; });
        // The timer counts the frames after the entry's; idle is entered one frame after its request.
        EXPECT_GE(frames * dt, 0.7f + dt - 1e-3f) << dt;
        // At 0.1 s the two bounds admit 8 or 9 frames, at 1/60 s 43 or 44. The 1e-3 absorbs float
        // rounding.
        EXPECT_LE(frames * dt, 0.7f + 2 * dt + 1e-3f) << dt;
        EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter), nullptr);
    }
}

TEST(BrCharacterStateInPain, SecondHitStartsTheTimeOver)
{
    const float dt = 0.1f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateInPain(fighter, 4), dt);
    world.Step(dt, 5);
    ASSERT_NE(PainOf(fighter), nullptr);
    // Five frames are used up here. Without the reset the pain would end after 8 or 9, so still
    // being in it 7 frames later, 12 in all, shows that the time began again.
    PainOf(fighter)->ResetPainTime();
    world.Step(dt, 7);
    EXPECT_NE(PainOf(fighter), nullptr);
    world.Step(dt, 2);
    EXPECT_EQ(PainOf(fighter), nullptr);
}

TEST(BrCharacterStateInPain, PauseDoesNotUseUpThePain)
{
    const float dt = 0.1f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateInPain(fighter, 4), dt);
    world.Step(dt, 3);
    world.app.SetPaused(true);
    // Thirty frames are 3 s, far more than the pain lasts, so a timer running through the pause
    // would be caught.
    world.Step(dt, 30);
    world.app.SetPaused(false);
    world.Step(dt);
    ASSERT_NE(PainOf(fighter), nullptr);
    EXPECT_LT(PainOf(fighter)->GetPainTime(), 0.7f);
    // Unpaused frames now total 3 + 1 + 5 = 9, the latest at which the pain may end at this frame
    // time.
    world.Step(dt, 5);
    EXPECT_EQ(PainOf(fighter), nullptr);
}

TEST(BrCharacterStateInPain, HeroHoldsItsPlaceDropsItsWeaponAndStopsTheScrolling)
{
    BrStateTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Golf";
    auto* weapon = world.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
    world.app.AddWorldChild(weapon);
    hero->SetWeaponID(weapon->GetID());
    // Must be on before the hit, or the check that it is off afterwards would prove nothing.
    world.app.SetIsScrolling(true);
    world.Enter(hero, new BrCharacterStateInPain(hero, 4), 0.1f);
    EXPECT_EQ(hero->GetWeaponID(), 0);
    EXPECT_EQ(weapon->GetDropsLeft(), BrWeapon::DROPS - 1);
    EXPECT_TRUE(hero->Played("Gen_Encaisse.wav"));
    EXPECT_TRUE(hero->Played("Brute_Encaisse.wav"));
    EXPECT_FALSE(world.app.GetIsScrolling());
    // Set after the entry, so the state has to hold the hero in place during its updates, not just
    // clear the velocity once on entering.
    hero->SetVelocity(NoxVector3D(200, 50, 0));
    world.Step(0.1f, 3);
    EXPECT_NEAR(hero->GetPosition().GetX(), 0.0f, 1e-3f);
    EXPECT_NEAR(hero->GetPosition().GetY(), 0.0f, 1e-3f);
}

TEST(BrCharacterStateInPain, HitInTheAirFalls)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 60, 0));
    // Matches the y of 60, which puts the ground line under the fighter at y 0.
    fighter->SetGroundOffset(60.0f);
    world.Enter(fighter, new BrCharacterStateInPain(fighter, 4), 0.1f);
    world.Step(0.1f);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateFall>(fighter), nullptr);
}
