/*
 * Drives the three heroes' soft and hard specials through a scene that is stepped by hand, and
 * checks stamina, hits, position and the return to idle. Each test builds its own scene and must
 * register the animations before a state is entered. It then places the hero and targets, sets
 * whether hit is held, enters the state and steps. A run ends once the state machine holds a
 * pending state, and the tests step again before they read what follows from it. Hits are read as
 * named messages counted on the targets, and several tests repeat at a short and a long frame to
 * show that results do not depend on the frame rate.
 */
#include "BrCharacterStateDoziSpecialHard.h"
#include "BrCharacterStateDoziSpecialSoft.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateRazadSpecialHard.h"
#include "BrCharacterStateRazadSpecialSoft.h"
#include "BrCharacterStateZeridoSpecialHard.h"
#include "BrCharacterStateZeridoSpecialSoft.h"
#include "BrHeroMoveTestScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The specials' animations, with short frames so that the tests stay quick.
void AddSpecialAnimations(BrHeroMoveScene& scene)
{
    struct Animation
    {
        char const* name;
        unsigned int frames;
        bool loop;
    };
    Animation const animations[] = {
        {"Zerido_SpecSoftStartDash", 2, false}, {"Zerido_SpecSoftDuringDash", 2, true},
        {"Zerido_SpecSoftHit", 4, false},       {"Zerido_SpecHardCharge", 2, true},
        {"Zerido_SpecHardHitStart", 3, false},  {"Zerido_SpecHardHitDuring", 2, true},
        {"Zerido_SpecHardFx", 2, true},         {"Razad_SpecSoft", 6, false},
        {"Razad_SpecSoftEnd", 4, false},        {"Razad_SpecHard", 4, true},
        {"Dozi_SpecSoftStart", 2, false},       {"Dozi_SpecSoftDuring", 2, true},
        {"Dozi_SpecHardStart", 2, false},       {"Dozi_SpecHardCharge", 2, true},
        {"Dozi_SpecHardHit", 3, false},
    };
    for (Animation const& a : animations)
        scene.app.AddAnimation(a.name, a.frames, 0.05f, a.loop);
}

struct SpecialCase
{
    char const* what;
    char const* hero;
    // A factory rather than a state, because a state is built for one hero and each run makes a
    // new hero.
    std::function<BrCharacterState*(BrCharacter*)> make;
    // When true, the button stays down for the whole run, so a hard special has to end by itself,
    // without a release.
    bool holdHit;
    // Taken from the 20 stamina the hero starts with.
    int cost;
};

std::vector<SpecialCase> SpecialCases()
{
    return {
        {"Zerido soft", "Zerido", [](BrCharacter* h) { return new BrCharacterStateZeridoSpecialSoft(h); }, false, 2},
        {"Zerido hard", "Zerido", [](BrCharacter* h) { return new BrCharacterStateZeridoSpecialHard(h); }, true, 5},
        {"Razad soft", "Razad", [](BrCharacter* h) { return new BrCharacterStateRazadSpecialSoft(h); }, false, 2},
        {"Razad hard", "Razad", [](BrCharacter* h) { return new BrCharacterStateRazadSpecialHard(h); }, true, 5},
        {"Dozi soft", "Dozi", [](BrCharacter* h) { return new BrCharacterStateDoziSpecialSoft(h); }, false, 2},
        {"Dozi hard", "Dozi", [](BrCharacter* h) { return new BrCharacterStateDoziSpecialHard(h); }, true, 5},
    };
}
} // namespace

TEST(BrHeroSpecials, EachSpecialPaysItsStaminaAndReturnsToIdleAtEveryFrameRate)
{
    // One step of 0.1 covers six frames of 1/60, so a state that skips a phase or pays twice on
    // long frames shows up here.
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (SpecialCase const& c : SpecialCases())
        {
            BrHeroMoveScene scene;
            AddSpecialAnimations(scene);
            BrTestHero* hero = scene.Hero(c.hero, 0.0f, 1.0f);
            scene.HoldHit(c.holdHit);
            scene.Enter(hero, c.make(hero));
            EXPECT_FALSE(hero->GetEnableControls()) << c.what;
            // The run gives up after 6 seconds, so a time below 6 means the special asked for its
            // next state itself.
            const float time = scene.RunUntilPending(hero, dt, 6.0f);
            EXPECT_LT(time, 6.0f) << c.what << " dt " << dt;
            EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(hero->GetStateMachine()->GetPendingState()), nullptr)
                << c.what;
            // A soft special leaves 20 - 2 = 18 and a hard one 20 - 5 = 15.
            EXPECT_EQ(hero->GetCurrentStamina(), 20 - c.cost) << c.what << " dt " << dt;
            // Idle is only pending so far. This step lets it take over, and the controls locked by
            // the special come back.
            scene.Step(dt);
            EXPECT_TRUE(hero->GetEnableControls()) << c.what;
            EXPECT_EQ(hero->GetGroundOffset(), 0.0f) << c.what;
        }
}

TEST(BrHeroSpecials, LettingGoDuringTheChargeCancelsAtNoCost)
{
    // Covers the two hard specials that start with a charge, Zerido's and Dozi's.
    for (bool zerido : {true, false})
    {
        BrHeroMoveScene scene;
        AddSpecialAnimations(scene);
        BrTestHero* hero = scene.Hero(zerido ? "Zerido" : "Dozi", 0.0f);
        BrTestCharacter* target = scene.Target(-100.0f);
        scene.HoldHit(true);
        if (zerido)
            scene.Enter(hero, new BrCharacterStateZeridoSpecialHard(hero));
        else
            scene.Enter(hero, new BrCharacterStateDoziSpecialHard(hero));
        // Hit is held for 0.3 seconds, which is still inside the charge, and let go before the
        // next step, where the state has to notice it.
        scene.Step(0.3f);
        scene.HoldHit(false);
        scene.Step(0.1f);
        EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(hero->GetStateMachine()->GetPendingState()), nullptr);
        // Another second passes before the checks, so that a late payment or a late hit would
        // still be seen.
        scene.app.RunFor(1.0f);
        scene.Step(0.1f);
        EXPECT_EQ(hero->GetCurrentStamina(), 20);
        EXPECT_TRUE(target->messages.empty());
    }
}

TEST(BrHeroSpecials, DoziHardLetGoOnTheFrameTheChargeEndsCostsNothing)
{
    BrHeroMoveScene scene;
    AddSpecialAnimations(scene);
    BrTestHero* hero = scene.Hero("Dozi", 0.0f);
    scene.HoldHit(true);
    scene.Enter(hero, new BrCharacterStateDoziSpecialHard(hero));
    // The button is down for these 0.6 seconds and up before the next step, so the end of the
    // charge and the release meet. Two more steps then give a wrong payment time to show.
    scene.Step(0.6f);
    scene.HoldHit(false);
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(hero->GetCurrentStamina(), 20);
}

TEST(BrHeroSpecials, FrontalSweepStrikesEachCharacterInFrontOnceOnItsBandAndSide)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrHeroMoveScene scene;
        AddSpecialAnimations(scene);
        BrTestHero* hero = scene.Hero("Zerido", 0.0f, 1.0f);
        // The targets differ from each other in one respect at a time: ahead within reach, behind
        // the hero, ahead but 60 units off in depth, and ahead but too far.
        BrTestCharacter* front = scene.Target(150.0f);
        BrTestCharacter* behind = scene.Target(-40.0f);
        BrTestCharacter* otherBand = scene.Target(120.0f, BrHeroMoveScene::GROUND_Y + 60.0f);
        BrTestCharacter* beyond = scene.Target(300.0f);
        scene.Enter(hero, new BrCharacterStateZeridoSpecialSoft(hero));
        scene.RunUntilPending(hero, dt, 3.0f);
        // The strikes are counted two steps after the end, so that those sent in the last frame
        // have reached their targets.
        scene.Step(dt);
        scene.Step(dt);
        // The dash ends near x = 80, give or take one frame of travel at 500 units a second: about
        // 8.3 units at 1/60 and 50 at 0.1.
        EXPECT_NEAR(hero->GetPosition().GetX(), 80.0f, 500.0f * dt + 0.01f);
        // Exactly one, although the sweep lasts several frames: a character already struck must
        // not be struck again.
        EXPECT_EQ(BrHeroMoveScene::Count(front, "HitSpecialSoft"), 1) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(behind, "HitSpecialSoft"), 0) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(otherBand, "HitSpecialSoft"), 0) << dt;
        EXPECT_EQ(BrHeroMoveScene::Count(beyond, "HitSpecialSoft"), 0) << dt;
    }
}

TEST(BrHeroSpecials, FacingLeftStrikesACharacterLevelWithTheHero)
{
    BrHeroMoveScene scene;
    AddSpecialAnimations(scene);
    BrTestHero* hero = scene.Hero("Razad", 0.0f, 0.0f); // heading x 0 faces left
    // Same x as the hero and 5 units off in depth, the borderline between in front and behind. It
    // has to count as in front when he faces left too.
    BrTestCharacter* level = scene.Target(0.0f, BrHeroMoveScene::GROUND_Y + 5.0f);
    scene.HoldHit(true);
    scene.Enter(hero, new BrCharacterStateRazadSpecialHard(hero));
    scene.Step(1.0f / 60.0f);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(hero->GetLastHitDirection().GetX(), -1.0f);
    // Only a lower bound, since this test is about the side and not about how many strikes fit in
    // two frames.
    EXPECT_GE(BrHeroMoveScene::Count(level, "HitRazadSpecialHard"), 1);
}

TEST(BrHeroSpecials, HeldStrikesLandAtAFixedRateWhateverTheFrameRate)
{
    // One count for each frame rate, in the order of the loop: the short frame first, then the
    // long one.
    long counts[2] = {0, 0};
    int i = 0;
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        BrHeroMoveScene scene;
        AddSpecialAnimations(scene);
        BrTestHero* hero = scene.Hero("Razad", 0.0f, 1.0f);
        BrTestCharacter* target = scene.Target(100.0f);
        scene.HoldHit(true);
        scene.Enter(hero, new BrCharacterStateRazadSpecialHard(hero));
        // One second of holding. The added 0.5 rounds to the nearest whole number before the cast
        // cuts it off, giving 60 steps at 1/60 and 10 at 0.1.
        for (int n = 0; n < static_cast<int>(1.0f / dt + 0.5f); ++n)
            scene.Step(dt);
        // The held special goes on until the button is released, so it is let go here and then
        // given up to a second to finish.
        scene.HoldHit(false);
        scene.RunUntilPending(hero, dt, 1.0f);
        scene.Step(dt);
        scene.Step(dt);
        counts[i++] = BrHeroMoveScene::Count(target, "HitRazadSpecialHard");
    }
    // About 60 strikes in the second of holding. With one strike a frame, the long frames would
    // give only about 10, so the second check needs several strikes in one step.
    EXPECT_NEAR(counts[0], 60, 3);
    EXPECT_NEAR(counts[1], counts[0], 7);
}

TEST(BrHeroSpecials, ZeridoHardImpactStrikesAllAroundWithinItsReachAndPaysAtTheEnd)
{
    BrHeroMoveScene scene;
    AddSpecialAnimations(scene);
    BrTestHero* hero = scene.Hero("Zerido", 0.0f, 1.0f);
    // The hero stays at x = 0, so these distances are measured from him: 390 is still struck and
    // 391 is not, on either side. The one 100 units off in depth is struck as well, unlike with
    // the frontal sweep.
    BrTestCharacter* behind = scene.Target(-300.0f);
    BrTestCharacter* edge = scene.Target(390.0f);
    BrTestCharacter* beyond = scene.Target(-391.0f);
    BrTestCharacter* otherBand = scene.Target(0.0f, BrHeroMoveScene::GROUND_Y + 100.0f);
    scene.HoldHit(true);
    auto* state = scene.Enter(hero, new BrCharacterStateZeridoSpecialHard(hero));
    scene.Step(0.1f);
    // The effect already exists during the charge but stays hidden until the impact.
    EXPECT_NE(state->GetFrontFx(), nullptr);
    EXPECT_FALSE(state->GetFrontFx()->GetRender());
    // Stops at whichever comes first: a next state, a payment or the effect showing. If the
    // payment came first, the check for 20 just below would fail.
    while (hero->GetStateMachine()->GetPendingState() == nullptr && hero->GetCurrentStamina() == 20 &&
           !state->GetFrontFx()->GetRender())
        scene.Step(0.1f);
    EXPECT_EQ(hero->GetCurrentStamina(), 20); // paid only after the shock waves
    scene.RunUntilPending(hero, 0.1f, 2.0f);
    EXPECT_EQ(hero->GetCurrentStamina(), 15);
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(BrHeroMoveScene::Count(behind, "HitZeridoSpecialHard"), 1);
    EXPECT_EQ(BrHeroMoveScene::Count(edge, "HitZeridoSpecialHard"), 1);
    EXPECT_EQ(BrHeroMoveScene::Count(beyond, "HitZeridoSpecialHard"), 0);
    EXPECT_EQ(BrHeroMoveScene::Count(otherBand, "HitZeridoSpecialHard"), 1);
}

namespace
{
// Razad or Dozi at the origin, starting his leap (the soft special).
BrTestHero* StartSoftLeap(BrHeroMoveScene& scene, char const* type)
{
    // Registers the animations itself, so a test that uses this helper does not call
    // AddSpecialAnimations.
    AddSpecialAnimations(scene);
    BrTestHero* hero = scene.Hero(type, 0.0f, 1.0f);
    // Compared as a string, since comparing the two pointers would not compare the text. Any type
    // other than Razad gets Dozi's leap.
    if (std::string(type) == "Razad")
        scene.Enter(hero, new BrCharacterStateRazadSpecialSoft(hero));
    else
        scene.Enter(hero, new BrCharacterStateDoziSpecialSoft(hero));
    return hero;
}
} // namespace

TEST(BrHeroSpecials, ALeapInterruptedInTheAirPutsTheHeroBackOnTheGround)
{
    for (char const* type : {"Razad", "Dozi"})
    {
        BrHeroMoveScene scene;
        BrTestHero* hero = StartSoftLeap(scene, type);
        // Far enough into the leap for the hero to be clearly off the ground, which the next check
        // confirms before the interruption.
        scene.Step(0.15f);
        EXPECT_GT(hero->GetGroundOffset(), 10.0f) << type;
        HoldStill(hero);
        scene.Step(0.1f);
        // Both the offset and the y position must be restored. With only one of them reset, he
        // would be drawn or placed off his line.
        EXPECT_EQ(hero->GetGroundOffset(), 0.0f) << type;
        EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), BrHeroMoveScene::GROUND_Y) << type;
        EXPECT_TRUE(hero->GetEnableControls()) << type;
    }
}

TEST(BrHeroSpecials, DoziLeapFollowsItsArcAndStaysInView)
{
    BrHeroMoveScene scene;
    AddSpecialAnimations(scene);
    BrTestHero* hero = scene.Hero("Dozi", -300.0f, 1.0f);
    scene.Enter(hero, new BrCharacterStateDoziSpecialSoft(hero));
    const float time = scene.RunUntilPending(hero, 1.0f / 60.0f, 2.0f);
    // The flight lasts 0.6255 seconds, and the end can only be noticed on a frame, hence a
    // tolerance of one frame and a little more.
    EXPECT_NEAR(time, 0.6255f, 1.0f / 60.0f + 0.001f);
    // The leap carries him 461.2 units, from -300 to 161.2.
    EXPECT_NEAR(hero->GetPosition().GetX(), -300.0f + 461.2f, 10.0f);

    // From 400 the same leap would end at about 861, so the bound of 640 below holds only if the
    // state limits his movement.
    hero->SetPosition(NoxVector3D(400.0f, BrHeroMoveScene::GROUND_Y, 0.0f));
    scene.Step(0.1f);
    scene.Enter(hero, new BrCharacterStateDoziSpecialSoft(hero));
    scene.RunUntilPending(hero, 0.1f, 2.0f);
    EXPECT_LE(hero->GetPosition().GetX(), 640.0f);
}

// A leap comes down on the line it left from, whatever the frame rate: the frame that lands may fall past
// the ground, and what it fell past would leave the hero nearer the front of the street (out of the view
// at its bottom edge).
TEST(BrHeroSpecials, ALeapLandsOnTheLineItLeftAtEveryFrameRate)
{
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f})
        for (char const* type : {"Razad", "Dozi"})
        {
            BrHeroMoveScene scene;
            BrTestHero* hero = StartSoftLeap(scene, type);
            scene.RunUntilPending(hero, dt, 3.0f);
            // The landing is checked after the next state has taken over, so its entry must not
            // move him off the line either.
            scene.Step(dt);
            EXPECT_EQ(hero->GetGroundOffset(), 0.0f) << type << " dt " << dt;
            EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), BrHeroMoveScene::GROUND_Y) << type << " dt " << dt;
        }
}
