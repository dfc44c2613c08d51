// An enemy whose blow is asked for while a change of at least its priority already waits on his character
// machine (for most, the walk's idle in the frame the walk comes to rest; the riot cop's blow outranks that)
// is refused. He must keep closing in and strike later, never stand for ever in his attack with the blow he
// thinks he started.
#include "BrEnemyTestSupport.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrAIStateRiotCopHit.h"
#include "BrAIStateSheperdAttack.h"
#include "BrAIStateZEVAttack1.h"
#include "BrAIStateZEVAttack2.h"
#include "BrAIStateZEVAttack3.h"
#include "BrAIStateZEVCallBackup.h"
#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateZEVAttack1.h"
#include "BrCharacterStateZEVAttack2.h"
#include "BrCharacterStateZEVAttack3.h"
#include "BrCharacterStateZEVCallBackup.h"
#include "BrRiotCop.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "BrZEV.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The step limits below follow from this: 80 steps allow 8 seconds of play, 40 allow 4, 20 allow 2
// and 10 allow 1.
constexpr float kRefusedStep = 0.1f;

// A waiting change that outranks every enemy's blow (an idle at the riot cop's blow priority).
constexpr int kWaitingPriority = BrAIStateRiotCopHit::BLOW_PRIORITY;

// The idle waits, then the attack asks for its blow in the same frame: the request is refused.
void RefuseTheNextBlow(BrEnemy* enemy, float dt)
{
    // Only the AI machine is updated after this. A full world step could let the character machine
    // take up the idle first, and the blow would then find nothing waiting.
    enemy->GetStateMachine()->ChangeState(new BrCharacterStateIdle(enemy, kWaitingPriority));
    ASSERT_NE(dynamic_cast<BrCharacterStateIdle*>(enemy->GetStateMachine()->GetPendingState()), nullptr);
    enemy->GetAIStateMachine()->Update(dt);
}
} // namespace

// Each attack is refused once with the hero in reach, then has to follow him and strike. The
// attack object's address tells whether the enemy is still in the same attack or has moved on to
// another state.
TEST(BrEnemyStrikeRefused, TheZEVClosesInAgainAndStrikesFromTheSameAttackTheCopDecidesAnewAtWorst)
{
    struct Case
    {
        char const* name;
        bool cop;
        // Builds the attack under test; the AI machine receives it through ChangeState, and the
        // test keeps the pointer only to compare it.
        std::function<BrAIState*(BrEnemy*, BrPlayer*)> attack;
        // Recognises the character state that the attack's blow puts the enemy in.
        std::function<bool(NoxTState<NoxGameAsset>*)> blow;
    };
    Case const cases[] = {
        {"ZEV combo", false, [](BrEnemy* e, BrPlayer* p) { return new BrAIStateZEVAttack1(e, p); },
         [](NoxTState<NoxGameAsset>* s) { return dynamic_cast<BrCharacterStateZEVAttack1*>(s) != nullptr; }},
        {"ZEV slide", false, [](BrEnemy* e, BrPlayer*) { return new BrAIStateZEVAttack2(e); },
         [](NoxTState<NoxGameAsset>* s) { return dynamic_cast<BrCharacterStateZEVAttack2*>(s) != nullptr; }},
        {"ZEV power", false, [](BrEnemy* e, BrPlayer* p) { return new BrAIStateZEVAttack3(e, p); },
         [](NoxTState<NoxGameAsset>* s) { return dynamic_cast<BrCharacterStateZEVAttack3*>(s) != nullptr; }},
        {"riot cop", true, [](BrEnemy* e, BrPlayer* p) { return new BrAIStateRiotCopHit(e, p); },
         [](NoxTState<NoxGameAsset>* s) { return dynamic_cast<BrCharacterStateHit1*>(s) != nullptr; }},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        // The hero starts 450 away, out of reach, so that no blow is struck before the refusal is
        // staged.
        BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-450, 0, 0), 1.0f);
        BrEnemy* enemy =
            c.cop ? static_cast<BrEnemy*>(world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0)))
                  : world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        world.Step(1.0f / 60.0f); // the target is acquired
        BrAIState* attack = c.attack(enemy, hero);
        enemy->SetVelocity(NoxVector3D(-100, 0, 0)); // walking up to the hero
        enemy->GetAIStateMachine()->ChangeState(attack);
        // A zero-length update makes the waiting attack current without letting time pass.
        enemy->GetAIStateMachine()->Update(0.0f);
        ASSERT_EQ(enemy->GetAIStateMachine()->GetCurrentState(), attack);

        // The hero in reach for the refused blow, then a step back out of it: the enemy has to walk after
        // him.
        hero->SetPosition(NoxVector3D(-100, 0, 0));
        RefuseTheNextBlow(enemy, kRefusedStep);
        // The refusal alone must not throw the enemy out of his attack.
        ASSERT_EQ(enemy->GetAIStateMachine()->GetCurrentState(), attack);
        hero->SetPosition(NoxVector3D(-450, 0, 0));
        const int frames =
            world.StepUntil(kRefusedStep, 80,
                            [&]
                            {
                                // Stops at whichever comes first, the blow or a change of AI
                                // state; the checks after the loop decide whether that outcome is
                                // allowed.
                                return enemy->GetAIStateMachine()->GetCurrentState() != attack ||
                                       c.blow(enemy->GetStateMachine()->GetCurrentState());
                            });
        ASSERT_GT(frames, 0);
        // He started at x 0 and the hero stood at -100 for the refused blow. Being past -200 shows
        // that he walked after the hero instead of striking on the spot.
        EXPECT_LT(enemy->GetPosition().GetX(), -200.0f);
        // For the ZEV's three attacks leaving the attack is a failure; the cop may do it, but only
        // into his decide state.
        if (enemy->GetAIStateMachine()->GetCurrentState() != attack)
        {
            // The cop's walk is braked and may come to rest just short of his reach.
            EXPECT_TRUE(c.cop);
            EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(enemy), nullptr);
        }
    }
}

// The same refusal for the Sheperd, with the hero stepping away to the right. Unlike the cop, he
// is given no way out through a new decision.
TEST(BrEnemyStrikeRefused, TheSheperdClosesInAgainAndPunchesFromTheSameAttack)
{
    BrFakeWorld world{BrFakeWorld::Cast::Bosses};
    BrEnemyTest::SheperdInAttack const start(world, NoxVector3D(100.0f, -100.0f, 0.0f));
    ASSERT_NE(start.attack, nullptr);
    BrSheperd* sheperd = start.sheperd;
    BrStateHero* hero = start.hero;
    BrAIState* attack = start.attack;

    RefuseTheNextBlow(sheperd, kRefusedStep);
    // The attack must not record the refused blow as struck, or it would wait for the end of a
    // punch that never began.
    EXPECT_FALSE(BrFakeWorld::AIStateOf<BrAIStateSheperdAttack>(sheperd)->GetStruck());
    hero->SetPosition(NoxVector3D(450.0f, -100.0f, 0.0f));
    const int frames =
        world.StepUntil(kRefusedStep, 80,
                        [&]
                        {
                            // Both must hold in the same step. If he leaves this attack for good,
                            // the condition stays false and the 80 steps run out.
                            return sheperd->GetAIStateMachine()->GetCurrentState() == attack &&
                                   dynamic_cast<BrCharacterStateHit1*>(
                                       sheperd->GetStateMachine()->GetCurrentState()) != nullptr;
                        });
    EXPECT_GT(frames, 0);
    // The hero now stands at 450, so a punch thrown without walking after him would fail here.
    EXPECT_GT(sheperd->GetPosition().GetX(), 200.0f);
}

// Here the first blow lands normally and the second is refused, at the moment the first one's
// animation ends.
TEST(BrEnemyStrikeRefused, ARefusedFollowUpBlowOfTheCopIsStruckAgainOrHeDecidesAnew)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    // At a distance of 100 the hero is in reach from the start, so the cop can strike within the
    // 10 steps allowed below.
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    BrRiotCop* cop = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
    world.Step(1.0f / 60.0f);
    BrAIState* attack = new BrAIStateRiotCopHit(cop, hero);
    cop->GetAIStateMachine()->ChangeState(attack);
    cop->GetAIStateMachine()->Update(0.0f);
    ASSERT_GT(world.StepUntil(kRefusedStep, 10,
                              [&] {
                                  return dynamic_cast<BrCharacterStateHit1*>(
                                             cop->GetStateMachine()->GetCurrentState()) != nullptr;
                              }),
              0);
    // Both blows are of the same class, so the first is remembered by address to tell a new blow
    // from the one still running.
    NoxTState<NoxGameAsset>* first = cop->GetStateMachine()->GetCurrentState();

    // The blow's animation ends with another change already waiting: the follow-up blow is refused.
    cop->GetStateMachine()->ChangeState(new BrCharacterStateIdle(cop, kWaitingPriority));
    // Fires the end of the animation by hand. The idle has to be waiting before this call, because
    // the follow-up blow is asked for from within it.
    cop->GetSpriteAnimationPlayer()->TriggerEndCallbacks();
    // The idle still waiting shows that the follow-up blow did not take its place.
    ASSERT_NE(dynamic_cast<BrCharacterStateIdle*>(cop->GetStateMachine()->GetPendingState()), nullptr);
    const int frames =
        world.StepUntil(kRefusedStep, 20,
                        [&]
                        {
                            NoxTState<NoxGameAsset>* now = cop->GetStateMachine()->GetCurrentState();
                            // A blow counts only if it is another object than the first; otherwise
                            // the loop would stop at once on the blow already running.
                            return cop->GetAIStateMachine()->GetCurrentState() != attack ||
                                   (now != first && dynamic_cast<BrCharacterStateHit1*>(now) != nullptr);
                        });
    ASSERT_GT(frames, 0);
    if (cop->GetAIStateMachine()->GetCurrentState() != attack)
    {
        EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(cop), nullptr);
    }
}

// The refusal comes in the AI state's very first update, so the state has to ask for its pose
// again later and still run to its end.
TEST(BrEnemyStrikeRefused, APoseRefusedAsTheAIStateBeginsIsAskedForAgainAndItsEndIsReached)
{
    struct Case
    {
        char const* name;
        std::function<BrAIState*(BrEnemy*)> state;
        std::function<bool(NoxTState<NoxGameAsset>*)> pose;
        // Tells that the AI state has finished, for the backup call by the enemy being back in his
        // decide state.
        std::function<bool(BrEnemy*)> over;
    };
    Case const cases[] = {
        {"ZEV backup call", [](BrEnemy* e) { return new BrAIStateZEVCallBackup(e); },
         [](NoxTState<NoxGameAsset>* s)
         { return dynamic_cast<BrCharacterStateZEVCallBackup*>(s) != nullptr; },
         [](BrEnemy* e) { return BrFakeWorld::AIStateOf<BrAIStateZEVDecide>(e) != nullptr; }},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
        world.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
        BrEnemy* enemy = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
        world.Step(1.0f / 60.0f);
        BrAIState* state = c.state(enemy);
        enemy->GetAIStateMachine()->ChangeState(state);
        // The AI state is only waiting at this point. The idle goes in before the update that
        // begins it, so its first request for the pose meets a change already there.
        enemy->GetStateMachine()->ChangeState(new BrCharacterStateIdle(enemy));
        enemy->GetAIStateMachine()->Update(0.0f);
        ASSERT_EQ(enemy->GetAIStateMachine()->GetCurrentState(), state);
        // Confirms the refusal: what waits on the character machine is not the pose.
        ASSERT_FALSE(c.pose(enemy->GetStateMachine()->GetPendingState()));

        bool posed = false;
        const int frames =
            world.StepUntil(kRefusedStep, 40,
                            [&]
                            {
                                // The pose is over by the time the decide state is reached, so it
                                // is noted at each step, before the end is tested.
                                posed = posed || c.pose(enemy->GetStateMachine()->GetCurrentState());
                                return c.over(enemy);
                            });
        EXPECT_GT(frames, 0);
        // Without this check, a state that gave up its pose and went straight on to decide would
        // pass.
        EXPECT_TRUE(posed);
    }
}
