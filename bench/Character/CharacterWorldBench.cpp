// Cost of one frame of a world of fighting characters: every character walks up and down its stretch of
// the band and punches whoever is in reach now and then, through the shared character states, the real
// character class and its hit handling. The figure to read is "per_character": the time of one frame
// divided by the number of characters. It should stay flat as the world grows (reach tests and push-outs
// go through the world lookup instead of walking every object of the world).
// Run: build/release/bin/bench_CharacterWorld [--rounds=N] prints "character world, per unit N=1000 / N=10":
// one character's share of a frame with 1,000 characters against 10, in the same run (1 is flat).
// With --benchmark_* arguments it runs the Google Benchmark cases instead.
#include "BrApplication.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrEditor.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxFileManager.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxInputManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMessageManager.h"
#include "NoxNullRenderer.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxTStateMachine.h"
#include "NoxTimerManager.h"
#include "TestInputDevices.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr float Spacing = 90.0f; // world units of band per character: the crowd keeps one density

// The game's application without a window: null renderer, the managers a frame uses, a world root and
// a sprite manager holding frame-only animations for the fighters.
class BenchApplication : public BrApplication
{
public:
    explicit BenchApplication(std::filesystem::path const& data)
    {
        m_pFileManager = new NoxFileManager();
        m_pFileManager->AddMediaPath(NoxUnicode((data.string() + "/").c_str()));
        auto* renderer = new NoxNullRenderer(this);
        renderer->Setup(0, 0, 1280, 720);
        m_pRenderer = renderer;
        m_pMaterialShelf = new NoxMaterialShelf();
        m_pMaterialShelf->Init(m_pRenderer);
        m_pGameAssetManager = new NoxGameAssetManager(this);
        m_pWorldRoot = MakeRoot("PerspectiveRoot");
        m_pHUDRoot = MakeRoot("OrthographicRoot");
        m_pDebugRoot = MakeRoot("DebugGameAssetRoot");
        m_pMessageManager = new NoxMessageManager();
        m_pTimerManager = new NoxTimerManager();
        m_pInputManager = new NoxInputManager();
        m_pInputManager->AddListner(this);
        for (NoxInputDevice* device :
             {static_cast<NoxInputDevice*>(new TestJoypad()), static_cast<NoxInputDevice*>(new TestJoypad()),
              static_cast<NoxInputDevice*>(new TestMouse()),
              static_cast<NoxInputDevice*>(new TestKeyboard())})
            m_pInputManager->AddDevice(device);
        m_pScreenBox = new NoxAxisAlignedBox(m_pRenderer);
        m_pScreenBox->SetExtents(NoxVector3D(-640.0f, -360.0f, 0.0f), NoxVector3D(640.0f, 360.0f, 0.0f));
        m_pSpriteManager = new NoxSpriteManager(this);
        m_pEditor = new BrEditor(this);
        m_pScene = new BrScene(this);
    }

    ~BenchApplication() override
    {
        DeleteScene();
        m_pGameAssetManager->CleanUp();
    }

    void MakeAnimation(std::string const& name, unsigned int frames, float frameTime, bool loop)
    {
        NoxSpriteAnimation* animation =
            m_pSpriteManager->CreateAnimation(NoxUnicode(name.c_str()), frameTime, loop);
        for (unsigned int i = 0; i < frames; ++i)
            animation->AddFrame(
                new NoxSpriteAnimationFrame(nullptr, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
    }

private:
    NoxGameAsset* MakeRoot(char const* type)
    {
        NoxGameAssetDesc desc;
        NoxGameAsset* root = m_pGameAssetManager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
        root->SetType(type);
        return root;
    }
};

struct Fighter
{
    BrCharacter* character;
    float home;      // x of the middle of its stretch
    float nextPunch; // seconds until it tries a punch
};

struct World
{
    explicit World(int count)
    {
        NoxRandom::Seed(4321);
        data = std::filesystem::temp_directory_path() / ("CharacterWorldBench" + std::to_string(count));
        std::filesystem::create_directories(data);
        std::ofstream(data / "Characters.xml")
            << "<Characters><Character><Name>Brawler</Name><Lives>9</Lives><HitPoints>1000000</HitPoints>"
               "<Speed>1</Speed><Hit1Power>1</Hit1Power><Hit1Range>120</Hit1Range><Hit1Frame>2</Hit1Frame>"
               "<StandingCollisionZone><XPos>-25</XPos><YPos>-8</YPos><XPos>25</XPos><YPos>-8</YPos>"
               "<XPos>25</XPos><YPos>8</YPos><XPos>-25</XPos><YPos>8</YPos></StandingCollisionZone>"
               "<LyingCollisionZone><XPos>-50</XPos><YPos>-8</YPos><XPos>50</XPos><YPos>-8</YPos>"
               "<XPos>50</XPos><YPos>8</YPos><XPos>-50</XPos><YPos>8</YPos></LyingCollisionZone>"
               "</Character></Characters>";
        app.reset(new BenchApplication(data));
        for (char const* name : {"HUD_Ombre", "Fx_Dizzy", "Fx_Berserk"})
            app->MakeAnimation(name, 1, 1.0f, true);
        for (char const* suffix : {"_MouvBaz", "_Marche", "_Blessure"})
            app->MakeAnimation(std::string("Brawler") + suffix, 4, 0.1f, true);
        for (char const* suffix : {"_Coup1", "_Chute", "_Relev", "_CoupArriere"})
            app->MakeAnimation(std::string("Brawler") + suffix, 4, 0.05f, false);
        app->MakeAnimation("Brawler_KO", 2, 0.1f, true);
        app->MakeAnimation("Brawler_ChuteElec", 4, 0.05f, true);

        // A few props along the band, one per ten fighters, so that push-outs have walls to meet.
        for (int i = 0; i < count; ++i)
        {
            BrCharacterDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "Brawler";
            const float x = (static_cast<float>(i) - count * 0.5f) * Spacing;
            desc.m_Position = NoxVector3D(x, static_cast<float>(i % 3) * 12.0f, 0.0f);
            auto* character =
                app->GetGameAssetManager()->CreateGameAsset<BrCharacter, BrCharacterDesc>(&desc);
            app->GetWorldRoot()->AddChild(character);
            fighters.push_back({character, x, NoxRandom::NextFloat() * 2.0f});
        }
        for (int i = 0; i < count / 10; ++i)
        {
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Position =
                NoxVector3D((static_cast<float>(i * 10) - count * 0.5f) * Spacing + 45.0f, 40.0f, 0.0f);
            BrGameAsset* prop =
                app->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
            BrCollisionZone* zone = prop->GetPerspectiveCollisionZone();
            zone->AddPoint(NoxVector2D(-20, -10), false);
            zone->AddPoint(NoxVector2D(20, -10), false);
            zone->AddPoint(NoxVector2D(20, 10), false);
            zone->AddPoint(NoxVector2D(-20, 10), true);
            prop->RefreshPerspectiveCollisionZone();
            app->GetWorldRoot()->AddChild(prop);
        }
    }

    ~World()
    {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    // What an enemy's AI would do: walk the stretch up and down, punch now and then.
    void Drive(float dt)
    {
        for (Fighter& f : fighters)
        {
            BrCharacter* c = f.character;
            NoxTState<NoxGameAsset>* state = c->GetStateMachine()->GetCurrentState();
            const bool free =
                dynamic_cast<BrCharacterStateIdle*>(state) || dynamic_cast<BrCharacterStateWalk*>(state);
            if (!free)
                continue;
            f.nextPunch -= dt;
            if (f.nextPunch <= 0.0f)
            {
                f.nextPunch = 0.5f + NoxRandom::NextFloat() * 1.5f;
                c->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
                c->GetStateMachine()->ChangeState(new BrCharacterStateHit1(c));
                continue;
            }
            const float offset = c->GetPosition().GetX() - f.home;
            float vx = c->GetVelocity().GetX();
            if (vx == 0.0f || offset > Spacing * 0.5f)
                vx = -80.0f;
            else if (offset < -Spacing * 0.5f)
                vx = 80.0f;
            c->SetVelocity(NoxVector3D(vx, 0.0f, 0.0f));
        }
    }

    void Frame(float dt)
    {
        Drive(dt);
        app->Update(dt);
        app->GetGameAssetManager()->MonitorCleanUp();
    }

    std::filesystem::path data;
    std::unique_ptr<BenchApplication> app;
    std::vector<Fighter> fighters;
};

void BM_CharacterWorldFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    World world(count);
    const float dt = 1.0f / 60.0f;
    for (int warmUp = 0; warmUp < 120; ++warmUp)
        world.Frame(dt);
    for (auto _ : state)
        world.Frame(dt);
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(count) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

// Fixed frame counts keep each size to one set-up and a few seconds.
BENCHMARK(BM_CharacterWorldFrame)->Arg(10)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterWorldFrame)->Arg(100)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterWorldFrame)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchratio::Main(argc, argv, [](int rounds) {
        const float dt = 1.0f / 60.0f;
        World small(10);
        World large(1000);
        for (int warmUp = 0; warmUp < 120; ++warmUp)
        {
            small.Frame(dt);
            large.Frame(dt);
        }
        benchratio::Compare("character world", {"N=10", 10.0, [&] { return benchratio::TimeCpu([&] { small.Frame(dt); }); }},
                            {"N=1000", 1000.0, [&] { return benchratio::TimeCpu([&] { large.Frame(dt); }); }},
                            rounds, 0.2);
    });
}
