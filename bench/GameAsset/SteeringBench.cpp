// Cost of one frame of a world tree of moving objects, each steered by a seek and a wander behaviour.
// The figure to read is "per_asset": the time of one object's update in one frame. It should stay flat
// as the world grows.
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxMovingGameAsset.h"
#include "NoxMovingGameAssetDesc.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorSeek.h"
#include "NoxSteeringBehaviorWander.h"
#include "NoxSteeringBehaviors.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Objects hang under groups of this size, as a level's objects hang under their scene parts.
constexpr int GroupSize = 1000;

float Spread(float range)
{
    return (NoxRandom::NextFloat() * 2.0f - 1.0f) * range;
}

struct World
{
    explicit World(int count)
    {
        NoxRandom::Seed(1234);
        NoxGameAssetDesc rootDesc;
        root = manager.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&rootDesc, false);
        NoxGameAsset* group = nullptr;
        for (int i = 0; i < count; ++i)
        {
            if (i % GroupSize == 0)
            {
                group = manager.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&rootDesc, false);
                group->AttachTo(root);
            }
            NoxMovingGameAssetDesc desc;
            desc.m_Position = NoxVector3D(Spread(5000.0f), Spread(500.0f), 0.0f);
            auto* mover = manager.CreateGameAsset<NoxMovingGameAsset, NoxMovingGameAssetDesc>(&desc, false);
            mover->AttachTo(group);
            seeks.emplace_back(new NoxSteeringBehaviorSeek());
            seeks.back()->SetTarget(NoxVector3D(Spread(5000.0f), Spread(500.0f), 0.0f));
            wanders.emplace_back(new NoxSteeringBehaviorWander());
            mover->GetSteeringBehaviors()->AddSteeringBehavior(seeks.back().get());
            mover->GetSteeringBehaviors()->AddSteeringBehavior(wanders.back().get());
        }
    }

    // Declared first so that it goes last: the behaviours leave their sets before the objects go.
    NoxGameAssetManager manager;
    NoxGameAsset* root = nullptr;
    std::vector<std::unique_ptr<NoxSteeringBehaviorSeek>> seeks;
    std::vector<std::unique_ptr<NoxSteeringBehaviorWander>> wanders;
};

void BM_UpdateSteeredWorld(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    World world(count);
    const float dt = 1.0f / 60.0f;
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        world.root->Update(dt);
    for (auto _ : state)
        world.root->Update(dt);
    state.counters["per_asset"] =
        benchmark::Counter(static_cast<double>(count) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

// Fixed frame counts keep each size to one set-up and a few seconds.
BENCHMARK(BM_UpdateSteeredWorld)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSteeredWorld)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSteeredWorld)->Arg(100000)->Iterations(30)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
