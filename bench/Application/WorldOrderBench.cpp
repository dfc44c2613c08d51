// Cost of putting the world's objects in drawing order (BrApplication::OrderWorldRoot), once a frame, for
// a crowd that moves between frames: a tenth of the objects stand at depths of their own (backdrops and
// foregrounds), the rest on the ground band, each with a ground polygon but one in fifty, on a street that
// grows with the crowd. Every frame each object on the band takes a small step, so the order changes and
// the world root is rewritten; the step is outside the timing.
// Run: build/release/bin/bench_WorldOrder [--rounds=N]. It prints
// "world order, per unit N=10000 / N=1000: min X, median Y": the time per object of ordering 10,000
// objects against 1,000 in the same run (1 is a flat cost per object).
#include "../../tests/game/Application/BrTestApplication.h"
#include "BenchRatio.h"
#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "NoxRandom.h"

#include <memory>
#include <vector>

namespace
{
struct OrderWorld
{
    explicit OrderWorld(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Depth = i % 10 == 0 ? static_cast<float>(i % 7) - 3.0f : 0.0f;
            desc.m_Position = NoxVector3D((NoxRandom::NextFloat() - 0.5f) * 60.0f * static_cast<float>(count),
                                          -360.0f + NoxRandom::NextFloat() * 300.0f, 0.0f);
            BrGameAsset* object = app.Create<BrGameAsset>(desc);
            if (i % 50 != 7)
            {
                BrCollisionZone* zone = object->GetPerspectiveCollisionZone();
                zone->AddPoint(NoxVector2D(-20, -8), false);
                zone->AddPoint(NoxVector2D(20, -8), false);
                zone->AddPoint(NoxVector2D(20, 8), false);
                zone->AddPoint(NoxVector2D(-20, 8), true);
                object->RefreshPerspectiveCollisionZone();
            }
            app.AddWorldChild(object);
            objects.push_back(object);
        }
        app.OrderWorldRoot();
    }

    // Every object of the band takes a step, then the timed ordering.
    double Frame()
    {
        Move();
        return benchratio::TimeCpu([this] { app.OrderWorldRoot(); });
    }

    void Move()
    {
        for (BrGameAsset* object : objects)
        {
            if (object->GetDepth() != 0.0f)
                continue;
            NoxVector3D position = object->GetPosition();
            position.SetX(position.GetX() + (NoxRandom::NextFloat() - 0.5f) * 4.0f);
            position.SetY(position.GetY() + (NoxRandom::NextFloat() - 0.5f) * 2.0f);
            object->SetPosition(position);
            object->RefreshPosition(false);
        }
    }

    BrTestApplication app;
    std::vector<BrGameAsset*> objects;
};

void BM_WorldOrder(benchmark::State& state)
{
    NoxRandom::Seed(99);
    OrderWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        world.Move();
        state.ResumeTiming();
        world.app.OrderWorldRoot();
    }
}
} // namespace

BENCHMARK(BM_WorldOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchratio::Main(argc, argv, [](int rounds) {
        NoxRandom::Seed(99);
        OrderWorld small(1000);
        OrderWorld large(10000);
        benchratio::Compare("world order", {"N=1000", 1000.0, [&] { return small.Frame(); }},
                            {"N=10000", 10000.0, [&] { return large.Frame(); }}, rounds, 0.2);
    });
}
