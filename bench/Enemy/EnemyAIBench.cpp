// Cost of one frame of a scene with 2 heroes and N generic enemies, each hunting the nearest hero,
// closing in on him with a pursuit beside him and evading the heroes, through its AI and steering.
// The figure to read is "per_enemy": one enemy's share of a frame. It should stay flat as N grows.
// Everyone has hit points to spare and nobody strikes, so every enemy keeps chasing for the whole run; the
// run fails when one is found doing anything else. Each enemy goes back to its starting spot every few
// seconds, each at its own moment, and the heroes stroll about, so the gang keeps running at every count
// instead of standing where it arrived during the long runs of the small counts.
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
#include "TestFiles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
    bool IsChasing() const { return dynamic_cast<Chase*>(GetAIStateMachine()->GetCurrentState()) != nullptr; }

private:
    BrSteeringBehaviorPursuitOffset m_Pursuit;
    BrSteeringBehaviorEvade m_Evade;
};

constexpr float RestartPeriod = 4.0f; // seconds an enemy runs before it starts again from its spot

float Spread(float range)
{
    return (NoxRandom::NextFloat() * 2.0f - 1.0f) * range;
}

struct Runner
{
    GenericEnemy* enemy;
    NoxVector3D home;
    float untilRestart; // seconds
};

struct Scene
{
    BrTestApplication* app;
    std::vector<Runner> runners;
    float time = 0.0f; // seconds
};

void Frame(Scene& scene, float dt)
{
    scene.time += dt;
    for (unsigned int i = 0; i < 2; ++i)
    {
        const float side = i == 0 ? -1.0f : 1.0f;
        scene.app->GetPlayer(i)->SetPosition(
            NoxVector3D(side * 300.0f + 200.0f * std::sin(0.9f * scene.time + side),
                        -200.0f + 60.0f * std::sin(0.6f * scene.time), 0.0f));
    }
    std::vector<Runner>& runners = scene.runners;
    for (Runner& runner : runners)
    {
        runner.untilRestart -= dt;
        if (runner.untilRestart > 0.0f)
            continue;
        runner.untilRestart += RestartPeriod;
        runner.enemy->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        runner.enemy->SetPosition(runner.home);
    }
    scene.app->InvalidateWorldLookups();
    scene.app->GetWorldRoot()->Update(dt);
}

void BM_EnemyAIFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NoxRandom::Seed(1234);
    auto app = std::make_unique<BrTestApplication>();
    // Standing polygons as the shipped characters have, so that the enemies' push-outs meet something.
    const std::string polygon = "<StandingCollisionZone><XPos>-25</XPos><YPos>-8</YPos><XPos>25</XPos>"
                                "<YPos>-8</YPos><XPos>25</XPos><YPos>8</YPos><XPos>-25</XPos><YPos>8</YPos>"
                                "</StandingCollisionZone>";
    std::string characters = "<Characters>\n";
    for (char const* name : {"Razad", "Dozi", "Grunt"})
        characters += std::string("<Character><Name>") + name +
                      "</Name><Lives>9</Lives><HitPoints>1000000</HitPoints>" + polygon + "</Character>\n";
    testfiles::WriteText(app->data.File("Characters.xml"), characters + "</Characters>\n");
    app->AddPlayer("Razad");
    app->AddPlayer("Dozi");
    for (unsigned int i = 0; i < 2; ++i)
    {
        BrPlayer* hero = app->GetPlayer(i);
        hero->SetInvincible(1.0e9f, false);
        hero->SetPosition(NoxVector3D(i == 0 ? -300.0f : 300.0f, -200.0f, 0.0f));
    }
    Scene scene{app.get(), {}};
    std::vector<Runner>& runners = scene.runners;
    for (int i = 0; i < count; ++i)
    {
        BrEnemyDesc desc;
        desc.m_Type = "Grunt";
        desc.m_Mouse = false;
        desc.m_MaxSpeed = 300.0f;
        // The same crowding at every count: the street grows with the gang, as a level's scenes do.
        desc.m_Position = NoxVector3D(Spread(120.0f * static_cast<float>(count)), -200.0f + Spread(150.0f), 0.0f);
        auto* enemy = app->Create<GenericEnemy>(desc);
        app->GetWorldRoot()->AddChild(enemy);
        enemy->GetAIStateMachine()->ChangeState(new BrAIStateIdle(enemy));
        runners.push_back({enemy, desc.m_Position, NoxRandom::NextFloat() * RestartPeriod});
    }
    const float dt = 1.0f / 60.0f;
    // One whole period first, so that the measured frames see the steady mix of arriving and running.
    for (int warmUp = 0; warmUp < static_cast<int>(RestartPeriod / dt) + 10; ++warmUp)
        Frame(scene, dt);
    for (auto _ : state)
        Frame(scene, dt);
    // Everyone still up, and every enemy still at it: the frames measured were frames of a fight.
    int moving = 0;
    for (Runner const& runner : runners)
    {
        GenericEnemy* enemy = runner.enemy;
        if (!enemy->IsChasing() || enemy->GetCurrentHitPoints() <= 0 || enemy->IsKo())
        {
            state.SkipWithError("an enemy stopped chasing");
            return;
        }
        moving += enemy->GetVelocity().LengthSquared() > 0.0f ? 1 : 0;
    }
    for (unsigned int i = 0; i < 2; ++i)
        if (app->GetPlayer(i)->GetCurrentHitPoints() <= 0)
        {
            state.SkipWithError("a hero went down");
            return;
        }
    state.counters["moving"] = static_cast<double>(moving) / count;
    state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(BM_EnemyAIFrame)->Arg(10)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyAIFrame)->Arg(100)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyAIFrame)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
