// Cost of one frame of a scene with 2 heroes and N generic enemies, each hunting the nearest hero,
// closing in on him with a pursuit beside him and evading the heroes, through its AI and steering.
// The figure to read is "per_enemy": one enemy's share of a frame. It should stay flat as N grows.
#include "../../tests/game/Application/BrTestApplication.h"
#include "BrAIState.h"
#include "BrAIStateIdle.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
class GenericEnemy : public BrEnemy
{
public:
    // Pursues its hunted target at its punch's reach while evading the heroes.
    class Chase : public BrAIState
    {
    public:
        explicit Chase(GenericEnemy* owner) : BrAIState(owner), m_Enemy(owner) {}
        void Enter() override
        {
            m_Enemy->GetSteeringBehaviors()->AddSteeringBehavior(&m_Enemy->m_Pursuit);
            m_Enemy->GetSteeringBehaviors()->AddSteeringBehavior(&m_Enemy->m_Evade);
        }
        void Update(float) override
        {
            BrCharacter* target = m_Enemy->GetTargetPredated();
            if (target != m_Enemy->m_Pursuit.GetEvader())
                m_Enemy->m_Pursuit.SetEvader(target);
        }
        void Exit() override
        {
            m_Enemy->GetSteeringBehaviors()->RemoveSteeringBehavior(&m_Enemy->m_Pursuit);
            m_Enemy->GetSteeringBehaviors()->RemoveSteeringBehavior(&m_Enemy->m_Evade);
        }
        void HandleMessage(NoxMessage*) override {}

    private:
        GenericEnemy* m_Enemy;
    };

    GenericEnemy()
    {
        m_Pursuit.SetOffset(100.0f);
        m_Evade.SetPursuedByPlayers(true);
        m_Evade.SetFriendlyDistance(120.0f);
    }
    ~GenericEnemy() override { GetSteeringBehaviors()->RemoveAllSteeringBehaviors(); }
    BrAIState* CreateDecideState() override { return new Chase(this); }

private:
    BrSteeringBehaviorPursuitOffset m_Pursuit;
    BrSteeringBehaviorEvade m_Evade;
};

float Spread(float range)
{
    return (NoxRandom::NextFloat() * 2.0f - 1.0f) * range;
}

void BM_EnemyAIFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NoxRandom::Seed(1234);
    auto app = std::make_unique<BrTestApplication>();
    app->AddPlayer("Razad");
    app->AddPlayer("Dozi");
    for (unsigned int i = 0; i < 2; ++i)
    {
        BrPlayer* hero = app->GetPlayer(i);
        hero->SetCurrentHitPoints(100);
        hero->SetPosition(NoxVector3D(i == 0 ? -300.0f : 300.0f, -200.0f, 0.0f));
    }
    for (int i = 0; i < count; ++i)
    {
        BrEnemyDesc desc;
        desc.m_Mouse = false;
        desc.m_MaxSpeed = 300.0f;
        desc.m_Position = NoxVector3D(Spread(1200.0f), -200.0f + Spread(150.0f), 0.0f);
        auto* enemy = app->Create<GenericEnemy>(desc);
        app->GetWorldRoot()->AddChild(enemy);
        enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
    }
    NoxGameAsset* world = app->GetWorldRoot();
    const float dt = 1.0f / 60.0f;
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        world->Update(dt);
    for (auto _ : state)
        world->Update(dt);
    state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(BM_EnemyAIFrame)->Arg(10)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyAIFrame)->Arg(100)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyAIFrame)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
