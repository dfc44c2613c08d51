// Cost of one frame of a scene with 2 heroes and a mixed crowd of N enemies of every type the scene knows,
// taken round-robin, each built by the scene's own factory from an enemy element and running its real AI,
// in a street furnished as the shipped ones are for their enemies: per ten enemies five trigger zones
// waiting for the heroes further along, three props (the game's) and a pit beside the band. A frame is the
// update and the drawing order with the show-through of those the props hide (what a drawn frame computes
// before it draws). Characters come from the game's Characters.xml, props from its Obstacles.xml; the
// animations are the game's (names, frame counts, speeds and loop flags read from the sprite lists) with
// frames that show no picture.
// The figure to read is "per_enemy": one enemy's share of a frame. It should stay flat as N grows, for the
// mixed crowd (BM_EnemyCrowdFrame/N) and for each type alone (BM_EnemyAlone/<type>/N).
// The heroes are invincible and every enemy gets its hit points back each frame, so the crowd keeps
// fighting for the whole run; the run fails when an enemy is found knocked out. Each enemy goes back to
// its starting spot every few seconds, each at its own moment, and the heroes stroll about, as in the
// generic enemy benchmark.
// Instructions per enemy-frame: valgrind --tool=callgrind --instr-atstart=no bench_EnemyCrowd
// --benchmark_filter=BM_EnemyCrowdFrame/1000/ counts the 100 measured frames of 1,000 enemies alone (the
// case is named BM_EnemyCrowdFrame/1000/iterations:100: without the last slash the filter takes the
// 10,000 case too, and with a $ none; BM_EnemyAlone/Davaze/1000/ takes one type alone). Read the count on
// the output's "totals:" line (or callgrind_annotate's PROGRAM TOTALS): its "summary:" line reads 0, the
// count being off when the program ends.
// Run: build/release/bin/bench_EnemyCrowd [--rounds=N] prints "enemy crowd, per unit N=1000 / N=10" and
// "N=10000 / N=10": one enemy's share of a frame with 1,000 and 10,000 enemies against 10, in the same run
// (1 is flat). With --benchmark_* arguments it runs the Google Benchmark cases instead.
#include "../../tests/game/Application/BrTestApplication.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "BrPlayer.h"
#include "BrTrigger.h"
#include "BrTriggerDesc.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

// Under callgrind started with --instr-atstart=no, only the measured frames are counted (not the set-up
// nor the warm-up); elsewhere nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define NOX_BENCH_MEASURE_START() CALLGRIND_START_INSTRUMENTATION
#define NOX_BENCH_MEASURE_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define NOX_BENCH_MEASURE_START()
#define NOX_BENCH_MEASURE_STOP()
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr float RestartPeriod = 4.0f; // seconds an enemy runs before it starts again from its spot
constexpr float StreetPerEnemy = 120.0f; // world units of street on either side of its middle, per enemy
constexpr float HeroesReach = 700.0f;    // world units either side of the middle the heroes stroll within
char const* const PropTypes[] = {"Distributeur", "BorneIncendie", "Voiture"};

// The headless game with the scene's object kinds and a sprite manager for frame-only animations.
class CrowdApplication : public BrTestApplication
{
public:
    CrowdApplication()
    {
        m_pSpriteManager = new NoxSpriteManager(this);
        RegisterSceneKinds(*m_pScene);
    }

    // What a drawn frame computes before it draws: the drawing order, and which heroes and enemies the
    // props hide (drawn again on the null renderer).
    void Order()
    {
        OrderWorldRoot();
        RenderHiddenFighters();
    }

    void MakeAnimation(std::string const& name, unsigned int frames, float frameTime, bool loop)
    {
        const NoxUnicode text(name.c_str());
        if (m_pSpriteManager->GetSpriteAnimation(text) != nullptr)
            return;
        NoxSpriteAnimation* animation = m_pSpriteManager->CreateAnimation(text, frameTime, loop);
        for (unsigned int i = 0; i < frames; ++i)
            animation->AddFrame(
                new NoxSpriteAnimationFrame(nullptr, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
    }
};

struct AnimationLine
{
    unsigned int frames = 1;
    float fps = 1.0f;
    bool loop = false;
};

AnimationLine ReadValues(std::istringstream& words)
{
    AnimationLine line;
    std::string word;
    while (words >> word)
    {
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        if (key == "frames")
            line.frames = static_cast<unsigned int>(std::stoul(value));
        else if (key == "fps")
            line.fps = std::stof(value);
        else if (key == "loop")
            line.loop = value == "1";
    }
    return line;
}

// Every animation of the sprite lists ("anim" and "still" lines, and each figure's kits), without pictures.
void MakeGameAnimations(CrowdApplication& app)
{
    std::vector<std::pair<std::string, AnimationLine>> named;
    std::multimap<std::string, std::pair<std::string, AnimationLine>> kitAnimations; // kit -> suffix
    std::vector<std::pair<std::string, std::string>> kits;                           // figure, kit
    for (auto const& entry : std::filesystem::directory_iterator(NOX_BENCH_SPRITES_DIR))
    {
        if (entry.path().extension() != ".sprites")
            continue;
        std::ifstream file(entry.path());
        std::string text;
        while (std::getline(file, text))
        {
            std::istringstream words(text);
            std::string kind, first, second;
            words >> kind >> first;
            if (kind == "anim" || kind == "still")
                named.emplace_back(first, ReadValues(words));
            else if (kind == "kitanim")
            {
                words >> second;
                kitAnimations.emplace(first, std::make_pair(second, ReadValues(words)));
            }
            else if (kind == "kit")
            {
                words >> second;
                kits.emplace_back(first, second);
            }
        }
    }
    for (auto const& [name, line] : named)
        app.MakeAnimation(name, line.frames, 1.0f / line.fps, line.loop);
    for (auto const& [figure, kit] : kits)
    {
        auto range = kitAnimations.equal_range(kit);
        for (auto it = range.first; it != range.second; ++it)
            app.MakeAnimation(figure + it->second.first, it->second.second.frames,
                              1.0f / it->second.second.fps, it->second.second.loop);
    }
}

float Spread(float range)
{
    return (NoxRandom::NextFloat() * 2.0f - 1.0f) * range;
}

struct Runner
{
    BrEnemy* enemy;
    NoxVector3D home;
    float untilRestart; // seconds
};

struct Crowd
{
    CrowdApplication* app;
    std::vector<Runner> runners;
    float time = 0.0f; // seconds
};

// The game time of the crowd whose frame runs, which the heroes' clock reads (a hero held by a grab times
// his struggle by it): on the real clock, what the frames do would depend on how fast they run.
double s_FrameTime = 0.0;

void Frame(Crowd& crowd, float dt)
{
    crowd.time += dt;
    s_FrameTime = crowd.time;
    for (unsigned int i = 0; i < 2; ++i)
    {
        const float side = i == 0 ? -1.0f : 1.0f;
        crowd.app->GetPlayer(i)->SetPosition(
            NoxVector3D(side * 300.0f + 200.0f * std::sin(0.9f * crowd.time + side),
                        -200.0f + 60.0f * std::sin(0.6f * crowd.time), 0.0f));
    }
    for (Runner& runner : crowd.runners)
    {
        runner.enemy->SetCurrentHitPoints(runner.enemy->GetInitialHitPoints());
        runner.untilRestart -= dt;
        if (runner.untilRestart > 0.0f)
            continue;
        runner.untilRestart += RestartPeriod;
        runner.enemy->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        runner.enemy->SetPosition(runner.home);
    }
    // The game's frame: its update, then what the drawing computes before it draws.
    crowd.app->Update(dt);
    crowd.app->GetGameAssetManager()->MonitorCleanUp();
    crowd.app->Order();
}

// A place along the street, outside the stretch the heroes stroll in.
float AheadOfTheHeroes(float street)
{
    float const x = Spread(street - HeroesReach);
    return x < 0.0f ? x - HeroesReach : x + HeroesReach;
}

// The street's furniture that comes with the enemy of that number, as a scene file lists its objects along
// the street: per ten enemies five trigger zones ahead of the heroes (waiting for them, as those of a part
// of the street not reached yet), three props on the band and a pit beside it (below the band, where
// nobody walks into it).
void Furnish(CrowdApplication& app, int enemy, float street)
{
    int const kind = enemy % 10;
    if (kind % 2 == 0)
    {
        BrTriggerDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(AheadOfTheHeroes(street), -200.0f, 0.0f);
        app.AddWorldChild(app.Create<BrTrigger>(desc));
    }
    if (kind == 1 || kind == 4 || kind == 7)
    {
        constexpr int propKinds = static_cast<int>(sizeof(PropTypes) / sizeof(PropTypes[0]));
        BrObstacleDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = PropTypes[(enemy / 3) % propKinds];
        desc.m_Position = NoxVector3D(Spread(street), -200.0f + Spread(150.0f), 0.0f);
        app.AddWorldChild(app.Create<BrObstacle>(desc));
    }
    if (kind == 5)
    {
        BrFreeFallZoneDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "FreeFallZone";
        BrFreeFallZone* pit = app.Create<BrFreeFallZone>(desc);
        float const x = Spread(street);
        BrCollisionZone* zone = pit->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(x - 100.0f, -1000.0f), false);
        zone->AddPoint(NoxVector2D(x + 100.0f, -1000.0f), false);
        zone->AddPoint(NoxVector2D(x + 100.0f, -900.0f), false);
        zone->AddPoint(NoxVector2D(x - 100.0f, -900.0f), true);
        pit->ComputeVertices();
        app.AddWorldChild(pit);
    }
}

// The scene: two invincible heroes and count enemies of the given types in turn (every type the scene knows
// when none is given), warmed up for one period. error is set when the scene made no enemy.
struct CrowdScene
{
    explicit CrowdScene(int count, std::vector<char const*> types = BrEnemyRoster::Types())
    {
        app = std::make_unique<CrowdApplication>();
        // The game seeds its draws from the calendar clock as it starts; the crowd is the same at every run.
        NoxRandom::Seed(1234);
        NoxRandom::Cosmetic().Seed(1234);
        BrPlayer::SetClock([] { return s_FrameTime; });
        for (char const* file : {"Characters.xml", "Obstacles.xml"})
        {
            std::ifstream shipped(std::string(NOX_BENCH_DATA_DIR) + "/" + file);
            std::stringstream text;
            text << shipped.rdbuf();
            testfiles::WriteText(app->data.File(file), text.str());
        }
        MakeGameAnimations(*app);
        app->AddPlayer("Razad");
        app->AddPlayer("Dozi");
        for (unsigned int i = 0; i < 2; ++i)
        {
            BrPlayer* hero = app->GetPlayer(i);
            hero->SetInvincible(1.0e9f, false);
            hero->SetPosition(NoxVector3D(i == 0 ? -300.0f : 300.0f, -200.0f, 0.0f));
        }
        crowd.app = app.get();
        // The same crowding at every count: the street grows with the gang, as a level's scenes do.
        float const street = StreetPerEnemy * static_cast<float>(count);
        for (int i = 0; i < count; ++i)
        {
            BrScene::BrSceneCommon common;
            common.m_Type = NoxUnicode(types[static_cast<size_t>(i) % types.size()]);
            common.m_XPos = Spread(street);
            common.m_YPos = -200.0f + Spread(150.0f);
            common.m_Scale = 0.75f;
            common.m_HScrollCoef = 1.0f;
            common.m_VScrollCoef = 1.0f;
            std::unique_ptr<NoxXMLElement> element = BrScene::NewObjectElement(BrNames::SCENE_ENEMY, common);
            BrScene::AddIDList(*element, BrNames::SCENE_TO_SPAWN_ON_DEATH, BrNames::SCENE_ID, {});
            BrScene::AddChild(*element, BrNames::SCENE_WEAPON, NoxUnicode(0));
            auto* enemy = dynamic_cast<BrEnemy*>(app->GetScene()->BuildObject(*element));
            if (enemy == nullptr)
            {
                error = "the scene made no enemy";
                return;
            }
            app->GetWorldRoot()->AddChild(enemy);
            crowd.runners.push_back({enemy, enemy->GetPosition(), NoxRandom::NextFloat() * RestartPeriod});
            Furnish(*app, i, street);
        }
        // One whole period first, so that the measured frames see the steady mix of arriving and fighting
        // (NOX_BENCH_WARM_UP sets another number of frames).
        char const* const warmUpFrames = std::getenv("NOX_BENCH_WARM_UP");
        int const warmUps =
            warmUpFrames != nullptr ? std::atoi(warmUpFrames) : static_cast<int>(RestartPeriod / dt) + 10;
        for (int warmUp = 0; warmUp < warmUps; ++warmUp)
            Frame(crowd, dt);
    }

    // Empty while everyone is still up: the frames measured were frames of a fight.
    std::string Check() const
    {
        for (Runner const& runner : crowd.runners)
            if (runner.enemy->IsKo() || runner.enemy->GetToDelete())
                return "an enemy went out of the fight";
        for (unsigned int i = 0; i < 2; ++i)
            if (app->GetPlayer(i)->GetCurrentHitPoints() <= 0)
                return "a hero went down";
        return std::string();
    }

    static constexpr float dt = 1.0f / 60.0f;
    std::unique_ptr<CrowdApplication> app;
    Crowd crowd{nullptr, {}};
    std::string error;
};

// The measured frames of a crowd of those types, taken in turn.
void RunCrowd(benchmark::State& state, std::vector<char const*> const& types)
{
    const int count = static_cast<int>(state.range(0));
    CrowdScene scene(count, types);
    if (!scene.error.empty())
    {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    NOX_BENCH_MEASURE_START();
    for (auto _ : state)
        Frame(scene.crowd, CrowdScene::dt);
    NOX_BENCH_MEASURE_STOP();
    std::string const check = scene.Check();
    if (!check.empty())
    {
        state.SkipWithError(check.c_str());
        return;
    }
    int moving = 0;
    for (Runner const& runner : scene.crowd.runners)
        moving += runner.enemy->GetVelocity().LengthSquared() > 0.0f ? 1 : 0;
    state.counters["moving"] = static_cast<double>(moving) / count;
    state.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(count) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The mixed crowd (BM_EnemyCrowdFrame/<count>) and each type alone (BM_EnemyAlone/<type>/<count>) at 10,
// 100, 1,000 and 10,000 enemies. Fixed frame counts keep each case to one set-up and a few seconds;
// NOX_BENCH_FRAMES sets another count for every case (fewer frames of the largest under callgrind).
void RegisterCases()
{
    struct Size
    {
        int count;
        int frames;
    };
    constexpr Size sizes[] = {{10, 5000}, {100, 1000}, {1000, 100}, {10000, 10}};
    char const* const frames = std::getenv("NOX_BENCH_FRAMES");
    auto add = [frames](std::string const& name, Size const& size, auto run) {
        benchmark::RegisterBenchmark(name.c_str(), run)
            ->Arg(size.count)
            ->Iterations(frames != nullptr ? std::max(1, std::atoi(frames)) : size.frames)
            ->Unit(benchmark::kMicrosecond);
    };
    for (Size const& size : sizes)
        add("BM_EnemyCrowdFrame", size,
            [](benchmark::State& state) { RunCrowd(state, BrEnemyRoster::Types()); });
    for (char const* type : BrEnemyRoster::Types())
        for (Size const& size : sizes)
            add(std::string("BM_EnemyAlone/") + type, size,
                [type](benchmark::State& state) { RunCrowd(state, {type}); });
}
} // namespace

int main(int argc, char** argv)
{
    RegisterCases();
    return benchratio::Main(argc, argv, [](int rounds) {
        CrowdScene small(10);
        CrowdScene large(1000);
        CrowdScene largest(10000);
        if (!small.error.empty() || !large.error.empty() || !largest.error.empty())
        {
            std::printf("enemy crowd: %s\n", (small.error + large.error + largest.error).c_str());
            std::exit(1);
        }
        auto frame = [](CrowdScene& scene) {
            return benchratio::TimeCpu([&] { Frame(scene.crowd, CrowdScene::dt); });
        };
        benchratio::Side const anchor{"N=10", 10.0, [&] { return frame(small); }};
        benchratio::Compare("enemy crowd", anchor, {"N=1000", 1000.0, [&] { return frame(large); }}, rounds,
                            0.2);
        benchratio::Compare("enemy crowd", anchor, {"N=10000", 10000.0, [&] { return frame(largest); }},
                            rounds, 0.5);
        std::string const check = small.Check() + large.Check() + largest.Check();
        if (!check.empty())
        {
            std::printf("enemy crowd: %s\n", check.c_str());
            std::exit(1);
        }
    });
}
