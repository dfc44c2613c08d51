#include "BrEnemyTestSupport.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRunAway.h"
#include "BrAIStateWonder.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrNames.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorRunAway.h"
#include "NoxArrayException.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

#include <algorithm>
#include <cmath>

using namespace BrAITest;
using namespace BrEnemyTest;

namespace
{
class BrEnemyBase : public ::testing::Test
{
protected:
    BrPlayer* AddPlayer(char const* hero, NoxVector3D position, int hitPoints = 100)
    {
        world.app.AddPlayer(hero);
        BrPlayer* player = world.app.GetPlayer(world.app.GetPlayerCount() - 1);
        player->SetPosition(position);
        player->SetCurrentHitPoints(hitPoints);
        return player;
    }

    BrFakeWorld world;
};
} // namespace

TEST_F(BrEnemyBase, CreationPreparesItsBehaviours)
{
    BrEnemyDesc desc;
    desc.m_Mouse = false;
    desc.m_iAIMode = 1;
    Enemy* enemy = world.app.Create<Enemy>(desc);
    EXPECT_EQ(1, enemy->GetAIMode());
    EXPECT_EQ(0, enemy->GetMaxAIMode());
    EXPECT_FALSE(enemy->GetCanFreeFall());
    EXPECT_EQ(0, enemy->GetCurrentStamina());
    ASSERT_NE(nullptr, enemy->GetRunAwayBehavior());
    ASSERT_NE(nullptr, enemy->GetObstacleAvoidBehavior());
    EXPECT_EQ(0u, enemy->GetSteeringBehaviors()->GetSteeringBehaviorCount());
    EXPECT_EQ(nullptr, enemy->GetAIStateMachine()->GetPendingState());
    world.DeleteNow(enemy);
}

// Scripts that ask whether all enemies are down see every one of the world's, however many.
TEST_F(BrEnemyBase, TheWorldListsEveryOneOfItsEnemies)
{
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 300; ++i)
        enemies.push_back(MakeEnemy(world, Zero));
    std::vector<BrEnemy*> listed;
    world.app.CollectEnemies(listed);
    EXPECT_EQ(300u, listed.size());
    world.DeleteNow(enemies[7]);
    world.app.CollectEnemies(listed);
    EXPECT_EQ(299u, listed.size());
    EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), static_cast<BrEnemy*>(enemies[7])));
}

// The first update picks the nearest living player; the next forces a re-acquisition and loads the timer.
TEST_F(BrEnemyBase, HuntsTheNearestLivingPlayer)
{
    BrPlayer* far = AddPlayer("Razad", NoxVector3D(400.0f, 0.0f, 0.0f));
    BrPlayer* near = AddPlayer("Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f));
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->Update(0.1f);
    EXPECT_EQ(near, enemy->GetTargetPredated());

    // The target dies: lost in the next update, the other player picked in the one after.
    near->SetCurrentHitPoints(0);
    enemy->Update(0.1f);
    EXPECT_EQ(nullptr, enemy->GetTargetPredated());
    enemy->Update(0.1f);
    EXPECT_EQ(far, enemy->GetTargetPredated());

    // Everybody dead: the dead target stays.
    far->SetCurrentHitPoints(0);
    enemy->Update(0.1f);
    enemy->Update(0.1f);
    EXPECT_EQ(far, enemy->GetTargetPredated());

    // A player deleted while hunted leaves no target behind.
    far->SetCurrentHitPoints(10);
    enemy->Update(0.1f);
    EXPECT_EQ(far, enemy->GetTargetPredated());
    world.app.DeletePlayer(far);
    world.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(nullptr, enemy->GetTargetPredated());
    enemy->Update(0.1f);
}

TEST_F(BrEnemyBase, AcquisitionPeriodAndTies)
{
    BrPlayer* first = AddPlayer("Razad", NoxVector3D(100.0f, 0.0f, 0.0f));
    BrPlayer* second = AddPlayer("Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f));
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->Update(0.1f);
    EXPECT_EQ(first, enemy->GetTargetPredated()); // equal distance: the lower slot

    // Re-acquired every 3 s: the second player comes nearer, and is taken only once the period ran out.
    enemy->Update(0.1f); // forced re-acquisition, same target, timer loaded
    second->SetPosition(NoxVector3D(-10.0f, 0.0f, 0.0f));
    for (int frame = 0; frame < 28; ++frame)
        enemy->Update(0.1f);
    EXPECT_EQ(first, enemy->GetTargetPredated());
    for (int frame = 0; frame < 4; ++frame)
        enemy->Update(0.1f);
    EXPECT_EQ(second, enemy->GetTargetPredated());

    enemy->SetTargetAquisitionFrequency(-1.0f);
    EXPECT_EQ(0.0f, enemy->GetTargetAquisitionFrequency());
    enemy->SetTargetAquisitionFrequency(std::nanf(""));
    EXPECT_EQ(0.0f, enemy->GetTargetAquisitionFrequency());
}

TEST_F(BrEnemyBase, ClosestPlayerPrefersPlayerZeroUnlessALivingOneIsNearer)
{
    Enemy* enemy = MakeEnemy(world, Zero);
    EXPECT_EQ(nullptr, enemy->ComputeClosestPlayer()); // no player: nobody, no exception
    BrPlayer* zero = AddPlayer("Razad", NoxVector3D(100.0f, 0.0f, 0.0f), 0);
    BrPlayer* one = AddPlayer("Dozi", NoxVector3D(200.0f, 0.0f, 0.0f));
    EXPECT_EQ(zero, enemy->ComputeClosestPlayer());
    one->SetPosition(NoxVector3D(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(one, enemy->ComputeClosestPlayer());
}

TEST_F(BrEnemyBase, FrontAndBackTargetsKeepTheFrontAttackListsRight)
{
    BrPlayer* razad = AddPlayer("Razad", NoxVector3D(100.0f, 0.0f, 0.0f));
    BrPlayer* dozi = AddPlayer("Dozi", NoxVector3D(-100.0f, 0.0f, 0.0f));
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->SetAITarget(razad, true);
    enemy->SetAITarget(razad, true);
    EXPECT_EQ(1u, razad->GetFrontAttackEnemyCount());
    EXPECT_EQ(razad, enemy->GetFrontTarget());
    enemy->SetAITarget(dozi, false);
    EXPECT_EQ(0u, razad->GetFrontAttackEnemyCount());
    EXPECT_EQ(dozi, enemy->GetBackTarget());
    EXPECT_EQ(nullptr, enemy->GetFrontTarget());
    enemy->SetAITarget(dozi, true);
    enemy->SetAITarget(nullptr, true);
    EXPECT_EQ(nullptr, enemy->GetFrontTarget());
    EXPECT_EQ(nullptr, enemy->GetBackTarget());
    EXPECT_EQ(0u, dozi->GetFrontAttackEnemyCount());

    // A knock-out leaves the list and switches the AI off.
    enemy->SetAITarget(dozi, true);
    enemy->KO();
    EXPECT_EQ(0u, dozi->GetFrontAttackEnemyCount());
    EXPECT_FALSE(enemy->GetIsAIActive());
    EXPECT_TRUE(IsAI<BrAIStateIdle>(enemy->GetAIStateMachine()->GetPendingState()));
    EXPECT_EQ(10, enemy->GetAIStateMachine()->GetPendingState()->GetPriority());
    enemy->Resurrect();
    EXPECT_TRUE(enemy->GetIsAIActive());
}

TEST_F(BrEnemyBase, SpawnOnKnockOutHoldsEnemiesHiddenUntilTheKnockOut)
{
    Enemy* boss = MakeEnemy(world, Zero);
    Enemy* held = MakeEnemy(world, Zero);
    boss->AddSpawnOnKO(held->GetID());
    boss->AddSpawnOnKO(held->GetID());
    boss->AddSpawnOnKO(4242); // names no object
    EXPECT_EQ(2u, boss->GetSpawnOnKOCount());
    EXPECT_FALSE(held->GetIsVisibleInGame());
    EXPECT_FALSE(held->GetIsEnabledInGame());
    EXPECT_TRUE(held->IsTriggered());
    EXPECT_THROW(boss->GetSpawnOnKO(2), NoxArrayException);
    EXPECT_THROW(boss->SetSpawnOnKO(2, 1), NoxArrayException);

    held->SetEnabled(false, true);
    held->SetRender(false, true);
    boss->KO();
    EXPECT_TRUE(held->GetEnabled());
    EXPECT_TRUE(held->GetRender());
    EXPECT_EQ(2u, boss->GetSpawnOnKOCount());

    // Deleting the holder marks the held enemy for play again; deleting the held one unlists it.
    Enemy* other = MakeEnemy(world, Zero);
    other->AddSpawnOnKO(held->GetID());
    world.DeleteNow(boss);
    EXPECT_FALSE(held->GetIsVisibleInGame()); // another holder still lists it
    world.DeleteNow(held);
    EXPECT_EQ(0u, other->GetSpawnOnKOCount());
}

TEST_F(BrEnemyBase, GrabbedAndFreeRequestTheirStates)
{
    Hero* zerido = MakeHero(world, "Zerido", NoxVector3D(100.0f, 0.0f, 0.0f));
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->Update(0.1f);
    Deliver(world, zerido, enemy, BrNames::MSG_GRABBED);
    EXPECT_EQ(zerido, enemy->GetGrabber());
    EXPECT_TRUE(IsAI<BrAIStateIdle>(enemy->GetAIStateMachine()->GetCurrentState()));
    EXPECT_EQ(5, enemy->GetAIStateMachine()->GetCurrentState()->GetPriority());
    auto const& grabbed = *enemy->GetStateMachine()->GetCurrentState();
    EXPECT_EQ("BrCharacterStateEnemyGrabbed", std::string(typeid(grabbed).name()).substr(2));
    Deliver(world, zerido, enemy, BrNames::MSG_FREE);
    EXPECT_TRUE(Is<BrCharacterStateInPain>(enemy->GetStateMachine()->GetCurrentState()));

    // "Free" loses against a pending hit state.
    enemy->GetStateMachine()->ChangeState(new BrCharacterStateFall(enemy, 4, false, false));
    world.app.GetMessageManager()->SendMessage(zerido, enemy, NoxUnicode(BrNames::MSG_FREE), nullptr, 0);
    world.app.GetMessageManager()->Update(0.0f);
    enemy->Update(0.0f);
    EXPECT_TRUE(Is<BrCharacterStateFall>(enemy->GetStateMachine()->GetCurrentState()));
}

// The idle state brakes until stopped, and starts the class's decision state only while the AI is on,
// the enemy enabled and its character idle.
TEST_F(BrEnemyBase, IdleDispatchesTheClassesDecisionWhenTheEnemyMayAct)
{
    struct Case
    {
        char const* name;
        bool aiOn;
        bool enabled;
        bool characterIdle;
        bool hasDecide;
        int decided;
    };
    const Case cases[] = {
        {"may act", true, true, true, true, 1},
        {"AI off", false, true, true, true, 0},
        {"disabled", true, false, true, true, 0},
        {"character busy", true, true, false, true, 0},
        {"a class without a decision stays idle", true, true, true, false, 0},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enemy* enemy = MakeEnemy(world, Zero);
        enemy->withDecide = c.hasDecide;
        enemy->Update(0.1f); // character idle
        enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
        if (!c.aiOn)
            enemy->SetIsAIActive(false);
        if (!c.characterIdle)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, 4));
        enemy->SetEnabled(c.enabled, true);
        // The machines alone, so that a disabled enemy's idle state runs too.
        enemy->GetStateMachine()->Update(0.1f);
        for (int frame = 0; frame < 3; ++frame)
            enemy->GetAIStateMachine()->Update(0.1f);
        EXPECT_EQ(c.decided, enemy->decided);
        EXPECT_EQ(c.decided == 0, IsAI<BrAIStateIdle>(enemy->GetAIStateMachine()->GetCurrentState()));
    }
}

TEST_F(BrEnemyBase, IdleWaitsForTheCharacterAndTheAISwitch)
{
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->Update(0.1f);
    enemy->SetIsAIActive(false);
    for (int frame = 0; frame < 5; ++frame)
        enemy->Update(0.1f);
    EXPECT_EQ(0, enemy->decided);
    EXPECT_TRUE(IsAI<BrAIStateIdle>(enemy->GetAIStateMachine()->GetCurrentState()));
    enemy->SetIsAIActive(true);
    enemy->Update(0.1f); // fresh idle, requests the decision
    enemy->Update(0.1f);
    EXPECT_EQ(1, enemy->decided);

    // Hit while idle: no decision until the stagger is over.
    Enemy* hit = MakeEnemy(world, Zero);
    hit->Update(0.1f);
    hit->GetStateMachine()->ChangeState(new BrCharacterStateInPain(hit, 4));
    hit->GetAIStateMachine()->ChangeState(new BrAIStateIdle(hit, 5));
    hit->Update(0.1f);
    hit->Update(0.1f);
    EXPECT_EQ(0, hit->decided);
    // The stagger lasts its 0.7 s from the frame after its start; the decision follows once standing.
    int frames = 2;
    while (hit->decided == 0 && frames < 20)
    {
        hit->Update(0.1f);
        ++frames;
    }
    EXPECT_EQ(1, hit->decided);
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 10);
}

TEST_F(BrEnemyBase, IdleBrakesUntilTheEnemyHasStopped)
{
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->withDecide = false;
    enemy->SetVelocity(NoxVector3D(250.0f, 0.0f, 0.0f));
    enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
    enemy->Update(0.1f);
    NoxSteeringBehaviors* set = enemy->GetSteeringBehaviors();
    EXPECT_EQ(1u, set->GetSteeringBehaviorCount());
    int frames = 0;
    while (set->GetSteeringBehaviorCount() > 0 && frames < 100)
    {
        enemy->Update(0.1f);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_LE(enemy->GetVelocity().Length(), enemy->GetMinSpeed());
}

// Pushed into motion once the brake is off (he had stopped), he must brake again: left without it he
// walked on for ever, his AI idle and never deciding, out of the view.
TEST_F(BrEnemyBase, IdleBrakesAgainWhenSetMovingAfterHeStopped)
{
    Enemy* enemy = MakeEnemy(world, Zero);
    enemy->withDecide = false;
    enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
    enemy->Update(0.1f);
    enemy->Update(0.1f);
    NoxSteeringBehaviors* set = enemy->GetSteeringBehaviors();
    ASSERT_EQ(0u, set->GetSteeringBehaviorCount());
    enemy->SetVelocity(NoxVector3D(163.0f, 0.0f, 0.0f));
    int frames = 0;
    while (enemy->GetVelocity().Length() > enemy->GetMinSpeed() && frames < 100)
    {
        enemy->Update(0.1f);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    // At rest the brake is taken off again.
    enemy->Update(0.1f);
    EXPECT_EQ(0u, set->GetSteeringBehaviorCount());
}

// A script walks an enemy whose AI it keeps off: the idle state entered at the switch (or at a grab on the
// way) must not brake against the walk. Summed with it, the brake made the speed swing from frame to frame,
// and an enemy held back on one side (at the band's edge, against a wall) swung about his place for ever.
TEST_F(BrEnemyBase, IdleLeavesAScriptedWalkToReachItsPlace)
{
    struct Case
    {
        char const* name;
        int walkedFrames; // frames of walk before the idle state is asked for
        NoxVector3D place;
    };
    const Case cases[] = {
        {"the AI switched off as the walk sets off", 0, NoxVector3D(40.0f, 0.0f, 0.0f)},
        {"idle again on the way, as after a grab", 2, NoxVector3D(200.0f, 0.0f, 0.0f)},
        {"a short step in depth", 0, NoxVector3D(15.0f, -32.0f, 0.0f)},
        {"a long walk", 0, NoxVector3D(750.0f, 0.0f, 0.0f)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enemy* enemy = MakeEnemy(world, Zero);
        enemy->withDecide = false;
        enemy->Update(0.1f);
        NoxSteeringBehaviorArrive walk;
        walk.SetTarget(c.place);
        enemy->GetSteeringBehaviors()->AddSteeringBehavior(&walk);
        for (int frame = 0; frame < c.walkedFrames; ++frame)
            enemy->Update(0.1f);
        enemy->SetIsAIActive(false);
        // Under way, the walk only slows down as it nears the place: a brake summed with it made the speed
        // swing up and down from frame to frame.
        int rises = 0;
        unsigned int mostSteering = 0; // behaviours in the set
        float speed = enemy->GetVelocity().Length();
        int frames = 0;
        while (frames < 100 && !(enemy->GetVelocity().Length() <= enemy->GetMinSpeed() &&
                                 (c.place - enemy->GetPosition()).Length() < 5.0f))
        {
            enemy->Update(0.1f);
            ++frames;
            mostSteering = std::max(mostSteering, enemy->GetSteeringBehaviors()->GetSteeringBehaviorCount());
            float const now = enemy->GetVelocity().Length();
            if (frames > 3 && now > speed + 1.0f)
                ++rises;
            speed = now;
        }
        EXPECT_EQ(rises, 0);
        EXPECT_LT(frames, 40) << enemy->GetPosition().GetX() << "," << enemy->GetPosition().GetY();
        EXPECT_EQ(mostSteering, 1u); // the walk alone
        // The idle state brakes again once the walk is taken back.
        enemy->GetSteeringBehaviors()->RemoveSteeringBehavior(&walk);
        enemy->SetVelocity(NoxVector3D(250.0f, 0.0f, 0.0f));
        enemy->SetIsAIActive(false);
        enemy->Update(0.1f);
        EXPECT_EQ(1u, enemy->GetSteeringBehaviors()->GetSteeringBehaviorCount());
    }
}

// An enemy runs off the view along x and is switched off beyond -640 - w/2 or 1280 + w/2.
TEST_F(BrEnemyBase, RunAwayLeavesTheViewAndIsSwitchedOff)
{
    struct Case
    {
        float startX;
        float direction;
    };
    for (Case const c : {Case{0.0f, -1.0f}, Case{1.0f, 1.0f}})
    {
        SCOPED_TRACE(c.startX);
        Enemy* enemy = MakeEnemy(world, NoxVector3D(c.startX, -200.0f, 0.0f));
        BrSteeringBehaviorObstacleAvoidance* avoid = enemy->GetObstacleAvoidBehavior();
        enemy->GetSteeringBehaviors()->AddSteeringBehavior(avoid);
        enemy->RunAway();
        enemy->Update(0.1f);
        EXPECT_TRUE(IsAI<BrAIStateRunAway>(enemy->GetAIStateMachine()->GetCurrentState()));
        EXPECT_EQ(1u, enemy->GetSteeringBehaviors()->GetSteeringBehaviorCount());
        const float halfWidth = enemy->GetWidth() / 2.0f;
        const float bound = c.direction > 0.0f ? 1280.0f + halfWidth : -640.0f - halfWidth;
        int frames = 0;
        float lastX = enemy->GetPosition().GetX();
        while (enemy->GetEnabled() && frames < 200)
        {
            lastX = enemy->GetPosition().GetX();
            enemy->Update(0.1f);
            ++frames;
        }
        EXPECT_FALSE(enemy->GetEnabled());
        EXPECT_FALSE(enemy->GetRender());
        const float x = enemy->GetPosition().GetX();
        EXPECT_TRUE(c.direction > 0.0f ? x > bound : x < bound) << x;
        EXPECT_TRUE(c.direction > 0.0f ? lastX <= bound : lastX >= bound) << lastX;
    }
}

TEST_F(BrEnemyBase, RunAwayBoundsAreExclusive)
{
    Enemy* enemy = MakeEnemy(world, Zero);
    const float halfWidth = enemy->GetWidth() / 2.0f;
    BrAIStateRunAway* state = new BrAIStateRunAway(enemy);
    enemy->GetAIStateMachine()->ChangeState(state);
    enemy->SetPosition(NoxVector3D(1280.0f + halfWidth, 0.0f, 0.0f));
    enemy->GetAIStateMachine()->Update(0.0f);
    EXPECT_TRUE(enemy->GetEnabled());
    enemy->SetPosition(NoxVector3D(-640.0f - halfWidth, 0.0f, 0.0f));
    state->Update(0.0f);
    EXPECT_TRUE(enemy->GetEnabled());
    enemy->SetPosition(NoxVector3D(1280.5f + halfWidth, 0.0f, 0.0f));
    state->Update(0.0f);
    EXPECT_FALSE(enemy->GetEnabled());
}

TEST_F(BrEnemyBase, WonderWaitsARandomTimeThenDecides)
{
    BrPlayer* razad = AddPlayer("Razad", NoxVector3D(0.0f, -500.0f, 0.0f));
    struct Case
    {
        uint32_t seed;
        NoxVector3D position;
    };
    for (uint32_t seed : {1u, 7u, 42u})
    {
        SCOPED_TRACE(seed);
        Enemy* enemy = MakeEnemy(world, NoxVector3D(300.0f, -200.0f, 0.0f));
        enemy->SetAITarget(razad, true);
        NoxRandom::Seed(seed);
        const int draw = NoxRandom::Next() % 30;
        NoxRandom::Seed(seed);
        auto* wonder = new BrAIStateWonder(enemy);
        enemy->GetAIStateMachine()->ChangeState(wonder);
        enemy->GetAIStateMachine()->Update(0.0f);
        EXPECT_FLOAT_EQ(draw / 10.0f, wonder->GetWaitTime() + 0.0f);
        EXPECT_EQ(nullptr, enemy->GetFrontTarget());
        EXPECT_EQ(0u, razad->GetFrontAttackEnemyCount());
        // Turned toward the first player.
        NoxVector3D toPlayer = razad->GetPosition() - enemy->GetPosition();
        toPlayer.Normalize();
        EXPECT_TRUE(Near(enemy->GetDirection(), toPlayer));
        int frames = 0;
        while (enemy->decided == 0 && frames < 40)
        {
            enemy->GetAIStateMachine()->Update(0.1f);
            ++frames;
        }
        // The frame the wait runs out requests the decision; it starts at the next update.
        EXPECT_EQ(static_cast<int>(std::ceil(draw - 1e-3f)) + 1, std::max(frames, 1)) << "wait " << draw;
    }
    // Within 50 of the destination (the origin) the pause ends at once.
    Enemy* near = MakeEnemy(world, NoxVector3D(30.0f, 40.0f, 0.0f));
    near->GetAIStateMachine()->ChangeState(new BrAIStateWonder(near));
    near->GetAIStateMachine()->Update(0.0f);
    near->GetAIStateMachine()->Update(0.0f);
    EXPECT_EQ(1, near->decided);
}
