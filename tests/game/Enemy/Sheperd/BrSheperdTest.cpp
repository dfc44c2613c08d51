/*
 * Drives the Sheperd boss in a fake world whose time moves when a test steps it, and checks its
 * path, hit counter, guards and the cycle of deciding, attacking, being hurt, running and
 * breathing. An AI state picks what to do and a character state shows it, usually one update
 * later, so many tests step once more between checking the two. Fight tests that loop over cases
 * build a fresh world per case, so that no case inherits hit points, timers or positions from the
 * one before.
 */
#include "../../AI/BrAITestSupport.h"
#include "../../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateSheperdAttack.h"
#include "BrAIStateSheperdBreathe.h"
#include "BrAIStateSheperdDecide.h"
#include "BrAIStateSheperdHurt.h"
#include "BrAIStateSheperdRun.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateSheperdBreathe.h"
#include "BrCharacterStateSheperdHurt.h"
#include "BrCharacterStateSheperdRun.h"
#include "BrNames.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "BrSheperdNames.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxArrayException.h"
#include "NoxSteeringBehaviorArrive.h"

#include <gtest/gtest.h>

namespace
{
using Sheperd = BrFakeEnemy<BrSheperd>;
constexpr float FRAME_60 = 1.0f / 60.0f;

class BrSheperdFight : public ::testing::Test
{
protected:
    // The single step belongs to the setup: it lets the first update run, so that a test which
    // then sends a hit or enters a state starts from a settled idle Sheperd.
    Sheperd* AddSheperd(NoxVector3D position = NoxVector3D(0.0f, -100.0f, 0.0f))
    {
        Sheperd* sheperd = world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", position);
        world.Step(FRAME_60); // idle
        return sheperd;
    }
    // All hits get the same power, so the damage does not depend on which message a test picks.
    // Against toughness 2, the default 12 takes 10 points and a power of 3 takes 1.
    BrStateHero* AddHero(NoxVector3D position, int power = 12)
    {
        BrStateHero* hero = world.AddPlayer("Razad", position);
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), power);
        return hero;
    }

    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
};
} // namespace

// The path has four corners, 0 to 3. Going forwards from 3 wraps to 0, and going backwards from 0
// must give 3 although the index is unsigned.
TEST(BrSheperdTrack, NextPointWrapsBothWays)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    BrSheperd* sheperd = world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, 0.0f, 0.0f));
    struct Case
    {
        unsigned int from;
        bool backwards;
        unsigned int to;
    } const cases[] = {{0, false, 1}, {3, false, 0}, {0, true, 3}, {2, true, 1}};
    for (Case const& c : cases)
    {
        // There is no setter for the index, so the test walks forwards to the start corner. The
        // first case leaves index 1, so the second takes two steps to reach 3. This ends because
        // forward steps pass through all four corners.
        while (sheperd->GetPathIndex() != c.from)
            sheperd->NextPathPosition(false);
        sheperd->NextPathPosition(c.backwards);
        EXPECT_EQ(sheperd->GetPathIndex(), c.to) << c.from << (c.backwards ? " backwards" : " forwards");
    }
}

TEST(BrSheperdTrack, ClosestPointTakesTheLowerIndexOnATie)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    // Level with the middle of the left side: corners 0 and 1 are as near.
    BrSheperd* sheperd =
        world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(-550.0f, -100.0f, 0.0f));
    // Corner 0 lies at y 50 and corner 1 at y -250, so from y -100 both are 150 away and the lower
    // index has to win.
    sheperd->ClosestPathPosition();
    EXPECT_EQ(sheperd->GetPathIndex(), 0u);
    // A second place with another answer shows that the 0 above was not just the index a new
    // Sheperd starts with.
    sheperd->SetPosition(NoxVector3D(500.0f, -240.0f, 0.0f));
    sheperd->ClosestPathPosition();
    EXPECT_EQ(sheperd->GetPathIndex(), 2u);
}

// The corners are filled in when the Sheperd is created from its description. One that is merely
// constructed has none, so asking for its path position throws instead of returning a made-up
// point.
TEST(BrSheperdTrack, BeforeCreateTheFieldsAreZeroAndThePathIsEmpty)
{
    BrSheperd sheperd;
    EXPECT_EQ(sheperd.GetPathIndex(), 0u);
    EXPECT_EQ(sheperd.GetHitCount(), 0u);
    EXPECT_THROW(sheperd.GetPathPosition(), NoxArrayException);
}

TEST(BrSheperdTrack, CornersStayInsideTheWalkableBand)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    world.app.GetScene()->SetMinYPos(-360.0f);
    world.app.GetScene()->SetMaxYPos(-50.0f);
    BrSheperd* sheperd =
        world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(-550.0f, -150.0f, 0.0f));
    // The ground polygon lies 150 below the position: positions from -210 to 100 keep it in the band.
    sheperd->NextPathPosition(false); // (-550, -250) lies too deep
    EXPECT_TRUE(BrAITest::Near(sheperd->GetPathPosition(), NoxVector3D(-550.0f, -210.0f, 0.0f)));
    sheperd->NextPathPosition(true); // (-550, 50) is inside
    EXPECT_TRUE(BrAITest::Near(sheperd->GetPathPosition(), NoxVector3D(-550.0f, 50.0f, 0.0f)));
    // The band changes here without another call to NextPathPosition, so the limit must be applied
    // when the corner is read, not when it is chosen. The top is now -120 + 150 = 30, which pulls
    // the corner at 50 down to 30.
    world.app.GetScene()->SetMaxYPos(-120.0f);
    EXPECT_TRUE(BrAITest::Near(sheperd->GetPathPosition(), NoxVector3D(-550.0f, 30.0f, 0.0f)));
}

// Damage and counting are checked apart because they can differ: a soft special on a staggering
// Sheperd takes no points and still counts as 1. The first two punches, the jump hit and the soft
// special respect invincibility, while the third and fourth punches go through it.
TEST_F(BrSheperdFight, HitsCountedAndTheirGuards)
{
    struct Case
    {
        char const* name;
        char const* message;
        bool invincible;
        bool inPain;
        int hitPointsAfter; // from 100, power 12 against toughness 2
        unsigned int counted;
    } const cases[] = {
        {"a first punch hurts and counts", BrNames::MSG_HIT1, false, false, 90, 1},
        {"a first punch is held back while invincible", BrNames::MSG_HIT1, true, false, 100, 0},
        {"a second punch is held back while invincible", BrNames::MSG_HIT2, true, false, 100, 0},
        {"a third punch hurts through invincibility", BrNames::MSG_HIT3, true, false, 90, 1},
        {"a fourth punch hurts through invincibility", BrNames::MSG_HIT4, true, false, 90, 1},
        {"a jump hit is held back while invincible", BrNames::MSG_HIT_JUMP, true, false, 100, 0},
        {"a soft special on a staggering Sheperd only counts", BrNames::MSG_HIT_SPECIAL_SOFT, false, true,
         100, 1},
        {"a soft special is held back while invincible", BrNames::MSG_HIT_SPECIAL_SOFT, true, false, 100, 0},
        {"a riot charge is not a hero's hit", BrNames::MSG_HIT_RIOT_CHARGE, false, false, 100, 0},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSheperd* sheperd =
            local.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(100.0f, -100.0f, 0.0f));
        // With every power at 12, a row that stays at 100 points does so because of a guard or the
        // kind of message, not because the hit was too weak.
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), 12);
        local.Step(FRAME_60);
        if (c.inPain)
            local.Enter(sheperd, new BrCharacterStateInPain(sheperd, 4));
        if (c.invincible)
            sheperd->SetInvincible(10.0f, false);
        local.Send(hero, sheperd, c.message);
        EXPECT_EQ(sheperd->GetCurrentHitPoints(), c.hitPointsAfter) << c.name;
        EXPECT_EQ(sheperd->GetHitCount(), c.counted) << c.name;
    }
}

TEST_F(BrSheperdFight, HeavyBlowsDoNotRestartAStaggerTheFirstPunchDoes)
{
    Sheperd* sheperd = AddSheperd();
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f), 3);
    world.Enter(sheperd, new BrCharacterStateInPain(sheperd, 4));
    // Letting 0.2 s pass moves the pain time away from its starting value. Without this a
    // restarted stagger would look the same as one that simply went on.
    world.Step(0.1f, 2);
    const float before = world.StateOf<BrCharacterStateInPain>(sheperd)->GetPainTime();
    // The 0 as last argument keeps time from passing while the hit is handled, so the pain time
    // can be compared for equality with the value taken before.
    world.Send(hero, sheperd, BrNames::MSG_HIT3, 0.0f);
    ASSERT_NE(world.StateOf<BrCharacterStateInPain>(sheperd), nullptr);
    EXPECT_FLOAT_EQ(world.StateOf<BrCharacterStateInPain>(sheperd)->GetPainTime(), before);
    world.Send(hero, sheperd, BrNames::MSG_HIT1, 0.0f);
    EXPECT_NE(world.StateOf<BrCharacterStateInPain>(sheperd)->GetPainTime(), before);
}

// Power 3 against toughness 2 costs 1 point a hit, so the Sheperd is far from beaten when the
// third hit lands. That hit sets the counter back to 0 rather than leaving it at 3, and the next
// series starts afresh.
TEST_F(BrSheperdFight, TheThirdCountedHitForcesTheRunAndInvincibility)
{
    Sheperd* sheperd = AddSheperd();
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f), 3);
    world.Send(hero, sheperd, BrNames::MSG_HIT2);
    world.Send(hero, sheperd, BrNames::MSG_HIT2);
    EXPECT_EQ(sheperd->GetHitCount(), 2u);
    EXPECT_FALSE(sheperd->GetInvincible());
    world.Send(hero, sheperd, BrNames::MSG_HIT2);
    // The update that handled it ends with the spell and the forced run, whatever the idle request.
    EXPECT_EQ(sheperd->GetHitCount(), 0u);
    EXPECT_NEAR(sheperd->GetInvincibleTime(), BrSheperd::HIT_SPELL_INVINCIBILITY, 1e-4f);
    // The forced run was requested during the last hit's update. This step makes it the current AI
    // state, and the next one brings the matching character state.
    world.Step(FRAME_60);
    ASSERT_NE(world.AIStateOf<BrAIStateSheperdRun>(sheperd), nullptr);
    world.Step(FRAME_60);
    EXPECT_NE(world.StateOf<BrCharacterStateSheperdRun>(sheperd), nullptr);
    // The run time has already been counting for up to two updates, hence the slack of two frames,
    // about 0.033 s.
    EXPECT_NEAR(world.AIStateOf<BrAIStateSheperdRun>(sheperd)->GetRunTime(), BrAIStateSheperdRun::RUN_TIME,
                2 * FRAME_60 + 1e-4f);
    // Meanwhile the second punch does nothing at all.
    const int hitPoints = sheperd->GetCurrentHitPoints();
    world.Send(hero, sheperd, BrNames::MSG_HIT2);
    EXPECT_EQ(sheperd->GetCurrentHitPoints(), hitPoints);
    EXPECT_EQ(sheperd->GetHitCount(), 0u);
}

// The prop's blow is worth 10 less the toughness: 10 - 3 = 7 leaves 93. With toughness 12 the
// result would be -2, which has to count as no damage instead of raising the points above 100. The
// knock-down, the count and the return to idle happen in both cases.
TEST_F(BrSheperdFight, AFallenPropKnocksDownAndNeverHeals)
{
    struct Case
    {
        int toughness;
        bool falling;
        int hitPointsAfter;
    } const cases[] = {{3, false, 93}, {12, false, 100}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSheperd* sheperd =
            local.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(600.0f, -100.0f, 0.0f));
        local.Step(FRAME_60);
        sheperd->SetCurrentToughness(c.toughness);
        if (c.falling)
            local.Enter(sheperd, new BrCharacterStateFall(sheperd, 4, false, false));
        local.Send(hero, sheperd, BrNames::MSG_HIT_OBSTACLE_FALL);
        EXPECT_EQ(sheperd->GetCurrentHitPoints(), c.hitPointsAfter) << c.toughness;
        EXPECT_EQ(sheperd->GetHitCount(), 1u);
        EXPECT_NE(local.StateOf<BrCharacterStateFall>(sheperd), nullptr) << c.toughness;
        EXPECT_NE(local.AIStateOf<BrAIStateIdle>(sheperd), nullptr);
    }
}

namespace
{
// Updates of dt a countdown of the time takes to reach 0 or less.
int UpdatesFor(float time, float dt)
{
    // Repeated subtraction follows the countdown with its float rounding, which a division could
    // miss by one update. For 0.25 s in steps of 0.1 s the rest goes 0.15, 0.05, -0.05, so the
    // answer is 3. A time of 0 gives 0, and dt must be above 0 or the loop would not end.
    int updates = 0;
    for (float left = time; left > 0.0f; left -= dt)
        ++updates;
    return updates;
}
} // namespace

TEST_F(BrSheperdFight, DecideAttacksOnceItsThinkingTimeHasPassed)
{
    for (float dt : {0.1f, FRAME_60})
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSheperd* sheperd =
            local.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
        local.AddPlayer("Razad", NoxVector3D(600.0f, -100.0f, 0.0f)); // out of reach
        // A result above 0 from StepUntil means the condition came true within the given number of
        // updates, and it is the number of updates taken.
        ASSERT_GT(local.StepUntil(
                      dt, 10, [&] { return local.AIStateOf<BrAIStateSheperdDecide>(sheperd) != nullptr; }),
                  0);
        // The request goes out in the update that uses up the time and is taken at the next.
        const int updates = UpdatesFor(BrAIStateSheperdDecide::THINK_TIME, dt);
        // The update that entered the state has already used one dt, so updates - 1 more use up
        // the time. The attack is then requested but not yet taken, which is why the Sheperd must
        // still be deciding here.
        local.Step(dt, updates - 1);
        EXPECT_NE(local.AIStateOf<BrAIStateSheperdDecide>(sheperd), nullptr) << dt;
        local.Step(dt);
        EXPECT_NE(local.AIStateOf<BrAIStateSheperdAttack>(sheperd), nullptr) << dt;
    }
}

// Each case starts from the hero who can be struck and spoils one condition, so a failure points
// at the check that let him through.
TEST_F(BrSheperdFight, StrikesOnlyAGroundedLivingVulnerableHeroOnItsLine)
{
    enum class Hero
    {
        Ready,
        Jumping,
        Invincible,
        Down,
        OtherLine,
        OutOfReach
    };
    struct Case
    {
        Hero hero;
        bool struck;
    } const cases[] = {{Hero::Ready, true}, {Hero::Jumping, false},   {Hero::Invincible, false},
                       {Hero::Down, false}, {Hero::OtherLine, false}, {Hero::OutOfReach, false}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSheperd* sheperd =
            local.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(600.0f, -100.0f, 0.0f));
        // The hero waits 600 away until the attack state is current, so that no punch can start
        // before the case has been set up.
        ASSERT_GT(local.StepUntil(
                      0.1f, 10, [&] { return local.AIStateOf<BrAIStateSheperdAttack>(sheperd) != nullptr; }),
                  0);
        // Both stand still from here: only the test's placing counts.
        sheperd->GetSteeringBehaviors()->RemoveSteeringBehavior(sheperd->GetPursuitOffsetBehavior());
        hero->SetPosition(NoxVector3D(120.0f, -100.0f, 0.0f));
        switch (c.hero)
        {
        case Hero::Jumping:
            hero->SetGroundOffset(10.0f);
            break;
        case Hero::Invincible:
            hero->SetInvincible(10.0f, false);
            break;
        case Hero::Down:
            hero->SetCurrentHitPoints(0);
            break;
        case Hero::OtherLine:
            // At x 100 he is nearer than the ready hero at 120, so it is the 100 units between
            // their lines that must hold the punch back.
            hero->SetPosition(NoxVector3D(100.0f, -200.0f, 0.0f));
            break;
        case Hero::OutOfReach:
            hero->SetPosition(NoxVector3D(BrFakeWorld::PUNCH_RANGE + 10.0f, -100.0f, 0.0f));
            break;
        default:
            break;
        }
        // The Sheperd has been chasing the hero during the wait. Putting it back and stopping it
        // makes the distances above exact.
        sheperd->SetPosition(NoxVector3D(0.0f, -100.0f, 0.0f));
        sheperd->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        local.Step(FRAME_60);
        // The AI state notes the punch in the update that decides it, and the character state for
        // the punch shows one update later, hence the second step before the next check.
        EXPECT_EQ(local.AIStateOf<BrAIStateSheperdAttack>(sheperd)->GetStruck(), c.struck)
            << static_cast<int>(c.hero);
        local.Step(FRAME_60);
        EXPECT_EQ(local.StateOf<BrCharacterStateHit1>(sheperd) != nullptr, c.struck)
            << static_cast<int>(c.hero);
    }
}

// Hitting costs the Sheperd itself a hurt pose before it runs, while a miss leads straight to the
// run.
TEST_F(BrSheperdFight, ALandedPunchHurtsItThenItRunsAMissedOneRunsAtOnce)
{
    for (bool landed : {true, false})
    {
        BrFakeWorld local{BrFakeWorld::Cast::Bosses};
        BrSheperd* sheperd =
            local.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(100.0f, -100.0f, 0.0f));
        ASSERT_GT(local.StepUntil(FRAME_60, 60,
                                  [&] { return local.StateOf<BrCharacterStateHit1>(sheperd) != nullptr; }),
                  0);
        // The hero is moved after the punch has begun and before its blow is dealt, so the same
        // punch turns into a miss and he receives no message.
        if (!landed)
            hero->SetPosition(NoxVector3D(-600.0f, -100.0f, 0.0f));
        const int frames = local.StepUntil(
            FRAME_60, 60, [&] { return local.AIStateOf<BrAIStateSheperdAttack>(sheperd) == nullptr; });
        ASSERT_GT(frames, 0);
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), landed ? 1 : 0);
        if (landed)
        {
            ASSERT_NE(local.AIStateOf<BrAIStateSheperdHurt>(sheperd), nullptr);
            local.Step(FRAME_60);
            EXPECT_NE(local.StateOf<BrCharacterStateSheperdHurt>(sheperd), nullptr);
            EXPECT_TRUE(BrStateTestWorld::Animation(sheperd) == BrNames::Sheperd::ANIM_HURT);
            // The hurt pose lasts 0.4 s.
            EXPECT_GT(local.StepUntil(
                          0.1f, 6, [&] { return local.AIStateOf<BrAIStateSheperdRun>(sheperd) != nullptr; }),
                      0);
        }
        else
            EXPECT_NE(local.AIStateOf<BrAIStateSheperdRun>(sheperd), nullptr);
    }
}

TEST_F(BrSheperdFight, RunsTenSecondsThenBreathesFiveThenDecides)
{
    Sheperd* sheperd = AddSheperd();
    AddHero(NoxVector3D(600.0f, 300.0f, 0.0f));
    // The generator is seeded twice with the same number: first to work out the expected values,
    // then so that the run draws the same ones. The order is part of the check: the direction
    // comes from the lowest bit of the first draw, the corner distance from the second, as draw %
    // 150 + 50. A draw of 310 would give 60, and the range is 50 to 199.
    NoxRandom::Seed(11);
    const bool backwards = (NoxRandom::Next() & 1) != 0;
    const float corner = static_cast<float>(NoxRandom::Next() % 150 + 50);
    NoxRandom::Seed(11);
    sheperd->GetAIStateMachine()->ChangeState(new BrAIStateSheperdRun(sheperd, 10));
    world.Step(0.1f);
    auto* run = world.AIStateOf<BrAIStateSheperdRun>(sheperd);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetBackwards(), backwards);
    EXPECT_FLOAT_EQ(run->GetCornerDistance(), corner);
    world.Step(FRAME_60);
    EXPECT_NE(world.StateOf<BrCharacterStateSheperdRun>(sheperd), nullptr);
    // Ten seconds in steps of 0.1 s are 100 updates, and up to two more are allowed for the
    // changes of state. The breathing below is bounded the same way, with 50 to 52.
    const int runFrames = world.StepUntil(
        0.1f, 200, [&] { return world.AIStateOf<BrAIStateSheperdBreathe>(sheperd) != nullptr; });
    EXPECT_GE(runFrames, 100);
    EXPECT_LE(runFrames, 102);
    world.Step(FRAME_60);
    EXPECT_NE(world.StateOf<BrCharacterStateSheperdBreathe>(sheperd), nullptr);
    const int breathFrames = world.StepUntil(
        0.1f, 100, [&] { return world.AIStateOf<BrAIStateSheperdDecide>(sheperd) != nullptr; });
    EXPECT_GE(breathFrames, 50);
    EXPECT_LE(breathFrames, 52);
}

TEST_F(BrSheperdFight, TheRunAnimationFollowsTheHeadingAndPropsPushItOut)
{
    Sheperd* sheperd = AddSheperd(NoxVector3D(0.0f, -100.0f, 0.0f));
    world.Enter(sheperd, new BrCharacterStateSheperdRun(sheperd, 7));
    // A heading straight along y has no left or right part, and the run must then play unmirrored.
    sheperd->SetDirection(NoxVector3D(0.0f, 1.0f, 0.0f));
    world.Step(FRAME_60);
    EXPECT_TRUE(BrStateTestWorld::Animation(sheperd) == BrNames::Sheperd::ANIM_RUN);
    EXPECT_FALSE(sheperd->GetSpriteAnimationPlayer()->GetMirrorX());
    // A crate on the ground overlapping its feet pushes it out; a lifted one does not.
    BrGameAsset* crate = world.AddBlock(NoxVector3D(40.0f, -250.0f, 0.0f), 40.0f, 20.0f);
    // The lifted crate overlaps from the other side, so if it counted it would push the Sheperd to
    // the right, against the first crate.
    BrGameAsset* lifted = world.AddBlock(NoxVector3D(-40.0f, -250.0f, 0.0f), 40.0f, 20.0f);
    lifted->SetGroundOffset(30.0f);
    sheperd->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    world.Step(FRAME_60);
    // The crate's left edge is at 40 - 20 = 20 and the feet reach 30 to each side, so the Sheperd
    // has to end at x -10 or further left.
    EXPECT_LE(sheperd->GetPosition().GetX(), 40.0f - 20.0f - 30.0f + 0.01f);
    (void)crate;
}

// The attack state is entered even without a target and has to find that out by itself, returning
// to deciding in the next update instead of waiting for a hero.
TEST_F(BrSheperdFight, WithNoHeroToHuntAttackFallsBackToDecide)
{
    Sheperd* sheperd = AddSheperd();
    ASSERT_GT(world.StepUntil(FRAME_60, 60,
                              [&] { return world.AIStateOf<BrAIStateSheperdAttack>(sheperd) != nullptr; }),
              0);
    world.Step(FRAME_60);
    EXPECT_NE(world.AIStateOf<BrAIStateSheperdDecide>(sheperd), nullptr);
}

TEST_F(BrSheperdFight, TheHurtPoseKeepsTheFacingItBeganWith)
{
    Sheperd* sheperd = AddSheperd();
    sheperd->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    world.Enter(sheperd, new BrCharacterStateSheperdHurt(sheperd, 7));
    EXPECT_TRUE(sheperd->GetSpriteAnimationPlayer()->GetMirrorX());
    // Turning round in the middle of the pose must not flip the picture, because the mirroring is
    // chosen once, on entering the state.
    sheperd->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    world.Step(FRAME_60);
    EXPECT_TRUE(sheperd->GetSpriteAnimationPlayer()->GetMirrorX());
}
