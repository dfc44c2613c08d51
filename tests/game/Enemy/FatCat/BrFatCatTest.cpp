#include "../../AI/BrAITestSupport.h"
#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"

#include "BrAIStateFatCatDecide.h"
#include "BrAIStateFatCatHit.h"
#include "BrAIStateFatCatJumpHit.h"
#include "BrAIStateFatCatOrbit.h"
#include "BrAIStateIdle.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrCharacterStateIdle.h"
#include "BrFatCat.h"
#include "BrFatCatNames.h"
#include "BrNames.h"
#include "BrSteeringBehaviorOrbit.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using FatCat = BrFakeEnemy<BrFatCat>;
using FatCatLeap = BrCharacterStateFatCatJumpHit;
constexpr float FATCAT_STEP = 0.05f; // one fixture animation frame
constexpr float DEGREES = 3.14159265f / 180.0f;

// The leap's arc from its own figures: 950 units per second at 78 degrees (102 to the left).
float ArcHeight(float t)
{
    return 950.0f * std::sin(78.0f * DEGREES) * t - 0.5f * 1650.5f * t * t;
}
float ArcRun(float t, bool right)
{
    return 950.0f * std::cos((right ? 78.0f : 102.0f) * DEGREES) * t;
}

// The behaviour is in a steering set.
bool Active(NoxSteeringBehavior const* behavior)
{
    return behavior->GetSteeringBehaviors() != nullptr;
}

class BrFatCatFight : public ::testing::Test
{
protected:
    FatCat* AddFatCat(NoxVector3D position = NoxVector3D(0.0f, 0.0f, 0.0f), float headingX = 1.0f)
    {
        return world.AddEnemy<BrFatCat>("FatCat", position, 0, headingX);
    }
    // The leap entered now, its AI held by the test.
    FatCatLeap* Leap(FatCat* fatCat)
    {
        BrHoldingAIState::Hold(fatCat);
        world.Enter(fatCat, new FatCatLeap(fatCat), FATCAT_STEP);
        return world.StateOf<FatCatLeap>(fatCat);
    }

    BrFakeWorld world{BrFakeWorld::Cast::FatCatAndIvy};
};
} // namespace

TEST_F(BrFatCatFight, CreateSetsUpHisBehavioursAndAFirstAttack)
{
    BrStateHero* first = world.AddPlayer("Brute", NoxVector3D(500.0f, 0.0f, 0.0f));
    FatCat* fatCat = AddFatCat();
    ASSERT_NE(fatCat->GetPuisuitOffsetBehavior(), nullptr);
    ASSERT_NE(fatCat->GetOrbitBehavior(), nullptr);
    ASSERT_NE(fatCat->GetEvadeBehavior(), nullptr);
    EXPECT_FLOAT_EQ(fatCat->GetPuisuitOffsetBehavior()->GetOffset(), 250.0f);
    EXPECT_FLOAT_EQ(fatCat->GetOrbitBehavior()->GetOrbitRadius(), 200.0f);
    EXPECT_TRUE(fatCat->GetFirstAttack());
    EXPECT_FALSE(fatCat->IsGrabbable());
    ASSERT_EQ(fatCat->GetEvadeBehavior()->GetPursurerCount(), 1u);
    EXPECT_EQ(fatCat->GetEvadeBehavior()->GetPursurer(0), first);

    // A second Create keeps the behaviours, lists nobody twice and arms the first attack again.
    auto* orbit = fatCat->GetOrbitBehavior();
    fatCat->SetFirstAttack(false);
    fatCat->GetPuisuitOffsetBehavior()->SetOffset(10.0f);
    BrEnemyDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "FatCat";
    fatCat->Create(&desc);
    EXPECT_EQ(fatCat->GetOrbitBehavior(), orbit);
    EXPECT_FLOAT_EQ(fatCat->GetPuisuitOffsetBehavior()->GetOffset(), 250.0f);
    EXPECT_EQ(fatCat->GetEvadeBehavior()->GetPursurerCount(), 1u);
    EXPECT_TRUE(fatCat->GetFirstAttack());
}

// The arc starts at the take-off, from where he crouched: the first frame in the air rises and runs no more
// than the arc does in a frame (timed from the wind-up's start, it put him 79 units across and 240 up at
// once), and the whole arc is flown.
TEST_F(BrFatCatFight, TheLeapFollowsItsArcFromTheTakeOff)
{
    for (bool right : {true, false})
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat =
            local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, right ? 1.0f : -1.0f);
        BrHoldingAIState::Hold(fatCat);
        local.Enter(fatCat, new FatCatLeap(fatCat), FATCAT_STEP);
        FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
        ASSERT_NE(leap, nullptr);
        EXPECT_NEAR(leap->GetFlightTime(), 1.126f, 1e-3f);
        EXPECT_FLOAT_EQ(fatCat->GetLastHitDirection().GetX(), right ? 1.0f : -1.0f);
        EXPECT_EQ(fatCat->Played(BrNames::FatCat::SOUND_ATTACK), 1);
        // The wind-up (0.4 s): on the ground and not invincible yet.
        while (!leap->IsAirborne())
        {
            EXPECT_FLOAT_EQ(fatCat->GetGroundOffset(), 0.0f);
            EXPECT_FALSE(fatCat->GetInvincible());
            local.Step(FATCAT_STEP);
            ASSERT_EQ(local.StateOf<FatCatLeap>(fatCat), leap);
        }
        EXPECT_GT(fatCat->GetInvincibleTime(), 900.0f);
        bool first = true;
        for (int i = 0; i < 40 && leap->IsAirborne(); ++i)
        {
            const float t = leap->GetAirTime();
            if (fatCat->GetGroundOffset() != 0.0f)
            {
                if (first)
                {
                    EXPECT_LE(fatCat->GetGroundOffset(), ArcHeight(FATCAT_STEP) + 0.05f) << "take-off";
                    EXPECT_LE(std::fabs(fatCat->GetPosition().GetX()), std::fabs(ArcRun(FATCAT_STEP, right)) + 0.05f)
                        << "take-off";
                    first = false;
                }
                EXPECT_NEAR(fatCat->GetGroundOffset(), ArcHeight(t), 0.05f) << t;
                EXPECT_NEAR(fatCat->GetPosition().GetX(), ArcRun(t, right), 0.05f) << t;
                EXPECT_NEAR(fatCat->GetPosition().GetY(), ArcHeight(t), 0.05f) << t;
                // Past half the flight time the fall shows.
                EXPECT_EQ(leap->GetApexPassed(), t >= leap->GetFlightTime() * 0.5f) << t;
            }
            local.Step(FATCAT_STEP);
        }
        // Landed on the line he took off from.
        EXPECT_FALSE(leap->IsAirborne());
        EXPECT_FLOAT_EQ(fatCat->GetGroundOffset(), 0.0f);
        EXPECT_FLOAT_EQ(fatCat->GetPosition().GetY(), 0.0f);
        EXPECT_NEAR(std::fabs(fatCat->GetPosition().GetX()), 222.4f, 15.0f);
        EXPECT_TRUE(BrStateTestWorld::Animation(fatCat) == BrNames::FatCat::ANIM_LEAP_LANDING);
        EXPECT_LE(fatCat->GetInvincibleTime(), 0.1f);
        // The landing's end stands him up.
        EXPECT_GT(local.StepUntil(FATCAT_STEP, 10,
                                  [&] { return local.StateOf<BrCharacterStateIdle>(fatCat) != nullptr; }),
                  0)
            << right;
    }
}

// The street moves under him as the world scrolls: the arc moves with it, running along the street at the
// arc's pace every frame, the frame the scroll stops included.
TEST_F(BrFatCatFight, TheArcIsCarriedByTheWorldsScrollAsTheStreetIs)
{
    for (float const dt : {0.1f, 1.0f / 60.0f})
    {
        SCOPED_TRACE("frames of " + std::to_string(dt));
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        BrStateFighter* post = local.AddCharacter("Brute", NoxVector3D(300.0f, 0.0f, 0.0f));
        fatCat->SetHScrollingSpeedCoef(1.0f);
        post->SetHScrollingSpeedCoef(1.0f);
        BrHoldingAIState::Hold(fatCat);
        local.app.StartAutoScroll(300.0f, NoxVector3D(-1.0f, 0.0f, 0.0f));
        local.Enter(fatCat, new FatCatLeap(fatCat), dt);
        FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
        ASSERT_NE(leap, nullptr);
        ASSERT_GT(local.StepUntil(dt, 100, [&] { return leap->IsAirborne(); }), 0);
        float const perFrame = ArcRun(dt, true);
        for (int frame = 0; frame < 100 && leap->IsAirborne(); ++frame)
        {
            if (frame == 3)
                local.app.StopAutoScroll();
            float const before = fatCat->GetPosition().GetX() - post->GetPosition().GetX();
            local.Step(dt);
            if (!leap->IsAirborne())
                break;
            float const run = fatCat->GetPosition().GetX() - post->GetPosition().GetX() - before;
            EXPECT_NEAR(run, perFrame, 0.05f) << "frame " << frame;
        }
    }
}

// However long the frames, the leap comes down on the line it took off from: on the walking band when it
// left from its edge, never as far below it as the last frame's fall reached.
TEST_F(BrFatCatFight, TheLeapLandsOnItsTakeOffLineWhateverTheFrame)
{
    float const line = -37.0f;
    for (float const dt : {0.1f, 1.0f / 60.0f, 0.07f})
    {
        SCOPED_TRACE("frames of " + std::to_string(dt));
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(10.0f, line, 0.0f), 0, 1.0f);
        BrHoldingAIState::Hold(fatCat);
        local.Enter(fatCat, new FatCatLeap(fatCat), dt);
        FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
        ASSERT_NE(leap, nullptr);
        local.StepUntil(dt, 100, [&] { return leap->IsAirborne(); });
        ASSERT_TRUE(leap->IsAirborne());
        int const frames = local.StepUntil(
            dt, 100,
            [&]
            {
                // His feet stay on the line through the flight.
                EXPECT_NEAR(fatCat->GetPosition().GetY() - fatCat->GetGroundOffset(), line, 1e-3f);
                return !leap->IsAirborne();
            });
        ASSERT_GT(frames, 0);
        EXPECT_EQ(fatCat->GetGroundOffset(), 0.0f);
        EXPECT_FLOAT_EQ(fatCat->GetPosition().GetY(), line);
        // Standing up from the landing keeps him there.
        local.StepUntil(dt, 40, [&] { return local.StateOf<BrCharacterStateIdle>(fatCat) != nullptr; });
        EXPECT_FLOAT_EQ(fatCat->GetPosition().GetY(), line);
    }
}

TEST_F(BrFatCatFight, HeroesBelowTheFallTakeOneSecondHitEach)
{
    enum class Hero
    {
        Below,
        Invincible,
        Down,
        OtherLine,
        Passed // under the rising half of the arc only
    };
    struct Case
    {
        Hero hero;
        int hits;
    } const cases[] = {
        {Hero::Below, 1}, {Hero::Invincible, 0}, {Hero::Down, 0}, {Hero::OtherLine, 0}, {Hero::Passed, 0}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        BrStateHero* hero = local.AddPlayer("Brute", NoxVector3D(220.0f, 0.0f, 0.0f));
        BrStateHero* second = local.AddPlayer("Brute", NoxVector3D(200.0f, 5.0f, 0.0f));
        switch (c.hero)
        {
        case Hero::Invincible:
            hero->SetInvincible(100.0f, false);
            break;
        case Hero::Down:
            hero->SetCurrentHitPoints(0);
            break;
        case Hero::OtherLine:
            hero->SetPosition(NoxVector3D(220.0f, 300.0f, 0.0f));
            break;
        case Hero::Passed:
            // Within reach of the first half of the arc only: behind him at his start.
            hero->SetPosition(NoxVector3D(-60.0f, 0.0f, 0.0f));
            break;
        default:
            break;
        }
        BrHoldingAIState::Hold(fatCat);
        local.Enter(fatCat, new FatCatLeap(fatCat), FATCAT_STEP);
        ASSERT_GT(
            local.StepUntil(FATCAT_STEP, 60, [&] { return local.StateOf<FatCatLeap>(fatCat) == nullptr; }),
            0);
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT2), c.hits) << static_cast<int>(c.hero);
        // The other hero under him is hit too, once, however many frames he overlaps him.
        EXPECT_EQ(second->Received(BrNames::MSG_HIT2), 1) << static_cast<int>(c.hero);
    }
}

TEST_F(BrFatCatFight, ABlockingPropStopsTheRunButNotTheFall)
{
    FatCat* fatCat = AddFatCat();
    fatCat->SetCollisionBlock(true);
    BrGameAsset* wall = world.AddBlock(NoxVector3D(150.0f, 0.0f, 0.0f), 40.0f, 400.0f);
    wall->SetCollisionBlock(true);
    FatCatLeap* leap = Leap(fatCat);
    ASSERT_NE(leap, nullptr);
    ASSERT_GT(world.StepUntil(FATCAT_STEP, 60, [&] { return leap->IsBlocked(); }), 0);
    const float held = leap->GetHeldOffset();
    // Stopped with his polygon (60 wide) against the wall's near edge at 130.
    EXPECT_LE(held, 130.0f - 30.0f + 1.0f);
    world.Step(FATCAT_STEP);
    world.Step(FATCAT_STEP);
    EXPECT_FLOAT_EQ(fatCat->GetPosition().GetX(), held);
    // Still rising or falling along the arc.
    EXPECT_NEAR(fatCat->GetGroundOffset(), ArcHeight(leap->GetAirTime()), 0.05f);
}

// Leaps stopped at the edge of a held view come down apart: the second, meeting the edge where the first
// landed, makes at the run's pace for the first place clear of him inward (before, both stood on the edge's
// one spot), and stays within the view.
TEST_F(BrFatCatFight, LeapsStoppedAtAHeldViewsEdgeComeDownApart)
{
    for (float const heading : {1.0f, -1.0f})
    {
        SCOPED_TRACE(heading > 0.0f ? "at the right edge" : "at the left edge");
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        local.app.LockScrolling(true);
        std::vector<FatCat*> fatCats;
        for (float const startX : {520.0f, 540.0f})
        {
            FatCat* fatCat =
                local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(heading * startX, 0.0f, 0.0f), 0, heading);
            BrHoldingAIState::Hold(fatCat);
            local.Enter(fatCat, new FatCatLeap(fatCat), FATCAT_STEP);
            FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
            ASSERT_NE(leap, nullptr);
            float const bound = 640.0f - fatCat->GetWidth() * 0.5f;
            float lastX = fatCat->GetPosition().GetX();
            for (int i = 0; i < 80 && local.StateOf<FatCatLeap>(fatCat) == leap; ++i)
            {
                local.Step(FATCAT_STEP);
                float const x = fatCat->GetPosition().GetX();
                EXPECT_LE(std::fabs(x - lastX), std::fabs(ArcRun(FATCAT_STEP, true)) + 0.05f)
                    << "frame " << i;
                EXPECT_LE(std::fabs(x), bound + 0.01f) << "frame " << i;
                lastX = x;
            }
            ASSERT_NE(local.StateOf<FatCatLeap>(fatCat), leap) << "the leap has ended";
            fatCats.push_back(fatCat);
        }
        float const apart = std::fabs(fatCats[0]->GetPosition().GetX() - fatCats[1]->GetPosition().GetX());
        EXPECT_GE(apart, 39.5f) << fatCats[0]->GetPosition().GetX() << " and "
                                << fatCats[1]->GetPosition().GetX();
    }
}

// His run-up goes on into the leap's wind-up and his steps into its landing: at the edge of a view that does
// not go his way (held, or just still) they stop at the edge, so the leap takes off and ends within the view
// (before, a still view that was not held let him out, 237 units past its edge). A view that follows him lets
// him out.
TEST_F(BrFatCatFight, ARunUpIntoALeapAtTheEdgeOfAViewThatDoesNotFollowStaysWithinIt)
{
    enum class View
    {
        Held,
        Still,
        Follows // scrolls his way at 100 units a second
    };
    struct Case
    {
        char const* name;
        float heading;
        float step; // seconds
        View view;
    } const cases[] = {
        {"held, at the right edge", 1.0f, FATCAT_STEP, View::Held},
        {"held, at the left edge", -1.0f, FATCAT_STEP, View::Held},
        {"held, at the right edge, frames of 1/60 s", 1.0f, 1.0f / 60.0f, View::Held},
        {"still, at the right edge", 1.0f, FATCAT_STEP, View::Still},
        {"still, at the left edge, frames of 1/60 s", -1.0f, 1.0f / 60.0f, View::Still},
        {"a view that follows him", 1.0f, FATCAT_STEP, View::Follows},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        local.app.LockScrolling(c.view == View::Held);
        FatCat* fatCat =
            local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(c.heading * 560.0f, 0.0f, 0.0f), 0, c.heading);
        fatCat->SetHScrollingSpeedCoef(1.0f);
        if (c.view == View::Follows)
            local.app.StartAutoScroll(100.0f, NoxVector3D(-c.heading, 0.0f, 0.0f));
        BrHoldingAIState::Hold(fatCat);
        float const bound = 640.0f - fatCat->GetWidth() * 0.5f;
        // A run-up of 180 units a second towards the edge, kept up all through the leap.
        NoxVector3D const run(c.heading * 180.0f, 0.0f, 0.0f);
        fatCat->SetVelocity(run);
        local.Enter(fatCat, new FatCatLeap(fatCat), c.step);
        FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
        ASSERT_NE(leap, nullptr);
        float farthest = 0.0f;
        for (int i = 0; i < static_cast<int>(8.0f / c.step) && local.StateOf<FatCatLeap>(fatCat) == leap; ++i)
        {
            fatCat->SetVelocity(run);
            local.Step(c.step);
            farthest = std::max(farthest, std::fabs(fatCat->GetPosition().GetX()));
        }
        ASSERT_NE(local.StateOf<FatCatLeap>(fatCat), leap) << "the leap has ended";
        if (c.view == View::Follows)
            EXPECT_GT(farthest, bound + 10.0f);
        else
            EXPECT_LE(farthest, bound + 0.01f);
    }
}

// Fault: a leap cut short in mid-air kept FatCat invincible for 1000 s and drawn in the air.
TEST_F(BrFatCatFight, ALeapCutShortInTheAirEndsTheInvincibilityAndTheHeight)
{
    FatCat* fatCat = AddFatCat();
    FatCatLeap* leap = Leap(fatCat);
    ASSERT_GT(world.StepUntil(FATCAT_STEP, 40,
                              [&] { return leap->IsAirborne() && fatCat->GetGroundOffset() > 100.0f; }),
              0);
    // A script's state, which grants nothing of its own.
    world.Enter(fatCat, new BrCharacterStateIdle(fatCat, 9), FATCAT_STEP);
    EXPECT_LE(fatCat->GetInvincibleTime(), 0.1f);
    EXPECT_FLOAT_EQ(fatCat->GetGroundOffset(), 0.0f);
    EXPECT_FLOAT_EQ(fatCat->GetPosition().GetY(), 0.0f);
}

// Struck in the air (a punch, a jump kick, the last hit points, a taser), he comes down from where the blow
// caught him at a fall's pace, never more in a frame than gravity has brought him to (plus a knock-down's
// launch for the taser's throw), and ends on the line he took off from. Before, the leap's end put him on the
// ground at once, up to 153 units in one frame.
TEST_F(BrFatCatFight, StruckInTheAirHeComesDownAtAFallsPace)
{
    struct Case
    {
        char const* name;
        char const* message;
        int hitPoints; // before the blow
    } const cases[] = {
        {"a punch", BrNames::MSG_HIT1, 500},
        {"a jump kick", BrNames::MSG_HIT_JUMP, 500},
        {"the last hit points", BrNames::MSG_HIT1, 1},
        {"a taser", BrNames::MSG_HIT_TASER, 500},
    };
    float const gravity = 1650.5f;
    float const launch = 600.0f; // a knock-down's throw, units per second
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        BrStateHero* hero = local.AddPlayer("Brute", NoxVector3D(300.0f, 0.0f, 0.0f));
        fatCat->SetCurrentHitPoints(c.hitPoints);
        BrHoldingAIState::Hold(fatCat);
        local.Enter(fatCat, new FatCatLeap(fatCat), FATCAT_STEP);
        FatCatLeap* leap = local.StateOf<FatCatLeap>(fatCat);
        ASSERT_NE(leap, nullptr);
        ASSERT_GT(local.StepUntil(FATCAT_STEP, 40,
                                  [&] { return leap->IsAirborne() && fatCat->GetGroundOffset() > 120.0f; }),
                  0);
        fatCat->SetInvincible(0.0f, false);
        NoxVector3D last = fatCat->GetPosition();
        float const struckAt = fatCat->GetGroundOffset();
        local.Send(hero, fatCat, c.message, FATCAT_STEP);
        EXPECT_LT(fatCat->GetCurrentHitPoints(), c.hitPoints) << "the blow landed";
        float elapsed = FATCAT_STEP;
        for (int frame = 0; frame < 60; ++frame)
        {
            NoxVector3D const now = fatCat->GetPosition();
            float const pace = (launch + gravity * elapsed) * FATCAT_STEP + 0.5f;
            EXPECT_LE(std::fabs(now.GetY() - last.GetY()), pace) << "frame " << frame << " after the blow";
            EXPECT_LE(std::fabs(now.GetX() - last.GetX()), launch * FATCAT_STEP + 0.5f) << "frame " << frame;
            last = now;
            local.Step(FATCAT_STEP);
            elapsed += FATCAT_STEP;
        }
        EXPECT_FLOAT_EQ(fatCat->GetGroundOffset(), 0.0f) << "down in 3 s";
        EXPECT_FLOAT_EQ(fatCat->GetPosition().GetY(), 0.0f) << "on his take-off line";
        EXPECT_GT(struckAt, 120.0f);
    }
}

// Fault: a leap refused or cut short left the AI waiting for a landing that never came.
TEST_F(BrFatCatFight, TheJumpAIMovesOnWhenTheLeapIsRefusedOrCutShort)
{
    for (bool refused : {true, false})
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        BrStateHero* hero = local.AddPlayer("Brute", NoxVector3D(200.0f, 0.0f, 0.0f));
        local.Step(FATCAT_STEP);
        BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatJumpHit(fatCat, hero));
        if (refused)
            // A fall waits at a higher priority in every frame: the leap is never taken.
            for (int i = 0; i < 3; ++i)
            {
                fatCat->GetStateMachine()->ChangeState(new BrCharacterStateIdle(fatCat, 9));
                local.Step(FATCAT_STEP);
            }
        else
        {
            ASSERT_GT(local.StepUntil(FATCAT_STEP, 20,
                                      [&] { return local.StateOf<FatCatLeap>(fatCat) != nullptr; }),
                      0);
            ASSERT_GT(local.StepUntil(FATCAT_STEP, 20,
                                      [&] { return local.StateOf<FatCatLeap>(fatCat)->IsAirborne(); }),
                      0);
            local.Enter(fatCat, new BrCharacterStateIdle(fatCat, 9), FATCAT_STEP);
        }
        auto* jump = BrFakeWorld::AIStateOf<BrAIStateFatCatJumpHit>(fatCat);
        ASSERT_NE(jump, nullptr) << refused;
        EXPECT_TRUE(jump->GetLaunched());
        EXPECT_GT(
            local.StepUntil(FATCAT_STEP, 40,
                            [&] { return BrFakeWorld::AIStateOf<BrAIStateFatCatOrbit>(fatCat) != nullptr; }),
            0)
            << refused;
    }
}

// Fault: FatCat followed a knocked-out hero about for ever.
TEST_F(BrFatCatFight, AKnockedOutTargetSendsHimBackToDeciding)
{
    FatCat* fatCat = AddFatCat();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(900.0f, 0.0f, 0.0f));
    world.Step(FATCAT_STEP);
    BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatJumpHit(fatCat, hero));
    world.Step(FATCAT_STEP);
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateFatCatJumpHit>(fatCat), nullptr);
    hero->SetCurrentLifeCount(0);
    world.Step(FATCAT_STEP, 2);
    EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateFatCatJumpHit>(fatCat), nullptr);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateFatCatDecide>(fatCat), nullptr);
}

TEST_F(BrFatCatFight, DecideLeapsAtOnceTheFirstTimeThenThinksOneToFourSeconds)
{
    FatCat* fatCat = AddFatCat();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(600.0f, 0.0f, 0.0f));
    world.Step(FATCAT_STEP);
    BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatDecide(fatCat));
    auto* jump = BrFakeWorld::PendingAIStateOf<BrAIStateFatCatJumpHit>(fatCat);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetTarget(), hero);
    EXPECT_FALSE(fatCat->GetFirstAttack());

    for (int draw = 0; draw < BrAIStateFatCatDecide::THINK_SECONDS; ++draw)
    {
        BrFakeWorld::EnterAIAfterDraw(fatCat, new BrAIStateFatCatDecide(fatCat),
                                      BrAIStateFatCatDecide::THINK_SECONDS, draw);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateFatCatDecide>(fatCat);
        ASSERT_NE(decide, nullptr);
        EXPECT_FLOAT_EQ(decide->GetThinkingTime(), draw + 1.0f);
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIState>(fatCat), nullptr);
    }
}

TEST_F(BrFatCatFight, WithoutATargetHeroTheThinkingTimeStandsStill)
{
    FatCat* fatCat = AddFatCat();
    world.Step(FATCAT_STEP);
    BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatDecide(fatCat));
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateFatCatDecide>(fatCat);
    ASSERT_NE(decide, nullptr);
    // No hero: his first attack waits for an ordinary decision.
    EXPECT_TRUE(fatCat->GetFirstAttack());
    const float thinking = decide->GetThinkingTime();
    world.Step(FATCAT_STEP, 10);
    EXPECT_FLOAT_EQ(BrFakeWorld::AIStateOf<BrAIStateFatCatDecide>(fatCat)->GetThinkingTime(), thinking);
}

// Fault: a hero who joined after FatCat was made was never kept away from.
TEST_F(BrFatCatFight, AHeroWhoJoinsLaterIsEvadedFromTheNextDecision)
{
    FatCat* fatCat = AddFatCat();
    world.AddPlayer("Brute", NoxVector3D(600.0f, 0.0f, 0.0f));
    EXPECT_EQ(fatCat->GetEvadeBehavior()->GetPursurerCount(), 0u);
    fatCat->SetFirstAttack(false);
    BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatDecide(fatCat));
    EXPECT_EQ(fatCat->GetEvadeBehavior()->GetPursurerCount(), 1u);
    EXPECT_TRUE(Active(fatCat->GetEvadeBehavior()));
}

TEST_F(BrFatCatFight, OrbitPunchesAHeroInReachOnlyAfterHalfASecond)
{
    FatCat* fatCat = AddFatCat();
    world.AddPlayer("Brute", NoxVector3D(150.0f, 0.0f, 0.0f));
    world.Step(FATCAT_STEP);
    BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatOrbit(fatCat));
    // Both kept where they are: only the timing counts.
    fatCat->GetSteeringBehaviors()->RemoveSteeringBehavior(fatCat->GetOrbitBehavior());
    int frames = 0;
    while (BrFakeWorld::PendingAIStateOf<BrAIStateFatCatHit>(fatCat) == nullptr && frames < 40)
    {
        fatCat->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
        fatCat->GetAIStateMachine()->Update(FATCAT_STEP);
        ++frames;
    }
    // 0.5 s of delay counted down in ten frames, the punch asked in the eleventh.
    EXPECT_EQ(frames, 11);
}

TEST_F(BrFatCatFight, OrbitLeapsOnACrowdedOrStillTarget)
{
    enum class Scene
    {
        TwoNear,
        OneNear,
        TwoNearOneBeaten,
        Still,
        TwoNearInAnotherWorld // of the same process, around the same spot
    };
    struct Case
    {
        Scene scene;
        bool leaps;
        int frames;      // of 0.05 s until the leap is asked
        int distant = 0; // enemies far along the street (many: the world orders them by x)
    } const cases[] = {{Scene::TwoNear, true, 0},
                       {Scene::TwoNear, true, 0, 60},
                       {Scene::OneNear, false, 0},
                       {Scene::TwoNearOneBeaten, false, 0},
                       {Scene::Still, true, 41},
                       {Scene::TwoNearInAnotherWorld, false, 0},
                       {Scene::TwoNearInAnotherWorld, false, 0, 60}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.distant);
        BrFakeWorld elsewhere{BrFakeWorld::Cast::FatCatAndIvy};
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        for (int i = 0; i < c.distant; ++i)
            local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(3000.0f + 100.0f * i, 0.0f, 0.0f));
        FatCat* fatCat = local.AddEnemy<BrFatCat>("FatCat", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        BrStateHero* hero = local.AddPlayer("Brute", NoxVector3D(800.0f, 0.0f, 0.0f));
        if (c.scene != Scene::Still)
        {
            const int others = c.scene == Scene::OneNear ? 1 : 2;
            BrFakeWorld& theirs = c.scene == Scene::TwoNearInAnotherWorld ? elsewhere : local;
            for (int i = 0; i < others; ++i)
            {
                auto* other =
                    theirs.AddEnemy<BrFatCat>("FatCat", NoxVector3D(800.0f + 100.0f * i, 50.0f, 0.0f));
                if (c.scene == Scene::TwoNearOneBeaten && i == 1)
                    other->SetCurrentLifeCount(0);
            }
        }
        local.Step(FATCAT_STEP);
        BrFakeWorld::EnterAI(fatCat, new BrAIStateFatCatOrbit(fatCat));
        // The Enter's own update counts as frame 0.
        auto leaping = [&]
        {
            return BrFakeWorld::PendingAIStateOf<BrAIStateFatCatJumpHit>(fatCat) != nullptr ||
                   BrFakeWorld::AIStateOf<BrAIStateFatCatJumpHit>(fatCat) != nullptr;
        };
        int frames = 0;
        bool leaps = leaping();
        for (; frames < 60 && !leaps; ++frames)
        {
            if (c.scene != Scene::Still)
                hero->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
            fatCat->GetAIStateMachine()->Update(FATCAT_STEP);
            leaps = leaping();
        }
        EXPECT_EQ(leaps, c.leaps) << static_cast<int>(c.scene);
        if (c.leaps)
        {
            EXPECT_EQ(frames, c.frames) << static_cast<int>(c.scene);
        }
    }
}

TEST_F(BrFatCatFight, OrbitCirclesAndStopsInDrawnPhasesTurningAfterEachStop)
{
    FatCat* fatCat = AddFatCat();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(800.0f, 0.0f, 0.0f));
    world.Step(FATCAT_STEP);
    BrFakeWorld::EnterAIAfterDraw(fatCat, new BrAIStateFatCatOrbit(fatCat),
                                  BrAIStateFatCatOrbit::ORBIT_SECONDS, 0);
    auto* orbit = BrFakeWorld::AIStateOf<BrAIStateFatCatOrbit>(fatCat);
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->GetOrbitTime(), 0.5f);
    const float direction = fatCat->GetOrbitBehavior()->GetOrbitDirection();
    EXPECT_TRUE(Active(fatCat->GetOrbitBehavior()));
    BrFakeWorld::SeedFor(BrAIStateFatCatOrbit::STOP_SECONDS, 1);
    // The hero keeps moving: no leap on a still target.
    auto frame = [&]
    {
        hero->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
        fatCat->GetAIStateMachine()->Update(FATCAT_STEP);
    };
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_LT(orbit->GetOrbitTime(), 0.0f);
    EXPECT_FLOAT_EQ(orbit->GetStopTime(), 2.0f);
    EXPECT_FALSE(Active(fatCat->GetOrbitBehavior()));
    EXPECT_TRUE(Active(fatCat->GetStopBehavior()));
    for (int i = 0; i < 41; ++i)
        frame();
    EXPECT_GT(orbit->GetOrbitTime(), 0.0f);
    EXPECT_TRUE(Active(fatCat->GetOrbitBehavior()));
    EXPECT_FALSE(Active(fatCat->GetStopBehavior()));
    EXPECT_FLOAT_EQ(fatCat->GetOrbitBehavior()->GetOrbitDirection(), -direction);
}

// Fault: "KO" went out again for every later hit on a knocked-out FatCat.
TEST_F(BrFatCatFight, AKnockOutIsNoticedOnce)
{
    FatCat* fatCat = AddFatCat();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(100.0f, 0.0f, 0.0f));
    hero->SetHitPower(Hit3, 200);
    hero->SetHitPower(Hit4, 200);
    world.Step(FATCAT_STEP);
    for (char const* blow : {BrNames::MSG_HIT3, BrNames::MSG_HIT4, BrNames::MSG_HIT3})
        world.Send(hero, fatCat, blow, FATCAT_STEP);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
}
