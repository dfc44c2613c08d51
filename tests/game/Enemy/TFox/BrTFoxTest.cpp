/*
 * Checks the TFox, an enemy who alternates between thinking, strolling and drinking, and who
 * attacks, dodges or looks up at a falling chandelier when the moment calls for it. A gauge that
 * runs down with time, attacks and dodges decides when he must drink, and chandeliers mark where
 * he goes to do it. The tests put an AI state in place, step the world and read which state is
 * current, or read the pending state right after a call, before an update takes it. Most timing
 * tests run with 0.1 s and 1/60 s steps to show that the results do not hang on the frame rate.
 */
#include "BrTFox.h"
#include "../../World/BrFakeWorld.h"
#include "../BrHoldingAIState.h"
#include "BrAIStateIdle.h"
#include "BrAIStateTFoxAttack.h"
#include "BrAIStateTFoxDecide.h"
#include "BrAIStateTFoxDodge.h"
#include "BrAIStateTFoxDrink.h"
#include "BrAIStateTFoxLookFall.h"
#include "BrAIStateTFoxWonder.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrCharacterStateTFoxDrink.h"
#include "BrCharacterStateTFoxLookFall.h"
#include "BrCharacterStateTFoxWalk.h"
#include "BrObstacle.h"
#include "BrScriptTrigger0302Lustre.h"
#include "NoxSteeringBehaviorArrive.h"

#include <gtest/gtest.h>

namespace
{
// A chandelier set piece placed in the world (a trigger has no ground polygon of its own).
BrScriptTrigger0302Lustre* AddSetPiece(BrStateTestWorld& world, NoxVector3D const& position)
{
    BrScriptTrigger0302LustreDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = position;
    auto* trigger = world.app.GetGameAssetManager()
                        ->CreateGameAsset<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(&desc);
    world.app.AddWorldChild(trigger);
    return trigger;
}

// Gives each test its own world and the helpers for placing the TFox and chandeliers. Tests that
// loop over cases use a local world instead, so the cases stay apart.
class BrTFoxFixture : public ::testing::Test
{
protected:
    BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};

    BrTFox* AddFox(NoxVector3D const& position) { return world.AddEnemy<BrTFox>("TFox", position); }

    // Hands the message straight to the TFox without stepping the world. He has dealt with it when
    // this returns, so a test can look at the states he requested before the next update takes
    // them.
    void Send(NoxGameAsset* sender, BrTFox* fox, char const* name)
    {
        NoxMessage message(sender, fox, NoxUnicode(name), nullptr, 0);
        fox->HandleMessage(&message);
    }

    // A chandelier hanging at the position, with its set piece.
    BrScriptTrigger0302Lustre* AddChandelier(NoxVector3D const& position)
    {
        auto* lustre = world.AddBlock<BrObstacle>(position, 40, 20);
        lustre->SetGroundOffset(250.0f); // hanging over the street
        // The set piece sits 200 away from its chandelier in y, so a test can tell which of the
        // two positions the TFox goes by: he drinks under the chandelier, not at the set piece.
        auto* trigger = AddSetPiece(world, position + NoxVector3D(0, 200, 0));
        trigger->SetLustre(lustre);
        return trigger;
    }

    // A set piece without a crank counts as fallen from its first active update.
    static void Drop(BrScriptTrigger0302Lustre* trigger)
    {
        // The set piece has to be active before the update, or that update would not count. A time
        // of 0 is enough, since there is no crank to wait for.
        trigger->SetIsActive(true);
        trigger->Update(0.0f);
    }
};
} // namespace

TEST_F(BrTFoxFixture, CreateFillsTheGaugeAndStartsIdle)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    EXPECT_FLOAT_EQ(fox->GetMustDrinkGauge(), 40.0f);
    EXPECT_FALSE(fox->IsGrabbable());
    // The world has not been stepped yet, so the idle state is still pending and not current.
    EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(fox), nullptr);
    // A TFox made without its own record still starts with a defined gauge and its behaviours.
    auto* bare = world.AddCharacter<BrTFox>("TFox", NoxVector3D(300, 0, 0));
    EXPECT_FLOAT_EQ(bare->GetMustDrinkGauge(), 40.0f);
    EXPECT_NE(bare->GetArriveBehavior(), nullptr);
    EXPECT_NE(bare->GetPursuitOffsetBehavior(), nullptr);
}

TEST_F(BrTFoxFixture, GaugeRunsDownAndIsChargedByAttacksAndDodges)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    // With the AI off no attack or dodge can charge the gauge, which leaves the passing of time:
    // ten steps of 0.1 s take 1, from 40 to 39.
    fox->SetIsAIActive(false);
    world.Step(BrFakeWorld::STEP, 10);
    EXPECT_NEAR(fox->GetMustDrinkGauge(), 39.0f, 1e-3f);
    fox->ResetMustDrink();
    fox->ReduceMustDrink(40.0f);
    EXPECT_TRUE(fox->GetMustDrink()); // exactly 0
    // The first step takes the gauge from 0 to -0.1, and the next two leave it there because time
    // no longer lowers a gauge that is below 0. Three full steps would have given -0.3.
    world.Step(BrFakeWorld::STEP, 3);
    // It stops just under 0.
    EXPECT_NEAR(fox->GetMustDrinkGauge(), -0.1f, 1e-3f);
    fox->ResetMustDrink();
    // 40 - 35 leaves 5, and starting an attack costs 20, giving -15. Such a charge may go well
    // below 0, unlike the loss by time. A dodge costs 8, hence the 32 further down.
    fox->ReduceMustDrink(35.0f);
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxAttack(fox));
    EXPECT_NEAR(fox->GetMustDrinkGauge(), -15.0f, 1e-3f);
    fox->ResetMustDrink();
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxDodge(fox, 10));
    EXPECT_NEAR(fox->GetMustDrinkGauge(), 32.0f, 1e-3f);
}

// Thinking times 1.0 + (draw mod 30) / 10 s, then a stroll, or a drink when the gauge is out.
TEST_F(BrTFoxFixture, DecideTableOfThinkingTimesAndChoices)
{
    struct Case
    {
        int draw;
        bool thirsty;
        float dt;
    };
    for (Case c : {Case{0, false, 0.1f}, Case{29, false, 0.1f}, Case{12, true, BrFakeWorld::FRAME60},
                   Case{5, false, BrFakeWorld::FRAME60}})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        // The hero stands 200 off the TFox's line, so no attack cuts the thinking short.
        local.AddPlayer("Razad", NoxVector3D(500, 200, 0));
        BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
        local.Step(c.dt);
        // The draw is arranged to give the wanted value modulo 30, which makes the thinking time
        // known: 0 gives 1.0 s, 12 gives 2.2 s and 29 gives 3.9 s.
        BrFakeWorld::EnterAIAfterDraw(fox, new BrAIStateTFoxDecide(fox), 30, c.draw);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox);
        ASSERT_NE(decide, nullptr);
        const float thinking = 1.0f + c.draw / 10.0f;
        EXPECT_NEAR(decide->GetThinkingTime(), thinking, 1e-5f);
        // The gauge is emptied after the thinking has begun, so the choice between drink and
        // stroll must be made at its end, from the gauge as it is then.
        if (c.thirsty)
            fox->ReduceMustDrink(100.0f);
        const int frames = local.StepUntil(
            c.dt, 1000, [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) == nullptr; });
        ASSERT_GT(frames, 0);
        // The change may come from no later than the thinking time itself up to two updates after
        // it. For a draw of 0 and steps of 0.1 s that is 1.0 to 1.2 s.
        EXPECT_NEAR(frames * c.dt, thinking + c.dt, c.dt + 1e-4f) << c.draw;
        if (c.thirsty)
            EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxDrink>(fox), nullptr);
        else
            EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxWonder>(fox), nullptr);
    }
}

TEST_F(BrTFoxFixture, PlayerInReachOnHisLineIsAttackedAndStruck)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(140, 0, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    // Ten steps make 1 s, no more than the shortest thinking time, so the attack cannot be the
    // outcome of a thought played to its end.
    const int frames = world.StepUntil(
        BrFakeWorld::STEP, 10, [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxAttack>(fox) != nullptr; });
    ASSERT_GT(frames, 0);
    world.StepUntil(BrFakeWorld::STEP, 50,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr; });
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox), nullptr);
    // The blow reaches the hero at his next updates.
    world.Step(BrFakeWorld::STEP, 2);
    EXPECT_GE(hero->Received("Hit1"), 1);
}

// At x 100 the hero is nearer than the one at 140 who is struck in the test above, so the 60 units
// in y are what must prevent the attack.
TEST_F(BrTFoxFixture, PlayerOnAnotherLineIsNotAttacked)
{
    world.AddPlayer("Razad", NoxVector3D(100, 60, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP, 10);
    // The attack is also tried by hand, so the test does not depend on whether the TFox happened
    // to try. Both the pending and the current state are checked, as a request made now would
    // still be waiting.
    fox->TryAttack();
    EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateTFoxAttack>(fox), nullptr);
    EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateTFoxAttack>(fox), nullptr);
}

TEST_F(BrTFoxFixture, AttackWithoutAHeroTargetGoesBackToDeciding)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    // Entering the state is enough to notice that nobody is there: the way back to deciding is
    // already requested before any update runs.
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxAttack(fox));
    EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateTFoxDecide>(fox), nullptr);
}

// What each message does to him.
TEST_F(BrTFoxFixture, MessageTable)
{
    // Plain punches do nothing, jump hits and soft specials make him dodge, and Zerido's hard
    // special hurts, here 10 - 4 = 6. That special knocks him down and resets his AI even at power
    // 0. A falling chandelier takes all his points while he stands and none when he is already
    // down. With the damage switch off the hits listed have no effect, not even a dodge.
    struct Case
    {
        char const* message;
        int power;     // the hero's power of every hit
        bool falling;  // already down
        bool damage;   // the damage switch
        int hitPoints; // after
        bool fall;     // a fall requested
        bool dodge;    // a dodge requested
        bool reset;    // the AI reset to idle
    };
    // Toughness 0 (fixture), 10 hit points.
    const Case cases[] = {
        {"Hit1", 5, false, true, 10, false, false, false},
        {"Hit4", 5, false, true, 10, false, false, false},
        {"HitJump", 5, false, true, 10, false, true, false},
        {"HitJump", 5, false, false, 10, false, false, false},
        {"HitSpecialSoft", 5, false, true, 10, false, true, false},
        {"HitZeridoSpecialHard", 4, false, true, 6, true, false, true},
        {"HitZeridoSpecialHard", 0, false, true, 10, true, false, true},
        {"HitZeridoSpecialHard", 4, true, true, 6, false, false, true},
        {"HitZeridoSpecialHard", 4, false, false, 10, false, false, false},
        {"HitObstacleFall", 0, false, true, 0, true, false, true},
        {"HitObstacleFall", 0, true, true, 10, false, false, true},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        // A chandelier in the scene: the other heroes' hard specials are dodged as the rule says.
        auto* lustre = local.AddBlock<BrObstacle>(NoxVector3D(300, 300, 0), 10, 10);
        AddSetPiece(local, NoxVector3D(300, 500, 0))->SetLustre(lustre);
        BrStateHero* hero = local.AddPlayer("Zerido", NoxVector3D(100, 0, 0));
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), c.power);
        BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
        local.Step(BrFakeWorld::STEP);
        // Any AI change left over from the start is dealt with first, so that what is pending
        // later comes from the message. This is done once more after the fall state has been
        // entered.
        BrFakeWorld::FlushAI(fox);
        if (c.falling)
        {
            local.Enter(fox, new BrCharacterStateFall(fox, false, false), 0.0f);
            fox->SetInvincible(0.0f, false); // the fall's own protection is not what is tested here
        }
        BrFakeWorld::FlushAI(fox);
        local.app.SetDamageActif(c.damage);
        // The points are set after the whole setup, so the expected values can all be counted from
        // 10.
        fox->SetCurrentHitPoints(10);
        // The fourth letter is O in HitObstacleFall and in no other message of the table. That
        // blow comes from a thing and not from the hero, so it is sent without a sender.
        Send(c.message[3] == 'O' ? nullptr : hero, fox, c.message);
        // The state is read without a step, because an update would take the request and leave
        // nothing pending to look at.
        auto* pending = fox->GetStateMachine()->GetPendingState();
        EXPECT_EQ(fox->GetCurrentHitPoints(), c.hitPoints) << c.message << " " << c.power;
        EXPECT_EQ(dynamic_cast<BrCharacterStateFall*>(pending) != nullptr, c.fall)
            << c.message << " " << c.power;
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateTFoxDodge>(fox) != nullptr, c.dodge) << c.message;
        auto* idle = BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(fox);
        // The priority of 10 tells the idle state of a reset from an ordinary one. The null check
        // comes first, since most rows have no idle state pending.
        EXPECT_EQ(idle != nullptr && idle->GetPriority() == 10, c.reset) << c.message << " " << c.power;
    }
}

// A power of 30 against 20 points beats him with the first hit. The second arrives before any
// update, while he is already beaten, and must not report another knock-out.
TEST_F(BrTFoxFixture, KnockOutBySpecialTellsTheAttackerOnce)
{
    BrStateHero* hero = world.AddPlayer("Zerido", NoxVector3D(100, 0, 0));
    hero->SetHitPower(HitSpecialHard, 30);
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    fox->SetCurrentHitPoints(20);
    Send(hero, fox, "HitZeridoSpecialHard");
    Send(hero, fox, "HitZeridoSpecialHard");
    // The attacker gets his message through the world's updates, so two steps pass before the
    // count is read.
    world.Step(BrFakeWorld::STEP, 2);
    EXPECT_EQ(hero->Received("KO"), 1);
}

// Without chandeliers and without Zerido, the other heroes' hard specials hurt him, so he can be beaten;
// with either, they are dodged as before.
TEST_F(BrTFoxFixture, BeatableWithoutZeridoWhenNoChandelierIsInTheScene)
{
    // The second hero matters by who he is, not by being there: with Dozi the special still hurts,
    // with Zerido it is dodged.
    struct Case
    {
        bool chandelier;
        char const* partner; // second hero, or none
        bool hurt;
    };
    for (Case c : {Case{false, nullptr, true}, Case{false, "Dozi", true}, Case{true, nullptr, false},
                   Case{false, "Zerido", false}})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        if (c.chandelier)
        {
            auto* lustre = local.AddBlock<BrObstacle>(NoxVector3D(300, 300, 0), 10, 10);
            AddSetPiece(local, NoxVector3D(300, 500, 0))->SetLustre(lustre);
        }
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(100, 0, 0));
        hero->SetHitPower(HitSpecialHard, 8);
        if (c.partner != nullptr)
            local.AddPlayer(c.partner, NoxVector3D(-300, 0, 0));
        BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
        local.Step(BrFakeWorld::STEP);
        fox->SetCurrentHitPoints(10);
        // A hit that gets through takes 8 and leaves 2 points. The two checks below also show that
        // being hurt and dodging exclude each other.
        Send(hero, fox, "HitRazadSpecialHard");
        EXPECT_EQ(fox->GetCurrentHitPoints() < 10, c.hurt)
            << c.chandelier << " " << (c.partner ? c.partner : "-");
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateTFoxDodge>(fox) != nullptr, !c.hurt);
    }
}

// The dodge lasts at least 1 s and ends at the first end of a swaying cycle after that; a second threat
// pushes the end back; 0.1 s and 1/60 s steps alike.
TEST_F(BrTFoxFixture, DodgeTimeline)
{
    for (float dt : {BrFakeWorld::STEP, BrFakeWorld::FRAME60})
        for (bool renewed : {false, true})
        {
            BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
            BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
            local.Step(dt);
            fox->Dodge();
            float elapsed = 0.0f;
            // Kept apart from elapsed, which also holds the updates before the dodge state was
            // entered and those after it was left.
            float dodging = 0.0f; // time in the dodge character state
            bool renewedOnce = false;
            int frames =
                local.StepUntil(dt, 1000,
                                [&]
                                {
                                    elapsed += dt;
                                    if (BrStateTestWorld::StateOf<BrCharacterStateTFoxDodge>(fox) != nullptr)
                                        dodging += dt;
                                    // The second threat comes once, in the first update at or past
                                    // 0.6 s. Without the flag the dodge would be renewed in each
                                    // later update and would not end.
                                    if (renewed && !renewedOnce && elapsed >= 0.6f &&
                                        BrStateTestWorld::StateOf<BrCharacterStateTFoxDodge>(fox) != nullptr)
                                    {
                                        fox->Dodge();
                                        renewedOnce = true;
                                    }
                                    return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr;
                                });
            ASSERT_GT(frames, 0);
            // At least the dodge time (renewed 0.6 s in: 1.6 s), then at most a swaying cycle (0.4 s) and
            // the way out (0.1 s).
            const float least = renewed ? 1.6f - 0.1f : 1.0f;
            EXPECT_GE(dodging + 1e-3f, least - dt) << dt << " " << renewed;
            // With 0.1 s steps the longest allowed dodge is 1.0 + 0.5 + 0.2 = 1.7 s, or 2.2 s when
            // renewed.
            EXPECT_LE(dodging, least + 0.5f + 2.0f * dt) << dt << " " << renewed;
        }
}

TEST_F(BrTFoxFixture, DodgeDuringExitOnlyRenewsTheTime)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    fox->Dodge();
    // The animation is the sign that the swaying is over and the TFox is on his way out, which is
    // the moment this test needs.
    world.StepUntil(BrFakeWorld::FRAME60, 200,
                    [&] { return BrStateTestWorld::Animation(fox) == NoxUnicode("TFox_ExitEsquive"); });
    auto* dodge = BrStateTestWorld::StateOf<BrCharacterStateTFoxDodge>(fox);
    ASSERT_NE(dodge, nullptr);
    fox->Dodge();
    EXPECT_FLOAT_EQ(dodge->GetDodgeTime(), 1.0f);
    EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateTFoxDodge>(fox), nullptr);
    // Ten frames are about 0.17 s, enough for the way out of 0.1 s but far less than the renewed 1
    // s. The exit therefore has to finish in spite of the new time, and must not go back to
    // swaying.
    world.Step(BrFakeWorld::FRAME60, 10);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox), nullptr);
}

// Frames 8 to 11 of his stride take back the step; heading x 0 plays it unmirrored.
TEST_F(BrTFoxFixture, WalkPausesOnFramesEightToEleven)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    // With the AI off and a holding state in place, nothing asks for another character state while
    // the strides are measured.
    fox->SetIsAIActive(false);
    world.Step(BrFakeWorld::STEP);
    BrHoldingAIState::Hold(fox); // his wander or drink trip, which hold the walk
    fox->SetDirection(NoxVector3D(0.0f, 1.0f, 0.0f));
    world.Enter(fox, new BrCharacterStateTFoxWalk(fox), 0.0f);
    EXPECT_FALSE(fox->GetSpriteAnimationPlayer()->GetMirrorX());
    fox->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    // A stride is 12 frames of 0.1 s, so 24 steps cover two strides and pass the pause twice.
    for (int step = 0; step < 24; ++step)
    {
        // The state goes by the frame shown when the step begins.
        const unsigned int frame = fox->GetSpriteAnimationPlayer()->GetCurrentFrameIndex();
        const float before = fox->GetPosition().GetX();
        // The speed is set again before each step so that the steps can be compared. At 100 a
        // second a full step is 10 units to the left, and the check below asks for more than 1.
        fox->SetVelocity(NoxVector3D(-100.0f, 0.0f, 0.0f));
        world.Step(0.1f);
        const float moved = fox->GetPosition().GetX() - before;
        if (frame >= 8 && frame <= 11)
            EXPECT_NEAR(moved, 0.0f, 1e-3f) << frame;
        else
            EXPECT_LT(moved, -1.0f) << frame;
    }
}

TEST_F(BrTFoxFixture, WanderTurnsAtMostOnceASecondFarAndInsideTheBand)
{
    // The band is narrow, from -150 to -40, so a target drawn without regard to it would easily
    // fall outside.
    world.app.GetScene()->SetMinYPos(-150.0f);
    world.app.GetScene()->SetMaxYPos(-40.0f);
    world.AddPlayer("Razad", NoxVector3D(600, -100, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, -100, 0));
    world.Step(BrFakeWorld::STEP);
    // A fixed seed gives the same targets on each run, so the comparison of the two targets below
    // does not depend on luck.
    NoxRandom::Seed(5);
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxWonder(fox));
    auto* wander = BrFakeWorld::AIStateOf<BrAIStateTFoxWonder>(fox);
    ASSERT_NE(wander, nullptr);
    const NoxVector3D first = wander->GetTarget();
    EXPECT_GT((first - NoxVector3D(0, -100, 0)).Length(), 100.0f);
    EXPECT_GE(first.GetY(), -150.0f);
    EXPECT_LE(first.GetY(), -40.0f);
    // Exactly 1 s after the turn: kept.
    wander->Update(1.0f);
    wander->ChangeDirection();
    EXPECT_TRUE(BrAITest::Near(wander->GetTarget(), first));
    // The state is updated directly, without the world, so its time is exact: 1.01 s since the
    // last turn is past the limit and a new target is allowed.
    wander->Update(0.01f);
    wander->ChangeDirection();
    EXPECT_FALSE(BrAITest::Near(wander->GetTarget(), first));
}

TEST_F(BrTFoxFixture, WanderStopsOnFrameEightAfterItsTime)
{
    for (float dt : {BrFakeWorld::STEP, BrFakeWorld::FRAME60})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        local.AddPlayer("Razad", NoxVector3D(600, 300, 0));
        BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
        local.Step(dt);
        // A draw of 0 modulo 3 gives the shortest wander. Frame 8 of the first stride comes at 0.8
        // s, too early to stop on, which is why the second stride is needed.
        BrFakeWorld::EnterAIAfterDraw(fox, new BrAIStateTFoxWonder(fox), 3, 0); // 1 s of wandering
        float elapsed = 0.0f;
        const int frames =
            local.StepUntil(dt, 1000,
                            [&]
                            {
                                elapsed += dt;
                                return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr;
                            });
        ASSERT_GT(frames, 0);
        // The stride (12 frames of 0.1 s) starts with the walk state; frame 8 of the second stride is the
        // first after 1 s: 1.2 + 0.8 = 2.0 s, and a frame or two for the switches.
        EXPECT_NEAR(elapsed, 2.0f, 3.0f * dt + 1e-3f) << dt;
    }
}

// The end of a wander normally waits for frame 8 of the walk. If the walk was refused that frame
// does not come, so the time alone has to be enough, or the TFox would wander on the spot for
// good.
TEST_F(BrTFoxFixture, AWanderWhoseWalkIsRefusedStillStopsAfterItsTime)
{
    world.AddPlayer("Razad", NoxVector3D(600, 300, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::FlushAI(fox);
    // Another change already waits when the wander asks for its walk.
    fox->GetStateMachine()->ChangeState(new BrCharacterStateIdle(fox));
    BrFakeWorld::EnterAIAfterDraw(fox, new BrAIStateTFoxWonder(fox), 3, 0); // 1 s of wandering
    EXPECT_GT(world.StepUntil(BrFakeWorld::STEP, 100,
                              [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr; }),
              0);
}

// The fallen one at 50 is nearest but must be passed over. Of the two at 200 the one added first
// is taken, and the one at 400 is left until both of these are down.
TEST_F(BrTFoxFixture, DrinkUnderTheClosestHangingChandelier)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    BrScriptTrigger0302Lustre* far = AddChandelier(NoxVector3D(-400, 0, 0));
    BrScriptTrigger0302Lustre* fallen = AddChandelier(NoxVector3D(50, 0, 0));
    BrScriptTrigger0302Lustre* near = AddChandelier(NoxVector3D(200, 0, 0));
    BrScriptTrigger0302Lustre* tie = AddChandelier(NoxVector3D(-200, 0, 0));
    Drop(fallen);
    EXPECT_EQ(fox->ComputeClosestLustre(), near);
    EXPECT_TRUE(BrAITest::Near(fox->ComputeClosestDrinkPosition(), NoxVector3D(200, 0, 0)));
    Drop(near);
    Drop(tie);
    EXPECT_EQ(fox->ComputeClosestLustre(), far);
    Drop(far);
    // With none left the answer is the place where he stands. Here that is also the origin, so the
    // drink trip test further down uses -400 to tell the two apart.
    EXPECT_TRUE(BrAITest::Near(fox->ComputeClosestDrinkPosition(), NoxVector3D(0, 0, 0)));
}

TEST_F(BrTFoxFixture, DrinkTripRefillsAtTheStartAndDrinksOnArrival)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    AddChandelier(NoxVector3D(200, 0, 0));
    world.Step(BrFakeWorld::STEP);
    // This puts the gauge about 10 below 0, so a full 40 right after entering shows that the
    // refill belongs to the start of the trip and not to the drink at its end.
    fox->ReduceMustDrink(50.0f);
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxDrink(fox));
    EXPECT_FLOAT_EQ(fox->GetMustDrinkGauge(), 40.0f);
    const int frames =
        world.StepUntil(BrFakeWorld::STEP, 100,
                        [&] { return BrStateTestWorld::StateOf<BrCharacterStateTFoxDrink>(fox) != nullptr; });
    ASSERT_GT(frames, 0);
    // He brakes as he arrives and may stop a little short or past the chandelier, hence the 15
    // units.
    EXPECT_NEAR(fox->GetPosition().GetX(), 200.0f, 15.0f);
    world.StepUntil(BrFakeWorld::STEP, 50,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr; });
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox), nullptr);
}

// With no chandelier left he drinks where he stands instead of walking to the middle of the view; a trip
// that cannot get there ends after its time limit with a drink where he is.
TEST_F(BrTFoxFixture, DrinkTripHasAWayOutAndALimit)
{
    {
        BrTFox* fox = AddFox(NoxVector3D(-400, 0, 0));
        world.Step(BrFakeWorld::STEP);
        BrFakeWorld::EnterAI(fox, new BrAIStateTFoxDrink(fox));
        // Five steps are 0.5 s: with nowhere to go the drink must begin almost at once and not
        // after the trip's time limit.
        const int frames = world.StepUntil(
            BrFakeWorld::STEP, 5,
            [&] { return BrStateTestWorld::StateOf<BrCharacterStateTFoxDrink>(fox) != nullptr; });
        EXPECT_GT(frames, 0);
        EXPECT_NEAR(fox->GetPosition().GetX(), -400.0f, 1.0f);
    }
    BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
    BrTFox* fox = local.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0));
    auto* lustre = local.AddBlock<BrObstacle>(NoxVector3D(600, 0, 0), 40, 20);
    AddSetPiece(local, NoxVector3D(600, 200, 0))->SetLustre(lustre);
    // A top speed of 0 keeps him 600 away from the chandelier, so arriving is impossible and the
    // time limit is the one way for the trip to end.
    fox->SetMaxSpeed(0.0f); // held where he is
    local.Step(BrFakeWorld::STEP);
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxDrink(fox));
    float elapsed = 0.0f;
    const int frames =
        local.StepUntil(BrFakeWorld::STEP, 200,
                        [&]
                        {
                            elapsed += BrFakeWorld::STEP;
                            return BrStateTestWorld::StateOf<BrCharacterStateTFoxDrink>(fox) != nullptr;
                        });
    ASSERT_GT(frames, 0);
    // The slack of 0.25 s is two and a half steps, for the changes of state and the rounding to
    // whole steps.
    EXPECT_NEAR(elapsed, BrAIStateTFoxDrink::TRIP_TIME_LIMIT, 0.25f);
}

TEST_F(BrTFoxFixture, DodgeDuringADrinkTripCancelsIt)
{
    world.AddPlayer("Razad", NoxVector3D(600, 300, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    // At 500 away the chandelier cannot be reached in the five steps before the dodge, so the trip
    // is truly under way when it is cut off.
    AddChandelier(NoxVector3D(-500, 0, 0));
    world.Step(BrFakeWorld::STEP);
    fox->ReduceMustDrink(50.0f);
    BrFakeWorld::EnterAI(fox, new BrAIStateTFoxDrink(fox));
    world.Step(BrFakeWorld::STEP, 5);
    fox->Dodge();
    world.StepUntil(BrFakeWorld::STEP, 100,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox) != nullptr; });
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateTFoxDecide>(fox), nullptr);
    // The refill at the start of the trip is kept although he did not get to drink, so he is not
    // thirsty again at once.
    EXPECT_FALSE(fox->GetMustDrink());
    // From 40 the five steps take 0.5 and the dodge 8, which leaves 31.5 at most. A value of 32 or
    // more would mean that the trip had filled the gauge a second time.
    EXPECT_LT(fox->GetMustDrinkGauge(), 32.0f);
}

TEST_F(BrTFoxFixture, LookFallStandsUntilTheChandelierLands)
{
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    BrObstacle* chandelier = AddChandelier(NoxVector3D(0, 0, 0))->GetLustre();
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::FlushAI(fox);
    chandelier->StartFallSequence(nullptr);
    fox->GetAIStateMachine()->ChangeState(new BrAIStateTFoxLookFall(fox, 10, chandelier));
    // Its fall from 250 up lasts about half a second.
    world.Step(BrFakeWorld::STEP, 3);
    ASSERT_TRUE(chandelier->GetIsFalling());
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateTFoxLookFall>(fox), nullptr);
    // The blow is sent by hand, and it has to knock him down even while he is looking up.
    Send(nullptr, fox, "HitObstacleFall");
    world.Step(BrFakeWorld::STEP);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateFall>(fox), nullptr);
}

namespace
{
// How the TFox looking up at the falling chandelier meets its landing. The test world's props have no
// picture, so the chandelier's own blow never reaches anybody here: a case that wants it sends it.
struct LookFallCase
{
    char const* name;
    // Runs while the chandelier is in the air. The pointer is passed by reference so that a case
    // which deletes the chandelier can set it to null for the test.
    void (*during)(BrTFox* fox, BrFakeWorld& world, BrObstacle*& chandelier);
    bool struck; // the blow knocks him down
};

// GoogleTest finds this function by the type of its argument and prints the case by name, where it
// would otherwise print the raw bytes of the struct.
void PrintTo(LookFallCase const& c, std::ostream* out)
{
    *out << c.name;
}

class BrTFoxLookFallEndTest : public BrTFoxFixture, public ::testing::WithParamInterface<LookFallCase>
{
};

// The lambdas capture nothing, which is what allows them to be stored as plain function pointers.
// What they need comes in through the parameters.
LookFallCase const LOOK_FALL_CASES[] = {
    {"its blow reaches him",
     [](BrTFox* fox, BrFakeWorld& world, BrObstacle*& chandelier)
     { world.Send(chandelier, fox, "HitObstacleFall"); },
     true},
    {"its blow misses him", [](BrTFox*, BrFakeWorld&, BrObstacle*&) {}, false},
    {"its blow cannot hurt him",
     [](BrTFox* fox, BrFakeWorld& world, BrObstacle*& chandelier)
     {
         // The 60 s outlast the whole test, which runs for at most 240 steps of 0.1 s, so the
         // protection cannot run out before the blow.
         fox->SetInvincible(60.0f, false);
         world.Send(chandelier, fox, "HitObstacleFall");
     },
     false},
    {"it is gone in its fall",
     [](BrTFox*, BrFakeWorld& world, BrObstacle*& chandelier)
     {
         // Deleting and cleaning up together make the chandelier go away now, in the middle of its
         // fall. The pointer is cleared right after, because the test goes on asking it whether it
         // is falling.
         chandelier->DeleteThisGameAsset();
         world.app.GetGameAssetManager()->CleanUp();
         chandelier = nullptr;
     },
     false},
};
} // namespace

// The pose must end because the chandelier is down or gone, not because a blow arrived. Otherwise
// a TFox who was missed or could not be hurt would go on looking up.
TEST_P(BrTFoxLookFallEndTest, LookFallEndsOnceTheChandelierIsDownWhetherOrNotItsBlowReachedHim)
{
    LookFallCase const& c = GetParam();
    // The hero is there to set off the set piece. At 1500 away he is too far off to draw an attack
    // that would end the pose for another reason.
    BrPlayer* hero = world.AddPlayer("Razad", NoxVector3D(1500, 0, 0));
    BrTFox* fox = AddFox(NoxVector3D(0, 0, 0));
    BrScriptTrigger0302Lustre* piece = AddChandelier(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::FlushAI(fox);
    // Noted before the fall, so the last check can tell a blow that hurt him from one that did
    // not.
    int const hitPoints = fox->GetCurrentHitPoints();
    piece->Triggered(hero);
    ASSERT_GT(world.StepUntil(BrFakeWorld::STEP, 10,
                              [&] { return BrFakeWorld::AIStateOf<BrAIStateTFoxLookFall>(fox) != nullptr; }),
              0);
    // The chandelier is fetched before the case runs, as one of the cases deletes it.
    BrObstacle* chandelier = piece->GetLustre();
    ASSERT_TRUE(chandelier->GetIsFalling());
    c.during(fox, world, chandelier);
    world.StepUntil(BrFakeWorld::STEP, 200,
                    [&] { return chandelier == nullptr || !chandelier->GetIsFalling(); });
    int const frames =
        world.StepUntil(BrFakeWorld::STEP, 30,
                        [&]
                        {
                            // Both machines must have let go. The AI state may end first while the
                            // character state still shows the pose for another update.
                            return BrFakeWorld::AIStateOf<BrAIStateTFoxLookFall>(fox) == nullptr &&
                                   BrStateTestWorld::StateOf<BrCharacterStateTFoxLookFall>(fox) == nullptr;
                        });
    EXPECT_GT(frames, 0) << "still looking up";
    // Three updates at most, 0.3 s after the landing, keep a slow time-out from passing as the
    // proper end.
    EXPECT_LE(frames, 3);
    EXPECT_EQ(fox->GetCurrentHitPoints() < hitPoints, c.struck);
}

// Makes a separate test of each row, so a new way of meeting the landing needs no more than
// another entry in the table.
INSTANTIATE_TEST_SUITE_P(Landings, BrTFoxLookFallEndTest, ::testing::ValuesIn(LOOK_FALL_CASES));
