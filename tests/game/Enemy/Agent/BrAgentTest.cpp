/*
 * Runs the Agent enemy through his AI states and through blows from a hero, in a fake world that
 * moves on when a test steps it. A test places Agents and heroes, enters an AI state directly,
 * sometimes with a chosen random draw, then steps frames or sends a hit message and looks at what
 * came of it. An AI change first waits as the pending state and becomes current in a later step,
 * so tests that do not step look at the pending one. Agents are added before the hero, and a step
 * after him makes him their target. The last group places both at the view's edge and checks that
 * Agents act from inside it.
 */
#include "../../World/BrFakeWorld.h"

#include "BrAIStateAgentAttack.h"
#include "BrAIStateAgentCharge.h"
#include "BrAIStateAgentDecide.h"
#include "BrAIStateAgentHit.h"
#include "BrAIStateAgentTaserAttack.h"
#include "BrAIStateAgentUberHit.h"
#include "BrAIStateIdle.h"
#include "BrAIStateRunAway.h"
#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringBehaviorRunAway.h"
#include "BrView.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using Agent = BrFakeEnemy<BrAgent>;
// Sixty steps of this length make one second, so the frame counts below are times: 180 frames are
// 3 s, and a limit of 600 is 10 s.
constexpr float AGENT_FRAME = 1.0f / 60.0f;

// A behaviour is in use while it points to the set that holds it. Null also reads as not in the
// set, so the creation test asserts that the pursuits exist before it expects them to be out.
bool AgentInSet(NoxSteeringBehavior const* behavior)
{
    return behavior != nullptr && behavior->GetSteeringBehaviors() != nullptr;
}

// With the default places the Agent stands 300 to the right of the hero and on the same line, y =
// -100. Tests that need another distance or line pass their own.
class BrAgentFight : public ::testing::Test
{
protected:
    // A new enemy has his idle AI state only pending. The step makes it current, so that a test
    // starts from a settled Agent.
    Agent* AddAgent(NoxVector3D position = NoxVector3D(300.0f, -100.0f, 0.0f), int aiMode = 0)
    {
        Agent* agent = world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", position, aiMode);
        world.Step(AGENT_FRAME); // idle
        return agent;
    }
    // All hits get the same power, so the damage a test expects does not depend on which blow it
    // sends. With the default 12 against an Agent's toughness of 2, a normal blow costs 10. Call
    // it after the Agents are added, as its step is what gives them their target.
    BrStateHero* AddHero(NoxVector3D position = NoxVector3D(0.0f, -100.0f, 0.0f), int power = 12)
    {
        BrStateHero* hero = world.AddPlayer("Razad", position);
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), power);
        world.Step(AGENT_FRAME); // the Agents take him for their target
        return hero;
    }
    // The AI state made current now, without the idle state's own choice.
    template <class S> S* Enter(BrAgent* agent, S* state)
    {
        // The state is read back from the Agent, not taken from the argument, so null tells the
        // caller that another state is current.
        BrFakeWorld::EnterAI(agent, state);
        return BrFakeWorld::AIStateOf<S>(agent);
    }

    // Shared by the helpers of one test and built anew for the next. Tests that loop over cases
    // build a local world in each pass instead, so that no Agent, hero or charge of one case is
    // met by the next.
    BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
};
} // namespace

// A new Agent keeps the mode he is given, 0 or 1, has not yet used his strong hit, and owns both
// pursuits without steering by them.
TEST(BrAgentCreate, ModesFlagAndBehaviours)
{
    struct Case
    {
        int mode;
        int expectedMode;
    } const cases[] = {{0, 0}, {1, 1}};
    for (Case const& c : cases)
    {
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent = world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(), c.mode);
        EXPECT_EQ(agent->GetAIMode(), c.expectedMode);
        EXPECT_EQ(agent->GetMaxAIMode(), 1);
        EXPECT_FALSE(agent->GetHasUberHit());
        EXPECT_TRUE(agent->GetVanishOnDeath());
        ASSERT_NE(agent->GetPuisuitFrontBehavior(), nullptr);
        ASSERT_NE(agent->GetPuisuitOffsetBehavior(), nullptr);
        // The states put them in the set, not the Agent.
        EXPECT_FALSE(AgentInSet(agent->GetPuisuitFrontBehavior()));
        EXPECT_FALSE(AgentInSet(agent->GetPuisuitOffsetBehavior()));
        // No frame has been stepped here, so idle is still pending and not yet current.
        EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(agent), nullptr);
    }
}

// Three frames after the hero comes in, one in AddHero and two here, idle has to have given way to
// the decision.
TEST_F(BrAgentFight, IdleHandsOverToTheDecision)
{
    Agent* agent = AddAgent();
    AddHero();
    world.Step(AGENT_FRAME, 2);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentDecide>(agent), nullptr);
}

// Before the strong hit the time is 2 s plus a tenth of a second per unit drawn, so a draw of 9
// gives 2.9 s. After it the 2 s fall away, and a draw of 3 gives 0.3 s.
TEST_F(BrAgentFight, ThinkingTimeDrawnByPhase)
{
    struct Case
    {
        bool uber;
        int draw; // modulo 10
        float expected;
    } const cases[] = {{false, 0, 2.0f},
                       {false, 9, 2.9f},
                       {true, 3, 0.3f},
                       {true, 9, 0.9f},
                       // A draw of nothing still ends at the next frame.
                       {true, 0, BrAIStateAgentDecide::SHORTEST_THINK}};
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent =
            local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(300.0f, -100.0f, 0.0f));
        agent->SetHasUberHit(c.uber);
        // The last two arguments choose the random number the state will draw: one that leaves
        // c.draw when divided by 10. Without this the expected times could not be exact.
        BrFakeWorld::EnterAIAfterDraw(agent, new BrAIStateAgentDecide(agent), 10, c.draw);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateAgentDecide>(agent);
        ASSERT_NE(decide, nullptr);
        EXPECT_NEAR(decide->GetThinkingTime(), c.expected, 1e-5f) << c.uber << " " << c.draw;
    }
}

// With the strong hit done and a draw of 0 the plain sum would be no time at all. Three frames
// must still be enough to think, choose the attack and make it current.
TEST_F(BrAgentFight, ZeroThinkingTimeDoesNotFreezeHim)
{
    Agent* agent = AddAgent();
    AddHero();
    agent->SetHasUberHit(true);
    BrFakeWorld::EnterAIAfterDraw(agent, new BrAIStateAgentDecide(agent), 10, 0);
    world.Step(AGENT_FRAME, 3);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentAttack>(agent), nullptr);
}

// The order of the questions shows in the cases: a target without hit points is waited for
// whatever else holds; then the strong-hit flag leads to the attack; and only without the flag
// does a colleague's charge hold him back.
TEST_F(BrAgentFight, EndOfThinkingChoosesByTargetFlagAndColleagues)
{
    struct Case
    {
        char const* name;
        int targetHitPoints;
        bool uber;
        bool colleagueCharging;
        char const* expected; // "attack", "charge" or "think"
    } const cases[] = {
        {"a fresh Agent charges", 100, false, false, "charge"},
        {"after the strong hit he attacks", 100, true, false, "attack"},
        {"a colleague's charge makes him wait", 100, false, true, "think"},
        {"the strong hit is not held back by a colleague", 100, true, true, "attack"},
        {"a knocked-out target is waited for", 0, false, false, "think"},
        {"a knocked-out target is waited for after the strong hit", 0, true, false, "think"},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent =
            local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(400.0f, -100.0f, 0.0f));
        // He is there to be the colleague. In the cases where he does not charge, his mere
        // presence must not hold the first one back.
        BrAgent* other =
            local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(600.0f, -300.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
        // Both Agents take the hero for their target in this step. It comes before the hit points
        // are changed and before any state is entered by hand.
        local.Step(AGENT_FRAME);
        // The colleague's charge has to be current before the thinking ends below, because charges
        // are counted at that moment.
        if (c.colleagueCharging)
            BrFakeWorld::EnterAI(other, new BrAIStateAgentCharge(other, hero));
        hero->SetCurrentHitPoints(c.targetHitPoints);
        agent->SetHasUberHit(c.uber);
        BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateAgentDecide>(agent);
        ASSERT_NE(decide, nullptr) << c.name;
        // Ending the thought by hand leaves out both the random time and the frames it would take.
        // No step follows, so the choice is found as the pending state.
        decide->EndThinkingTime();
        auto* pending = agent->GetAIStateMachine()->GetPendingState();
        // Thinking on means that nothing is pending and that a new time has been set, between 0.1
        // and 3 s. A time left at zero would fail here.
        if (std::string(c.expected) == "think")
        {
            EXPECT_EQ(pending, nullptr) << c.name;
            EXPECT_GE(decide->GetThinkingTime(), 0.1f) << c.name;
            EXPECT_LE(decide->GetThinkingTime(), 3.0f) << c.name;
        }
        else if (std::string(c.expected) == "charge")
            EXPECT_NE(dynamic_cast<BrAIStateAgentCharge*>(pending), nullptr) << c.name;
        else
            EXPECT_NE(dynamic_cast<BrAIStateAgentAttack*>(pending), nullptr) << c.name;
    }
}

// The charging colleagues are counted among the other enemies as they are when asked: a charge that begins
// or ends, an Agent who joins and one who leaves the world change the count at once; the asking Agent's own
// charge is not counted.
TEST_F(BrAgentFight, ChargingColleaguesAreCountedAsTheyAreWhenAsked)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
    // Agents are added without a step, and their states are entered by hand, so that no Agent
    // makes a choice of his own between two counts.
    auto const agentAt = [this](float x)
    { return world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(x, -100.0f, 0.0f)); };
    auto const charge = [hero](BrAgent* agent)
    { BrFakeWorld::EnterAI(agent, new BrAIStateAgentCharge(agent, hero)); };
    BrAgent* asking = agentAt(300.0f);
    // An enemy who is no Agent stands among them; the count has to pass over him.
    world.AddEnemy<BrEnemy>("FratBoy", NoxVector3D(350.0f, -100.0f, 0.0f));
    BrAgent* first = agentAt(400.0f);
    BrAgent* second = agentAt(500.0f);
    EXPECT_EQ(0u, BrAIStateAgentDecide::CountChargingColleagues(asking));
    charge(first);
    charge(asking);
    EXPECT_EQ(1u, BrAIStateAgentDecide::CountChargingColleagues(asking));
    // Two charge now, the first and the asking one. Each leaves himself out, so both get 1.
    EXPECT_EQ(1u, BrAIStateAgentDecide::CountChargingColleagues(first))
        << "the asking one's charge counts for others";
    BrAgent* late = agentAt(600.0f);
    charge(late);
    // The first and the late one charge; the second still does not.
    EXPECT_EQ(2u, BrAIStateAgentDecide::CountChargingColleagues(asking));
    // He is taken out of the world in the middle of his charge, which leaves the late one alone in
    // the count.
    world.app.RemoveObject(first);
    EXPECT_EQ(1u, BrAIStateAgentDecide::CountChargingColleagues(asking));
    // The late one stays in the world but changes from the charge to the decision, which alone
    // must take him off the count.
    BrFakeWorld::EnterAI(late, new BrAIStateAgentDecide(late));
    EXPECT_EQ(0u, BrAIStateAgentDecide::CountChargingColleagues(asking));
    charge(second);
    EXPECT_EQ(1u, BrAIStateAgentDecide::CountChargingColleagues(asking));
}

// At 100 from the hero and on his line, one frame is enough for the punch. The shortest first
// thought is 2 s, so the decision does not wait for its time when the target is in reach.
TEST_F(BrAgentFight, TargetInReachOnHisLineGetsAPunch)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    AddHero();
    BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
    world.Step(AGENT_FRAME);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentHit>(agent), nullptr);
}

TEST_F(BrAgentFight, ChargeTimeAndItsEnd)
{
    // Off the hero's line, within the view (past its edge the decision that follows steps in by the pursuit).
    Agent* agent = AddAgent(NoxVector3D(500.0f, 200.0f, 0.0f));
    BrStateHero* hero = AddHero();
    // A new charge is entered over the old one in each pass, and the front pursuit must be in the
    // set after it. The order of the draws matters: the last one, 2, leaves the 7 s charge that is
    // timed below.
    for (int draw : {0, 1, 2})
    {
        BrFakeWorld::EnterAIAfterDraw(agent, new BrAIStateAgentCharge(agent, hero), 3, draw);
        auto* charge = BrFakeWorld::AIStateOf<BrAIStateAgentCharge>(agent);
        ASSERT_NE(charge, nullptr);
        EXPECT_FLOAT_EQ(charge->GetChargeTime(), 5.0f + static_cast<float>(draw));
        EXPECT_TRUE(AgentInSet(agent->GetPuisuitFrontBehavior()));
    }
    // Held far off, he gives up when the time runs out.
    agent->SetMaxSpeed(0.0f);
    const int frames = world.StepUntil(
        0.1f, 100, [&] { return BrFakeWorld::AIStateOf<BrAIStateAgentCharge>(agent) == nullptr; });
    // 7 s of 0.1 s frames, and the frame in which the decision is made current.
    EXPECT_GE(frames, 70);
    EXPECT_LE(frames, 72);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentDecide>(agent), nullptr);
    // The charge takes its pursuit out of the set as it ends, or he would go on following the hero
    // while he thinks.
    EXPECT_FALSE(AgentInSet(agent->GetPuisuitFrontBehavior()));
}

// The answer depends on the side the hero faces, on the distance and on the angle. A distance of
// 100 is in reach and 200 is not. In the last case he stands 30 in front and 15 above, about 27
// degrees off the hero's line, which is too much even so close.
TEST_F(BrAgentFight, InPositionMeansInFrontOfTheTarget)
{
    struct Case
    {
        char const* name;
        NoxVector3D agent;
        float heroHeading;
        bool expected;
    } const cases[] = {
        {"in front, in reach", NoxVector3D(-100.0f, -100.0f, 0.0f), -1.0f, true},
        {"behind him", NoxVector3D(100.0f, -100.0f, 0.0f), -1.0f, false},
        {"in front of a hero facing right", NoxVector3D(100.0f, -100.0f, 0.0f), 1.0f, true},
        {"out of reach", NoxVector3D(-200.0f, -100.0f, 0.0f), -1.0f, false},
        {"on his line but too far off its angle", NoxVector3D(-30.0f, -85.0f, 0.0f), -1.0f, false},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent = local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", c.agent);
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f), c.heroHeading);
        // Asked straight after placing them, with no step, so that neither has moved from the
        // places in the table.
        EXPECT_EQ(BrAIStateAgentAttack::InPosition(agent, hero), c.expected) << c.name;
    }
}

// The Agent with nobody ahead of him aims 80 in front of the hero; with one ahead the distance is
// 200. Both states are entered before the step, so that each is counted when the distances are
// set.
TEST_F(BrAgentFight, LaterAgentsQueueFartherOff)
{
    Agent* first = AddAgent(NoxVector3D(500.0f, -100.0f, 0.0f));
    Agent* second = AddAgent(NoxVector3D(700.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    Enter(first, new BrAIStateAgentAttack(first, hero));
    Enter(second, new BrAIStateAgentAttack(second, hero));
    world.Step(AGENT_FRAME);
    EXPECT_EQ(BrAIStateAgentAttack::CountAgentsAhead(first, hero), 0u);
    EXPECT_EQ(BrAIStateAgentAttack::CountAgentsAhead(second, hero), 1u);
    EXPECT_FLOAT_EQ(first->GetPuisuitFrontBehavior()->GetFrontDirOffsetDist(), 80.0f);
    EXPECT_FLOAT_EQ(second->GetPuisuitFrontBehavior()->GetFrontDirOffsetDist(), 200.0f);
    // The angle of a waiting Agent is checked by its range, not by one value.
    const float angle = second->GetPuisuitFrontBehavior()->GetFrontDirOffsetAngle();
    EXPECT_GE(angle, -20.0f);
    EXPECT_LE(angle, 19.0f);
}

TEST_F(BrAgentFight, StrongHitThrowsThreePunchesThenAttacks)
{
    Agent* agent = AddAgent(NoxVector3D(-100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    Enter(agent, new BrAIStateAgentUberHit(agent, hero));
    // Set on entry, before the first punch.
    EXPECT_TRUE(agent->GetHasUberHit());
    // A punch lasts several frames, so punches are counted by their beginnings: a frame with the
    // punch state current after one without it. Two punches count as two only if a frame without
    // the state lies between them.
    int punches = 0;
    bool punching = false;
    // The condition also does the counting, so it must run after every frame. The wait ends when
    // the strong hit is no longer the current AI state, and a result above 0 shows that this came
    // before the limit.
    const int frames =
        world.StepUntil(AGENT_FRAME, 600,
                        [&]
                        {
                            const bool now = BrFakeWorld::StateOf<BrCharacterStateHit1>(agent) != nullptr;
                            if (now && !punching)
                                ++punches;
                            punching = now;
                            return BrFakeWorld::AIStateOf<BrAIStateAgentUberHit>(agent) == nullptr;
                        });
    EXPECT_GT(frames, 0);
    EXPECT_EQ(punches, 3);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentAttack>(agent), nullptr);
    // Three punches thrown must also be three received: none misses the hero and none strikes him
    // twice.
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), 3);
}

TEST_F(BrAgentFight, RefusedPunchIsAskedAgain)
{
    Agent* agent = AddAgent(NoxVector3D(-100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    auto* hit = Enter(agent, new BrAIStateAgentHit(agent, hero));
    ASSERT_NE(hit, nullptr);
    world.Step(AGENT_FRAME);
    // Another change waits when the timer runs out: the punch is refused.
    agent->GetStateMachine()->ChangeState(new BrCharacterStateIdle(agent, 3));
    // The state is updated directly with 2 s, enough to run out its timer in one call. A world
    // step is avoided here, since the change asked for above must still be waiting when the punch
    // is tried.
    hit->Update(2.0f);
    EXPECT_TRUE(hit->HasCharacterRetry());
    // The retry is left to ordinary frames and has to bring the punch within ten of them.
    const int frames = world.StepUntil(
        AGENT_FRAME, 10, [&] { return BrFakeWorld::StateOf<BrCharacterStateHit1>(agent) != nullptr; });
    EXPECT_GT(frames, 0);
    // Its end moves the AI on, so he is not left standing.
    world.StepUntil(AGENT_FRAME, 120,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateAgentHit>(agent) == nullptr; });
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentAttack>(agent), nullptr);
}

// The strike takes the pursuit out of the steering set but must leave the behaviours that others
// put there. Afterwards he stands for the cool-down, then pursues again.
TEST_F(BrAgentFight, TaserStrikeKeepsTheCoreSteeringAndCoolsDown)
{
    Agent* agent = AddAgent(NoxVector3D(-200.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    // Put in by hand to stand for the core steering. It is looked for again during the strike and
    // after the cool-down.
    agent->AddSteering(agent->GetObstacleAvoidBehavior());
    auto* taser = Enter(agent, new BrAIStateAgentTaserAttack(agent, hero));
    ASSERT_NE(taser, nullptr);
    // The pursuit aims 50 short of the taser's reach, so that he is well within it on arriving.
    // The offset is set on entry, before any frame.
    EXPECT_FLOAT_EQ(agent->GetPuisuitOffsetBehavior()->GetOffset(), agent->GetHitRange(HitTaser) - 50.0f);
    world.Step(AGENT_FRAME);
    // At 200 from the hero he is already in reach, so the strike begins in the first frame without
    // an approach.
    ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateHitTaser>(agent), nullptr);
    EXPECT_TRUE(AgentInSet(agent->GetObstacleAvoidBehavior()));
    EXPECT_FALSE(AgentInSet(agent->GetPuisuitOffsetBehavior()));
    // The strike's end starts the cool-down: 3 s standing, then he comes again.
    world.StepUntil(AGENT_FRAME, 120, [&] { return taser->GetAttackTime() > 0.0f; });
    // The cool-down is seen up to one frame after it starts. A frame is about 0.017 s, which the
    // tolerance of 0.02 covers.
    EXPECT_NEAR(taser->GetAttackTime(), 3.0f, 0.02f);
    EXPECT_TRUE(AgentInSet(agent->GetStopBehavior()));
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT_TASER), 1);
    hero->SetPosition(NoxVector3D(800.0f, -100.0f, 0.0f)); // out of range for now
    // 29 steps of 0.1 s make 2.9 s, just short of the 3 s, so he must still stand. The two steps
    // that follow bring it to 3.1 s, and the pursuit is back.
    world.Step(0.1f, 29);
    EXPECT_FALSE(AgentInSet(agent->GetPuisuitOffsetBehavior()));
    world.Step(0.1f, 2);
    EXPECT_TRUE(AgentInSet(agent->GetPuisuitOffsetBehavior()));
    EXPECT_FALSE(AgentInSet(agent->GetStopBehavior()));
    EXPECT_TRUE(AgentInSet(agent->GetObstacleAvoidBehavior()));
}

TEST_F(BrAgentFight, AnUnfitLoneHeroMeansAnotherCoolDown)
{
    Agent* agent = AddAgent(NoxVector3D(-800.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    auto* taser = Enter(agent, new BrAIStateAgentTaserAttack(agent, hero));
    // Starts the cool-down without a strike. The stars shown next make the hero unfit for 10 s,
    // which outlasts the 3.1 s stepped here.
    taser->ResetAttackTime();
    hero->ShowStars(10.0f);
    world.Step(0.1f, 31);
    // No other player to turn to: he stands for another 3 s (and sends nothing to nobody).
    EXPECT_GT(taser->GetAttackTime(), 2.0f);
    EXPECT_FALSE(AgentInSet(agent->GetPuisuitOffsetBehavior()));
}

// The same strike that leads to a cool-down in mode 0 leads to running away in mode 1. He has 120
// frames, 2 s, for the strike and the change.
TEST_F(BrAgentFight, InModeOneHeRunsAwayAfterTheStrike)
{
    Agent* agent = AddAgent(NoxVector3D(-200.0f, -100.0f, 0.0f), 1);
    BrStateHero* hero = AddHero();
    Enter(agent, new BrAIStateAgentTaserAttack(agent, hero));
    const int frames = world.StepUntil(
        AGENT_FRAME, 120, [&] { return BrFakeWorld::AIStateOf<BrAIStateRunAway>(agent) != nullptr; });
    EXPECT_GT(frames, 0);
}

// An Agent with a weapon turns to the taser as soon as the decision is entered, without thinking
// first. No step is made, so the new state is still pending.
TEST_F(BrAgentFight, AnArmedAgentGoesForHisTaser)
{
    Agent* agent = AddAgent(NoxVector3D(-800.0f, -100.0f, 0.0f));
    AddHero();
    agent->SetWeaponID(99);
    BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
    EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateAgentTaserAttack>(agent), nullptr);
}

// The same entry with nobody to strike: he must ask for no taser state, since there is no target
// to give it.
TEST_F(BrAgentFight, ArmedWithoutAnyHeroHeDoesNotFail)
{
    Agent* agent = AddAgent(NoxVector3D(-800.0f, -100.0f, 0.0f));
    agent->SetWeaponID(99);
    BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
    EXPECT_EQ(agent->GetAIStateMachine()->GetPendingState(), nullptr);
}

// A normal blow costs its power less the toughness: 12 - 2 leaves 90 of 100, and 2 - 2 costs
// nothing. The Razad special takes the full 12 and leaves 88. A punch knocks him down when its
// number is the hero's combo length, so the third does so for a combo of three but not for one of
// four.
TEST_F(BrAgentFight, HitsTaken)
{
    struct Case
    {
        char const* name;
        char const* message;
        int power;
        int combo;          // the hero's combo hit count
        int hitPointsAfter; // from 100, toughness 2
        bool falls;
    } const cases[] = {
        {"a first punch staggers", BrNames::MSG_HIT1, 12, 4, 90, false},
        {"a blow within his toughness costs nothing", BrNames::MSG_HIT1, 2, 4, 100, false},
        {"a third punch of a four-hit combo staggers", BrNames::MSG_HIT3, 12, 4, 90, false},
        {"the fourth knocks him down", BrNames::MSG_HIT4, 12, 4, 90, true},
        {"a third punch ending a three-hit combo knocks him down", BrNames::MSG_HIT3, 12, 3, 90, true},
        {"a jump hit knocks him down", BrNames::MSG_HIT_JUMP, 12, 4, 90, true},
        {"the taser throws him", BrNames::MSG_HIT_TASER, 12, 4, 90, true},
        {"the Razad special ignores toughness", BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, 12, 4, 88, false},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent =
            local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(100.0f, -100.0f, 0.0f));
        // The two heroes differ here in their combo: Trio's ends with the third hit, Razad's with
        // the fourth.
        BrStateHero* hero =
            local.AddPlayer(c.combo == 3 ? "Trio" : "Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), c.power);
        local.Step(AGENT_FRAME);
        // The message takes effect at once; the hit points and the new state are read without
        // another step.
        local.Send(hero, agent, c.message);
        EXPECT_EQ(agent->GetCurrentHitPoints(), c.hitPointsAfter) << c.name;
        EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateFall>(agent) != nullptr, c.falls) << c.name;
        // A blow that does not fell him puts him in pain, even the one that costs no hit points.
        EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateInPain>(agent) != nullptr, !c.falls) << c.name;
    }
}

TEST_F(BrAgentFight, KnockOutIsCreditedOnce)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = world.AddPlayer("Trio", NoxVector3D(0.0f, -100.0f, 0.0f));
    // A power of 200 against 100 hit points makes the first blow the knock-out.
    for (int hit = 0; hit < HitCount; ++hit)
        hero->SetHitPower(static_cast<eBrHits>(hit), 200);
    world.Send(hero, agent, BrNames::MSG_HIT3);
    // He has to be down before the other blows are sent, or one of them could earn the knock-out
    // and the count of one would prove nothing.
    ASSERT_LT(agent->GetCurrentHitPoints(), 1);
    for (char const* more : {BrNames::MSG_HIT3, BrNames::MSG_HIT4, BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD,
                             BrNames::MSG_HIT_SPECIAL_COLLAB})
        world.Send(hero, agent, more);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
}

TEST_F(BrAgentFight, ACollabKnockOutInAOnePlayerGameGoesToTheAttackerOnly)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -100.0f, 0.0f), 200);
    world.Send(hero, agent, BrNames::MSG_HIT_SPECIAL_COLLAB);
    // One more frame is run before counting, so that a second credit given in it would show.
    world.Step(AGENT_FRAME);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
}

TEST_F(BrAgentFight, AFallenPropNeverHeals)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    // Toughness is raised above the 12 of the hero's hits. A power below the toughness makes a
    // negative difference, and taking that from his hit points would add to them.
    agent->SetCurrentToughness(15);
    world.Send(hero, agent, BrNames::MSG_HIT_OBSTACLE_FALL);
    EXPECT_EQ(agent->GetCurrentHitPoints(), 100);
}

TEST_F(BrAgentFight, GrabFinishThrowsTheHeldAgent)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    // The order matters: the finish is sent to an Agent who is already held. The step after it
    // lets the fall become current.
    world.Send(hero, agent, BrNames::MSG_GRABBED);
    world.Send(hero, agent, BrNames::MSG_GRAB_COMBO_FINISH);
    world.Step(AGENT_FRAME);
    EXPECT_NE(BrFakeWorld::StateOf<BrCharacterStateFall>(agent), nullptr);
}

TEST_F(BrAgentFight, TheSoftSpecialOnAFallingAgentCostsNothingYetTurnsAndCalmsHim)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    world.Enter(agent, new BrCharacterStateFall(agent, 4, false, false));
    ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateFall>(agent), nullptr);
    // He is put into a state other than idle, so that finding idle afterwards can be credited to
    // the blow.
    Enter(agent, new BrAIStateAgentDecide(agent));
    // With no x in the hero's direction, a direction and its opposite would compare equal and the
    // check of the turn would pass by itself.
    ASSERT_NE(hero->GetDirection().GetX(), 0.0f);
    // He starts facing the same way as the hero, so he has to turn round to end up facing him.
    agent->SetDirection(hero->GetDirection());
    const int before = agent->GetCurrentHitPoints();
    world.Send(hero, agent, BrNames::MSG_HIT_SPECIAL_SOFT);
    EXPECT_EQ(agent->GetCurrentHitPoints(), before);
    EXPECT_FLOAT_EQ(agent->GetDirection().GetX(), -hero->GetDirection().GetX());
    // Idle counts as reached whether it is already current or still waiting, as no step is made
    // after the blow.
    EXPECT_TRUE(BrFakeWorld::AIStateOf<BrAIStateIdle>(agent) != nullptr ||
                BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(agent) != nullptr);
}

TEST_F(BrAgentFight, AGrabComboBlowCalmsHimOnlyWhileDamageIsOn)
{
    for (bool damage : {true, false})
    {
        SCOPED_TRACE(damage ? "damage on" : "damage off");
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrAgent* agent =
            local.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(100.0f, -100.0f, 0.0f));
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f));
        local.Step(AGENT_FRAME);
        // The decision is entered first in both passes. With damage off he has to stay out of
        // idle, which could not be told if he had started there.
        BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
        local.app.SetDamageActif(damage);
        local.Send(hero, agent, BrNames::MSG_GRAB_COMBO_HIT);
        // One comparison serves both passes: he is calmed when damage is on and is not when it is
        // off.
        EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateIdle>(agent) != nullptr ||
                      BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(agent) != nullptr,
                  damage);
        EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateFall>(agent), nullptr);
    }
}

// Trio's combo has three hits, so the third punch is the finisher that would knock a standing
// Agent down. One who is falling already loses 12 - 2 = 10 and cries, but his fall must not start
// again.
TEST_F(BrAgentFight, AComboFinisherOnAFallingAgentHurtsAndCriesButLetsHimFall)
{
    Agent* agent = AddAgent(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = world.AddPlayer("Trio", NoxVector3D(0.0f, -100.0f, 0.0f));
    for (int hit = 0; hit < HitCount; ++hit)
        hero->SetHitPower(static_cast<eBrHits>(hit), 12);
    world.Enter(agent, new BrCharacterStateFall(agent, 4, false, false));
    auto* fall = BrFakeWorld::StateOf<BrCharacterStateFall>(agent);
    ASSERT_NE(fall, nullptr);
    // Sounds from before the blow are dropped, so that the single cry counted below belongs to it.
    agent->sounds.clear();
    world.Send(hero, agent, BrNames::MSG_HIT3);
    world.Step(AGENT_FRAME);
    EXPECT_EQ(agent->GetCurrentHitPoints(), 90);
    // The same state object must still be current; another fall in its place would mean that he
    // had been thrown anew.
    EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateFall>(agent), fall);
    EXPECT_EQ(agent->Played("Trio_Combo.wav"), 1);
}

// The cool-down normally starts when the strike ends. Here another state takes the strike's place,
// and the AI must notice that and pursue again, or he would wait for an end that does not come.
TEST_F(BrAgentFight, AStrikeCutShortDoesNotLeaveHimStanding)
{
    Agent* agent = AddAgent(NoxVector3D(-200.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero();
    auto* taser = Enter(agent, new BrAIStateAgentTaserAttack(agent, hero));
    ASSERT_NE(taser, nullptr);
    world.Step(AGENT_FRAME);
    ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateHitTaser>(agent), nullptr);
    // A blow takes him out of the strike before its animation ends; the hero then steps out of his line.
    agent->GetStateMachine()->ChangeState(new BrCharacterStateIdle(agent, 3));
    hero->SetPosition(NoxVector3D(300.0f, -200.0f, 0.0f));
    // His place at the moment of the cut, against which the way he goes is measured.
    float const cut = agent->GetPosition().GetX();
    EXPECT_GT(world.StepUntil(AGENT_FRAME, 60, [&] { return AgentInSet(agent->GetPuisuitOffsetBehavior()); }),
              0)
        << "he comes at the hero again";
    world.Step(0.1f, 10);
    // After the pursuit is back he has 1 s, ten steps of 0.1 s, to gain at least 100 towards the
    // hero. Being in the set is not enough; he must really move.
    EXPECT_GT(agent->GetPosition().GetX(), cut + 100.0f);
}

// Beside a hero pushing against the view's edge, an agent standing past it comes into the view and strikes
// from where the hero sees him, whichever edge.
TEST(BrAgentAtTheViewsEdge, HisTaserStrikesAHeroThereFromWithinTheView)
{
    // The sign mirrors both places: the Agent starts at 720 and the hero stands at 600, on the
    // right or on the left.
    for (float side : {1.0f, -1.0f})
    {
        SCOPED_TRACE(side > 0.0f ? "the right edge" : "the left edge");
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        Agent* agent =
            world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(side * 720.0f, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(side * 600.0f, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        BrFakeWorld::EnterAI(agent, new BrAIStateAgentTaserAttack(agent, hero));
        float struckFrom = 0.0f;
        const int frames = world.StepUntil(AGENT_FRAME, 600,
                                           [&]
                                           {
                                               // Written in each frame before the hit is looked
                                               // for, so that it ends up holding his place in the
                                               // frame where the strike was received.
                                               struckFrom = agent->GetPosition().GetX();
                                               return hero->Received(BrNames::MSG_HIT_TASER) > 0;
                                           });
        EXPECT_GT(frames, 0) << "he strikes";
        EXPECT_LE(std::fabs(struckFrom), BrView::BoundX(agent));
    }
}

// A charge at a hero who stands at the view's edge and faces it, with the point in front of him (at the
// distance an attack state left) past that edge: the Agent ends inside the view, where the hero sees and
// reaches him, and once in it stays in it. One who stood past the edge waited there unseen for good.
TEST(BrAgentAtTheViewsEdge, HisChargeAtAHeroFacingTheEdgeEndsInsideTheView)
{
    // The hero stands at 610 on the chosen side and looks outwards, so the point the pursuit aims
    // for is 610 plus frontDist from the middle, farther out than he is.
    struct Case
    {
        char const* name;
        float side;      // the edge the hero faces
        float agentX;    // on the right edge's side; mirrored for the left one
        float frontDist; // what the last attack state left in the pursuit
    };
    const Case cases[] = {
        {"past the right edge, left a queue's distance", 1.0f, 806.0f, BrAIStateAgentAttack::QUEUE_DISTANCE},
        {"past the left edge, left a queue's distance", -1.0f, 806.0f, BrAIStateAgentAttack::QUEUE_DISTANCE},
        {"from the view, left a queue's distance", 1.0f, 300.0f, BrAIStateAgentAttack::QUEUE_DISTANCE},
        {"from the view, at the first one's distance", 1.0f, 300.0f, BrAIStateAgentAttack::FRONT_DISTANCE},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        Agent* agent =
            world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(c.side * c.agentX, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(c.side * 610.0f, -100.0f, 0.0f), c.side);
        world.Step(AGENT_FRAME);
        // Set before the charge is entered, as an attack state would have left it. The charge has
        // to cope with whatever distance it finds.
        agent->GetPuisuitFrontBehavior()->SetFrontDirOffsetDist(c.frontDist);
        BrFakeWorld::EnterAI(agent, new BrAIStateAgentCharge(agent, hero));
        const float bound = BrView::BoundX(agent);
        bool seen = false;
        float farthestSeen = 0.0f;
        // 3 s, within the shortest charge.
        for (int frame = 0; frame < 180; ++frame)
        {
            world.Step(AGENT_FRAME);
            const float x = std::fabs(agent->GetPosition().GetX());
            // The flag stays set once he has been inside. An Agent who starts past the edge at 806
            // is therefore not blamed for his way in, but any step back out raises farthestSeen
            // above the bound.
            seen = seen || x <= bound;
            if (seen)
                farthestSeen = std::max(farthestSeen, x);
        }
        EXPECT_LE(std::fabs(agent->GetPosition().GetX()), bound) << "he ends inside the view";
        EXPECT_LE(farthestSeen, bound) << "once in the view he does not leave it";
    }
}

// Waiting his turn behind an agent who attacks a hero facing the view's edge, an agent waits inside the view,
// where the players see him, not at his queue's place past the edge.
TEST(BrAgentAtTheViewsEdge, OneWaitingHisTurnBehindAnotherWaitsInsideTheView)
{
    // The first Agent is at 540 and takes the turn; the second starts past the edge or well inside
    // the view, and both ways must end with him waiting inside.
    struct Case
    {
        char const* name;
        float side;   // the edge the hero faces
        float agentX; // where the waiting one starts, on that side
    };
    const Case cases[] = {
        {"past the right edge", 1.0f, 806.0f},
        {"past the left edge", -1.0f, 806.0f},
        {"from the view", 1.0f, 300.0f},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        Agent* first =
            world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(c.side * 540.0f, -100.0f, 0.0f));
        Agent* second =
            world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(c.side * c.agentX, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(c.side * 610.0f, -100.0f, 0.0f), c.side);
        world.Step(AGENT_FRAME);
        BrFakeWorld::EnterAI(first, new BrAIStateAgentAttack(first, hero));
        BrFakeWorld::EnterAI(second, new BrAIStateAgentAttack(second, hero));
        // Without one ahead of him he would not be waiting, and his place at the end would say
        // nothing about the queue.
        ASSERT_EQ(BrAIStateAgentAttack::CountAgentsAhead(second, hero), 1u);
        const float bound = BrView::BoundX(second);
        // 3 s of waiting.
        for (int frame = 0; frame < 180; ++frame)
        {
            world.Step(AGENT_FRAME);
            // When nobody is ahead any more his wait is over, so the place to check is the one he
            // has at that moment.
            if (BrAIStateAgentAttack::CountAgentsAhead(second, hero) == 0)
                break;
        }
        EXPECT_LE(std::fabs(second->GetPosition().GetX()), bound) << "he waits inside the view";
    }
}

// The charge and the attack each keep their pursuit within the view only while they last: the pursuit they
// leave to the next state keeps no point of theirs.
TEST(BrAgentAtTheViewsEdge, TheKeepInViewOfAChargeOrAWaitEndsWithIt)
{
    // Both passes put the first Agent into the attack. In the second pass that makes the other one
    // wait in the queue; in the first he charges.
    for (bool const charge : {true, false})
    {
        SCOPED_TRACE(charge ? "a charge" : "a wait in the queue");
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        Agent* first = world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(540.0f, -100.0f, 0.0f));
        Agent* agent = world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(300.0f, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(610.0f, -100.0f, 0.0f), 1.0f);
        world.Step(AGENT_FRAME);
        BrFakeWorld::EnterAI(first, new BrAIStateAgentAttack(first, hero));
        if (charge)
            BrFakeWorld::EnterAI(agent, new BrAIStateAgentCharge(agent, hero));
        else
            BrFakeWorld::EnterAI(agent, new BrAIStateAgentAttack(agent, hero));
        world.Step(AGENT_FRAME);
        // The setting must be seen on before it can be seen to end. If the state had not set it,
        // the last check would pass for nothing.
        ASSERT_TRUE(agent->GetPuisuitFrontBehavior()->GetKeepInView());
        // Entering the decision ends the charge or the wait, and the pursuit must be released
        // right then, before another frame.
        BrFakeWorld::EnterAI(agent, new BrAIStateAgentDecide(agent));
        EXPECT_FALSE(agent->GetPuisuitFrontBehavior()->GetKeepInView());
    }
}

// Thinking, and waiting there while a colleague charges, an Agent who stands past the view's edge (where he
// came in, or where a charge left him) first steps into the view, where the heroes see him and can go for
// him; one in the view stands where he is. One past the edge stood there unseen for as long as he thought.
TEST(BrAgentAtTheViewsEdge, OneDecidingPastTheEdgeThinksInsideTheView)
{
    struct Case
    {
        char const* name;
        float agentX;
    };
    const Case cases[] = {
        {"past the right edge", 851.0f},
        {"past the left edge", -851.0f},
        {"from the view", 300.0f},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
        Agent* agent =
            world.AddEnemy<BrAgent, BrAgentDesc>("AgentSecu", NoxVector3D(c.agentX, -100.0f, 0.0f));
        world.Step(AGENT_FRAME);
        world.AddPlayer("Razad", NoxVector3D(0.0f, -100.0f, 0.0f), 1.0f);
        world.Step(AGENT_FRAME);
        // A draw of 0 gives an Agent who has not done his strong hit exactly 2 s, the shortest
        // thought, so the 1.9 s below end before he chooses.
        BrFakeWorld::EnterAIAfterDraw(agent, new BrAIStateAgentDecide(agent), 10, 0);
        const float from = agent->GetPosition().GetX();
        // 1.9 s, within his shortest first thought.
        world.Step(AGENT_FRAME, 114);
        // If he had moved on to another state, that state could have brought him into the view,
        // and the check below would not be about thinking.
        ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateAgentDecide>(agent), nullptr) << "he still thinks";
        EXPECT_TRUE(BrView::IsWithin(agent)) << "at " << agent->GetPosition().GetX();
        // Only an Agent who began inside has to keep his place, to within 1; those from past the
        // edge have had to move.
        if (std::fabs(from) <= BrView::BoundX(agent))
        {
            EXPECT_NEAR(agent->GetPosition().GetX(), from, 1.0f) << "in the view he stands";
        }
    }
}
