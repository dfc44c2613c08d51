#include "../../AI/BrAITestSupport.h"
#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"

#include "BrAIStateIvyAttack.h"
#include "BrAIStateIvyDecide.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrCharacterStateWalk.h"
#include "BrFratBoy.h"
#include "BrIvy.h"
#include "BrIvyNames.h"
#include "BrNames.h"
#include "BrScrollBlocker.h"
#include "BrScrollBlockerDesc.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorEvade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Ivy = BrFakeEnemy<BrIvy>;
using IvyLeap = BrCharacterStateIvyJumpHit;
constexpr float IVY_STEP = 0.05f; // one fixture animation frame

// The flight's own figures: 316.96 units per second along x, 679.73 upward, back on the line at 0.82367 s.
float FlightHeight(float t)
{
    return 679.73f * t - 0.5f * 1650.5f * t * t;
}

class BrIvyFight : public ::testing::Test
{
protected:
    Ivy* AddIvy(NoxVector3D position = NoxVector3D(0.0f, 0.0f, 0.0f), float headingX = 1.0f)
    {
        return world.AddEnemy<BrIvy>("Ivy", position, 0, headingX);
    }
    IvyLeap* Leap(Ivy* ivy)
    {
        BrHoldingAIState::Hold(ivy);
        world.Enter(ivy, new IvyLeap(ivy), IVY_STEP);
        return world.StateOf<IvyLeap>(ivy);
    }

    BrFakeWorld world{BrFakeWorld::Cast::FatCatAndIvy};
};
} // namespace

TEST_F(BrIvyFight, CreateSetsUpHerBehavioursWithNoneSwitchedOn)
{
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(500.0f, 0.0f, 0.0f));
    Ivy* ivy = AddIvy();
    EXPECT_FLOAT_EQ(ivy->GetPuisuitOffsetBehavior()->GetOffset(), 250.0f);
    EXPECT_FLOAT_EQ(ivy->GetEvadeBehavior()->GetFriendlyDistance(), 400.0f);
    ASSERT_EQ(ivy->GetEvadeBehavior()->GetPursurerCount(), 1u);
    EXPECT_EQ(ivy->GetEvadeBehavior()->GetPursurer(0), hero);
    for (NoxSteeringBehavior const* behavior :
         {static_cast<NoxSteeringBehavior const*>(ivy->GetPuisuitOffsetBehavior()),
          static_cast<NoxSteeringBehavior const*>(ivy->GetEvadeBehavior()),
          static_cast<NoxSteeringBehavior const*>(ivy->GetArriveBehavior())})
        EXPECT_EQ(behavior->GetSteeringBehaviors(), nullptr);
}

TEST_F(BrIvyFight, TheLeapFollowsItsParabolaAndLandsOnTheLine)
{
    for (float heading : {1.0f, -1.0f, 0.0f})
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(0.0f, 0.0f, 0.0f), 0, heading);
        BrHoldingAIState::Hold(ivy);
        local.Enter(ivy, new IvyLeap(ivy), IVY_STEP);
        IvyLeap* leap = local.StateOf<IvyLeap>(ivy);
        ASSERT_NE(leap, nullptr);
        const bool right = heading > 0.0f; // a heading of 0 leaps left
        EXPECT_FLOAT_EQ(ivy->GetLastHitDirection().GetX(), right ? 1.0f : -1.0f) << heading;
        EXPECT_EQ(ivy->Played(BrNames::Ivy::SOUND_ATTACK), 1);
        ASSERT_GT(local.StepUntil(IVY_STEP, 20, [&] { return leap->IsAirborne(); }), 0);
        bool landingShown = false;
        for (int i = 0; i < 20 && local.StateOf<IvyLeap>(ivy) == leap && leap->IsAirborne(); ++i)
        {
            const float t = leap->GetAirTime();
            // The take-off is made after the state's update of its frame: the arc shows from the next.
            if (ivy->GetGroundOffset() != 0.0f)
            {
                EXPECT_NEAR(ivy->GetGroundOffset(), FlightHeight(t), 0.05f) << t;
                EXPECT_NEAR(ivy->GetPosition().GetX(), (right ? 316.96f : -316.96f) * t, 0.05f) << t;
                EXPECT_NEAR(ivy->GetPosition().GetY(), FlightHeight(t), 0.05f) << t;
            }
            landingShown =
                landingShown || BrStateTestWorld::Animation(ivy) == BrNames::Ivy::ANIM_LEAP_LANDING;
            local.Step(IVY_STEP);
        }
        EXPECT_TRUE(landingShown || BrStateTestWorld::Animation(ivy) == BrNames::Ivy::ANIM_LEAP_LANDING);
        EXPECT_FLOAT_EQ(ivy->GetGroundOffset(), 0.0f);
        EXPECT_FLOAT_EQ(ivy->GetPosition().GetY(), 0.0f);
        EXPECT_NEAR(std::fabs(ivy->GetPosition().GetX()), 261.07f, 20.0f);
        // Walking on with a heading, standing without one.
        local.Step(IVY_STEP);
        if (heading == 0.0f)
        {
            EXPECT_NE(local.StateOf<BrCharacterStateIdle>(ivy), nullptr);
        }
        else
        {
            EXPECT_NE(local.StateOf<BrCharacterStateWalk>(ivy), nullptr) << heading;
        }
    }
}

// A view that does not go her way shows no more of the street there: a leap from inside it that would come
// down past its edge stops its run at the edge, at the run's pace, and lands there. So for a view held
// (before, she came down 120 units past the edge and the street's end wall put her back at once), one just
// still (before, she came down past its edge) and an arena's, whose walls (scroll blockers on screen) keep
// the view from going their way while nobody scrolls it (before, she came down past them). A view that
// scrolls her way, or a leap from outside it, keeps the whole run; a wall on the other side of a view that
// scrolls her way holds nothing.
TEST_F(BrIvyFight, ALeapFromInsideAViewThatDoesNotGoHerWayEndsInsideIt)
{
    struct Case
    {
        char const* name;
        float startX;
        float heading;
        bool held;
        float scroll;     // units a second the view goes her way; 0 still
        char const* wall; // a scroll blocker's type, at the view's edge on its side; none when null
        bool staysIn;     // lands within the view
    } const cases[] = {
        {"held, leaping right", 500.0f, 1.0f, true, 0.0f, nullptr, true},
        {"held, leaping left", -500.0f, -1.0f, true, 0.0f, nullptr, true},
        {"still, leaping right", 500.0f, 1.0f, false, 0.0f, nullptr, true},
        {"still, leaping left", -500.0f, -1.0f, false, 0.0f, nullptr, true},
        {"scrolling her way, leaping right", 500.0f, 1.0f, false, 100.0f, nullptr, false},
        {"held, leaping in from outside", 800.0f, -1.0f, true, 0.0f, nullptr, true},
        {"held, leaping out from inside the view, past her bound", 639.5f, 1.0f, true, 0.0f, nullptr, true},
        {"an arena's right wall, leaping right", 500.0f, 1.0f, false, 0.0f, "RightScrollBlocker", true},
        {"an arena's left wall, leaping left", -500.0f, -1.0f, false, 0.0f, "LeftScrollBlocker", true},
        {"only a left wall, scrolling her way, leaping right", 500.0f, 1.0f, false, 100.0f,
         "LeftScrollBlocker", false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        local.app.LockScrolling(c.held);
        if (c.wall != nullptr)
        {
            // Where an arena's walls stand: just past the view's edge, their square reaching into it.
            BrScrollBlockerDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = c.wall;
            desc.m_Position =
                NoxVector3D(std::string(c.wall) == "RightScrollBlocker" ? 660.0f : -660.0f, 0.0f, 0.0f);
            auto* wall =
                local.app.GetGameAssetManager()->CreateGameAsset<BrScrollBlocker, BrScrollBlockerDesc>(&desc);
            local.app.AddWorldChild(wall);
            ASSERT_TRUE(wall->IsOnScreen());
        }
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(c.startX, 0.0f, 0.0f), 0, c.heading);
        ivy->SetHScrollingSpeedCoef(1.0f);
        if (c.scroll > 0.0f)
            local.app.StartAutoScroll(c.scroll, NoxVector3D(-c.heading, 0.0f, 0.0f));
        BrHoldingAIState::Hold(ivy);
        local.Enter(ivy, new IvyLeap(ivy), IVY_STEP);
        IvyLeap* leap = local.StateOf<IvyLeap>(ivy);
        ASSERT_NE(leap, nullptr);
        ASSERT_GT(local.StepUntil(IVY_STEP, 20, [&] { return leap->IsAirborne(); }), 0);
        float const bound = 640.0f - ivy->GetWidth() * 0.5f;
        float lastX = ivy->GetPosition().GetX();
        for (int i = 0; i < 30 && local.StateOf<IvyLeap>(ivy) == leap; ++i)
        {
            local.Step(IVY_STEP);
            float const x = ivy->GetPosition().GetX();
            EXPECT_LE(std::fabs(x - lastX), 316.96f * IVY_STEP + 0.05f) << "frame " << i;
            if (c.staysIn && std::fabs(c.startX) < bound)
            {
                EXPECT_LE(std::fabs(x), bound + 0.01f) << "frame " << i;
            }
            lastX = x;
        }
        EXPECT_FLOAT_EQ(ivy->GetGroundOffset(), 0.0f);
        EXPECT_EQ(std::fabs(ivy->GetPosition().GetX()) <= bound + 0.01f, c.staysIn)
            << ivy->GetPosition().GetX();
    }
}

TEST_F(BrIvyFight, TheStrikingFrameHitsEachHeroInFrontOnce)
{
    enum class Hero
    {
        InFront,
        Behind,
        Invincible,
        Down,
        OtherLine,
        Far
    };
    struct Case
    {
        Hero hero;
        int hits;
    } const cases[] = {{Hero::InFront, 1}, {Hero::Behind, 0},    {Hero::Invincible, 0},
                       {Hero::Down, 0},    {Hero::OtherLine, 0}, {Hero::Far, 0}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(0.0f, 0.0f, 0.0f), 0, 1.0f);
        // The striking frame shows from the end of the take-off (0.2 s into the arc), 63 along and 103 up.
        NoxVector3D at(120.0f, 0.0f, 0.0f);
        if (c.hero == Hero::Behind)
            at = NoxVector3D(20.0f, 0.0f, 0.0f);
        else if (c.hero == Hero::OtherLine)
            at = NoxVector3D(120.0f, 300.0f, 0.0f);
        else if (c.hero == Hero::Far)
            at = NoxVector3D(300.0f, 0.0f, 0.0f);
        BrStateHero* hero = local.AddPlayer("Brute", at);
        if (c.hero == Hero::Invincible)
            hero->SetInvincible(100.0f, false);
        if (c.hero == Hero::Down)
            hero->SetCurrentHitPoints(0);
        BrHoldingAIState::Hold(ivy);
        local.Enter(ivy, new IvyLeap(ivy), IVY_STEP);
        IvyLeap* leap = local.StateOf<IvyLeap>(ivy);
        ASSERT_GT(local.StepUntil(IVY_STEP, 40, [&] { return !leap->GetStrikePending(); }), 0)
            << static_cast<int>(c.hero);
        local.Step(IVY_STEP, 10);
        EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), c.hits) << static_cast<int>(c.hero);
    }
}

// Fault: a hit in mid-jump left Ivy drawn in the air for the states that followed. Caught in the air, she is
// knocked down from there and comes down on her take-off line.
TEST_F(BrIvyFight, AHitInMidJumpBringsHerDownOnTheLine)
{
    Ivy* ivy = AddIvy(NoxVector3D(0.0f, -100.0f, 0.0f));
    IvyLeap* leap = Leap(ivy);
    ASSERT_GT(
        world.StepUntil(IVY_STEP, 30, [&] { return leap->IsAirborne() && ivy->GetGroundOffset() > 50.0f; }),
        0);
    world.Enter(ivy, new BrCharacterStateInPain(ivy, 4), IVY_STEP);
    ASSERT_NE(world.StateOf<BrCharacterStateInPain>(ivy), nullptr);
    world.Step(IVY_STEP);
    BrCharacterStateFall* fall = world.StateOf<BrCharacterStateFall>(ivy);
    ASSERT_NE(fall, nullptr);
    ASSERT_GT(world.StepUntil(IVY_STEP, 30, [&] { return fall->GetIsOnGround(); }), 0);
    EXPECT_FLOAT_EQ(ivy->GetGroundOffset(), 0.0f);
    EXPECT_FLOAT_EQ(ivy->GetPosition().GetY(), -100.0f);
    // Up again where she landed.
    ASSERT_GT(
        world.StepUntil(IVY_STEP, 60, [&] { return world.StateOf<BrCharacterStateFall>(ivy) == nullptr; }),
        0);
    EXPECT_FLOAT_EQ(ivy->GetPosition().GetY(), -100.0f);
}

TEST_F(BrIvyFight, DecideThinksFromADrawAndAttacksWhenFewFratBoysFight)
{
    // Think times of 0.1 to 3.5 s by tenths.
    for (int draw : {0, 17, 34})
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(0.0f, 0.0f, 0.0f));
        local.AddPlayer("Brute", NoxVector3D(900.0f, 0.0f, 0.0f));
        local.Step(IVY_STEP);
        BrFakeWorld::EnterAIAfterDraw(ivy, new BrAIStateIvyDecide(ivy), BrAIStateIvyDecide::THINK_TENTHS,
                                      draw);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateIvyDecide>(ivy);
        ASSERT_NE(decide, nullptr);
        EXPECT_NEAR(decide->GetThinkingTime(), 0.1f + draw / 10.0f, 1e-5f);
        EXPECT_NE(ivy->GetEvadeBehavior()->GetSteeringBehaviors(), nullptr);
    }
    struct Case
    {
        int standing, beaten;
        bool attacks;
    } const cases[] = {{2, 0, true}, {3, 0, false}, {3, 1, true}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(0.0f, 0.0f, 0.0f));
        local.AddPlayer("Brute", NoxVector3D(900.0f, 0.0f, 0.0f));
        for (int i = 0; i < c.standing; ++i)
        {
            auto* fratBoy = local.AddEnemy<BrFratBoy>("FratBoy", NoxVector3D(-900.0f, 100.0f * i, 0.0f));
            if (i < c.beaten)
                fratBoy->SetCurrentLifeCount(0);
        }
        local.Step(IVY_STEP);
        BrFakeWorld::EnterAI(ivy, new BrAIStateIvyDecide(ivy));
        BrFakeWorld::AIStateOf<BrAIStateIvyDecide>(ivy)->EndThinkingTime();
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateIvyAttack>(ivy) != nullptr, c.attacks) << c.standing;
        if (!c.attacks)
        {
            EXPECT_GT(BrFakeWorld::AIStateOf<BrAIStateIvyDecide>(ivy)->GetThinkingTime(), 0.0f);
        }
    }
}

TEST_F(BrIvyFight, DecideAttacksATargetWhoComesCloseOnHerLineAfterASecond)
{
    Ivy* ivy = AddIvy();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(300.0f, 0.0f, 0.0f));
    world.Step(IVY_STEP);
    BrFakeWorld::EnterAIAfterDraw(ivy, new BrAIStateIvyDecide(ivy), BrAIStateIvyDecide::THINK_TENTHS, 34);
    int frames = 0;
    while (BrFakeWorld::PendingAIStateOf<BrAIStateIvyAttack>(ivy) == nullptr && frames < 40)
    {
        ivy->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
        hero->SetPosition(NoxVector3D(300.0f, 0.0f, 0.0f));
        ivy->GetAIStateMachine()->Update(IVY_STEP);
        ++frames;
    }
    EXPECT_EQ(frames, 21);
}

// Evading a hero near the edge of a view held still, she walks no farther than her bound (before, she walked
// on past it, and the first level's boss fight put her back inside every frame: a figure twitching at the
// edge) and turns to the attack; a view that scrolls on lets her go. At the play's frames and at sixty a
// second.
TEST_F(BrIvyFight, EvadingSheKeepsWithinAHeldViewAndTurnsOnTheHero)
{
    struct Case
    {
        char const* name;
        float side; // the edge she is near: 1 right, -1 left
        bool held;
        float step; // seconds a frame
    } const cases[] = {
        {"held, the left edge", -1.0f, true, 0.1f},
        {"held, the right edge", 1.0f, true, 0.1f},
        {"held, the left edge, sixty frames a second", -1.0f, true, 1.0f / 60.0f},
        {"scrolling on, the left edge", -1.0f, false, 0.1f},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::FatCatAndIvy};
        local.app.LockScrolling(c.held);
        Ivy* ivy = local.AddEnemy<BrIvy>("Ivy", NoxVector3D(c.side * 560.0f, 0.0f, 0.0f), 0, -c.side);
        // Within her evade distance, off her depth line.
        local.AddPlayer("Brute", NoxVector3D(c.side * 300.0f, 150.0f, 0.0f), c.side);
        local.Step(c.step);
        BrFakeWorld::EnterAIAfterDraw(ivy, new BrAIStateIvyDecide(ivy), BrAIStateIvyDecide::THINK_TENTHS, 34);
        float farthest = 0.0f; // past her bound
        bool attacks = false;
        for (int i = 0; i < static_cast<int>(2.0f / c.step); ++i)
        {
            local.Step(c.step);
            farthest =
                std::max(farthest, c.side * ivy->GetPosition().GetX() - (640.0f - ivy->GetWidth() * 0.5f));
            attacks = attacks || BrFakeWorld::AIStateOf<BrAIStateIvyAttack>(ivy) != nullptr;
        }
        if (c.held)
        {
            EXPECT_LE(farthest, 0.01f);
            EXPECT_TRUE(attacks);
        }
        else
        {
            EXPECT_GT(farthest, 20.0f);
        }
    }
}

TEST_F(BrIvyFight, AttackLaunchesWithinReachThenRetreatsAndDecides)
{
    Ivy* ivy = AddIvy(NoxVector3D(0.0f, 0.0f, 0.0f), -1.0f);
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(250.0f, 0.0f, 0.0f));
    world.Step(IVY_STEP);
    BrFakeWorld::EnterAI(ivy, new BrAIStateIvyAttack(ivy, hero));
    ASSERT_GT(world.StepUntil(IVY_STEP, 10, [&] { return world.StateOf<IvyLeap>(ivy) != nullptr; }), 0);
    EXPECT_TRUE(BrFakeWorld::AIStateOf<BrAIStateIvyAttack>(ivy)->GetLaunched());
    EXPECT_FLOAT_EQ(ivy->GetDirection().GetX(), 1.0f);
    ASSERT_GT(world.StepUntil(IVY_STEP, 40, [&] { return world.StateOf<IvyLeap>(ivy) == nullptr; }), 0);
    // 0.4 s later she heads for a point 300 back on the side she jumped from.
    ASSERT_GT(world.StepUntil(IVY_STEP, 20,
                              [&] { return ivy->GetArriveBehavior()->GetSteeringBehaviors() != nullptr; }),
              0);
    const NoxVector3D point = ivy->GetArriveBehavior()->GetTarget();
    EXPECT_NEAR(point.GetX(), hero->GetPosition().GetX() - 300.0f, 1.0f);
    EXPECT_GE(point.GetY() - hero->GetPosition().GetY(), -50.0f);
    EXPECT_LT(point.GetY() - hero->GetPosition().GetY(), 50.0f);
    EXPECT_GT(world.StepUntil(IVY_STEP, 30,
                              [&] { return BrFakeWorld::AIStateOf<BrAIStateIvyDecide>(ivy) != nullptr; }),
              0);
}

TEST_F(BrIvyFight, AnApproachThatTakesTooLongEndsInDeciding)
{
    Ivy* ivy = AddIvy();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(250.0f, 400.0f, 0.0f)); // never on her line
    world.Step(IVY_STEP);
    BrFakeWorld::EnterAI(ivy, new BrAIStateIvyAttack(ivy, hero));
    int frames = 0;
    while (BrFakeWorld::PendingAIStateOf<BrAIStateIvyDecide>(ivy) == nullptr && frames < 200)
    {
        ivy->GetAIStateMachine()->Update(0.125f);
        ++frames;
    }
    EXPECT_EQ(frames, 56);
}

// Fault: a hero who joined after Ivy was made was never kept away from.
TEST_F(BrIvyFight, AHeroWhoJoinsLaterIsEvadedFromTheNextDecision)
{
    Ivy* ivy = AddIvy();
    world.AddPlayer("Brute", NoxVector3D(600.0f, 0.0f, 0.0f));
    EXPECT_EQ(ivy->GetEvadeBehavior()->GetPursurerCount(), 0u);
    BrFakeWorld::EnterAI(ivy, new BrAIStateIvyDecide(ivy));
    EXPECT_EQ(ivy->GetEvadeBehavior()->GetPursurerCount(), 1u);
}

// Fault: a collaborative knock-out in a one-player game sent "KO" to nobody; later hits scored again.
TEST_F(BrIvyFight, AKnockOutIsNoticedOnceAndOnlyByHeroesInTheGame)
{
    Ivy* ivy = AddIvy();
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(100.0f, 0.0f, 0.0f));
    hero->SetHitPower(HitSpecialCollab, 200);
    hero->SetHitPower(Hit3, 200);
    world.Step(IVY_STEP);
    world.Send(hero, ivy, BrNames::MSG_HIT_SPECIAL_COLLAB, IVY_STEP);
    world.Send(hero, ivy, BrNames::MSG_HIT3, IVY_STEP);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
}
