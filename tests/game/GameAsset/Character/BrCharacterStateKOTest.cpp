/*
 * Follows a knocked-out character from the loss of a life to its end: getting up, vanishing or
 * lying for good. The KO state takes the life on entry, then either hands over to the wake-up
 * state after one update or, when no life is left, keeps the character down. Waking up restores
 * strength, gives back the controls and grants a spell of invincibility. In these tests a "Brute"
 * hero has two lives and a "Lone" character one, which selects the path taken.
 */
#include "BrCharacterStateKO.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterStateWakeUp.h"
#include "BrRiotCop.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BrCharacterStateKO, WithTwoLivesGetsUpWithOneLifeAndFullStrength)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrStateTestWorld world;
        BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        // Hit points and stamina are lowered first so that their return to the initial values can
        // be seen.
        hero->SetCurrentHitPoints(0);
        hero->SetCurrentStamina(1);
        world.Enter(hero, new BrCharacterStateKO(hero), dt);
        // The life is already gone after the entry frame, before any further update.
        EXPECT_EQ(hero->GetCurrentLifeCount(), 1);
        EXPECT_TRUE(BrStateTestWorld::Animation(hero) == "Brute_KO");
        EXPECT_FALSE(hero->GetEnableControls());
        world.Step(dt);
        ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateWakeUp>(hero), nullptr) << "one update in KO";
        EXPECT_FALSE(hero->GetEnableControls());
        EXPECT_TRUE(hero->GetInvincible());

        // 2 s lying, then the 0.3 s get-up animation.
        const int frames = world.StepUntil(
            dt, 400, [&] { return BrStateTestWorld::StateOf<BrCharacterStateWakeUp>(hero) == nullptr; });
        // Counted from the wake-up's entry frame.
        EXPECT_GE((frames + 1) * dt, 2.0f + 0.3f - 1e-3f) << dt;
        // The 2.3 s come to 23 frames at 0.1 s and 138 at 1/60 s; up to three more are allowed for
        // the changes of state.
        EXPECT_LE((frames + 1) * dt, 2.0f + 0.3f + 3 * dt + 1e-3f) << dt;
        EXPECT_TRUE(hero->Played("Gen_Respawn.wav"));
        EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero), nullptr);
        EXPECT_EQ(hero->GetCurrentHitPoints(), hero->GetInitialHitPoints());
        EXPECT_EQ(hero->GetCurrentStamina(), hero->GetInitialStamina());
        EXPECT_TRUE(hero->GetEnableControls());
        EXPECT_TRUE(hero->GetInvincible());
        EXPECT_TRUE(hero->GetInvincibilityBlinks());
        // These are a new 3 s that begin when the character gets up, less the frame or two already
        // spent. Unlike the protection while lying, they blink.
        EXPECT_NEAR(hero->GetInvincibleTime(), 3.0f, 2 * dt + 1e-3f);
    }
}

TEST(BrCharacterStateKO, LastLifeOfAVanishingCharacterBlinksThenHides)
{
    const float dt = 0.1f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Lone", NoxVector3D(0, 0, 0));
    fighter->SetVanishOnDeath(true);
    world.Enter(fighter, new BrCharacterStateKO(fighter), dt);
    EXPECT_EQ(fighter->GetCurrentLifeCount(), 0);
    EXPECT_FALSE(fighter->GetInvincibilityBlinks());
    // With the entry frame this is 2.1 s, just past the 2 s of lying still, so the blinking has
    // begun.
    world.Step(dt, 20);
    EXPECT_TRUE(fighter->GetInvincibilityBlinks());
    EXPECT_TRUE(fighter->GetRender());
    // Hidden 3 s after the blinking started (to within a frame of rounding).
    world.Step(dt, 27);
    // 47 steps and the entry frame make 4.8 s, short of the 2 s lying plus 3 s blinking. The three
    // further frames reach 5.1 s.
    EXPECT_TRUE(fighter->GetRender());
    world.Step(dt, 3);
    EXPECT_FALSE(fighter->GetRender());
    // Vanishing hides the character but does not take it out of the state.
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateKO>(fighter), nullptr);
}

TEST(BrCharacterStateKO, LastLifeOfOtherCharactersLiesForGood)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Lone", NoxVector3D(0, 0, 0));
    fighter->SetVanishOnDeath(false);
    world.Enter(fighter, new BrCharacterStateKO(fighter), 0.1f);
    // Ten seconds, about twice what a vanishing character needs to disappear.
    world.Step(0.1f, 100);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateKO>(fighter), nullptr);
    EXPECT_TRUE(fighter->GetRender());
}

// A knock-out that costs no life on the last one still ends on the character's feet.
TEST(BrCharacterStateKO, FalseKnockOutOnTheLastLifeGetsUp)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Lone", NoxVector3D(0, 0, 0));
    // Must be set before the state is entered, because the life is taken on entry.
    fighter->SetFalseKO(true);
    world.Enter(fighter, new BrCharacterStateKO(fighter), 0.1f);
    EXPECT_EQ(fighter->GetCurrentLifeCount(), 1);
    world.StepUntil(0.1f, 60,
                    [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter) != nullptr; });
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter), nullptr);
    EXPECT_EQ(fighter->GetCurrentLifeCount(), 1);
    // The flag is used up by this one knock-out.
    EXPECT_FALSE(fighter->GetFalseKO());
}

TEST(BrCharacterStateKO, LeavingShowsTheCharacterAndEndsTheInvincibility)
{
    BrStateTestWorld world;
    BrStateHero* hero = world.AddHero("Lone", 0, NoxVector3D(0, 0, 0));
    world.Enter(hero, new BrCharacterStateKO(hero), 0.1f);
    EXPECT_TRUE(hero->GetInvincible());
    // Hidden by hand, as it could be in the middle of a blink, so that leaving the state has
    // something to undo.
    hero->SetRender(false, true);
    world.Enter(hero, new BrCharacterStateIdle(hero), 0.1f);
    EXPECT_FALSE(hero->GetInvincible());
    EXPECT_TRUE(hero->GetRender());
    EXPECT_TRUE(hero->GetEnableControls());
}

TEST(BrCharacterStateWakeUp, RiotCopGetsUpAtOnce)
{
    BrStateTestWorld world;
    auto* cop = world.AddCharacter<BrRiotCop>("Brute", NoxVector3D(0, 0, 0));
    cop->SetCurrentHitPoints(0);
    // Entered directly, without a KO before it, so the refill and the invincibility checked below
    // come from the wake-up alone.
    world.Enter(cop, new BrCharacterStateWakeUp(cop), 0.1f);
    EXPECT_EQ(cop->GetCurrentHitPoints(), cop->GetInitialHitPoints());
    EXPECT_NEAR(cop->GetInvincibleTime(), 3.0f, 0.11f);
    // One frame is enough for the cop, where the hero above lies for 2 s and then plays its get-up
    // animation.
    world.Step(0.1f);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(cop), nullptr);
}
