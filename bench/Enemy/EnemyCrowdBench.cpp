// Cost of one frame of a scene with 2 heroes and a mixed crowd of N enemies of every type the scene knows,
// taken round-robin, each built by the scene's own factory from an enemy element and running its real AI.
// Characters come from the game's Characters.xml; the animations are the game's (names, frame counts,
// speeds and loop flags read from the sprite lists) with frames that show no picture.
// The figure to read is "per_enemy": one enemy's share of a frame. It should stay flat as N grows.
// The heroes are invincible and every enemy gets its hit points back each frame, so the crowd keeps
// fighting for the whole run; the run fails when an enemy is found knocked out. Each enemy goes back to
// its starting spot every few seconds, each at its own moment, and the heroes stroll about, as in the
// generic enemy benchmark.
// Run: build/release/bin/bench_EnemyCrowd [--rounds=N] prints "enemy crowd, per unit N=1000 / N=10": one
// enemy's share of a frame with 1,000 enemies against 10, in the same run (1 is flat). With --benchmark_*
// arguments it runs the Google Benchmark cases instead.
#include "../../tests/game/Application/BrTestApplication.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
char const* const EnemyTypes[] = {"RiotCop", "ZEV",     "Yuppie",    "TFox",     "Sheperd",
                                  "Schuld",  "FratBoy", "FratBoy2",  "FratBoy3", "FratBoyVespa",
                                  "FatCat",  "Ivy",     "AgentSecu", "Junior"};

constexpr float RestartPeriod = 4.0f; // seconds an enemy runs before it starts again from its spot

// The headless game with the scene's object kinds and a sprite manager for frame-only animations.
class CrowdApplication : public BrTestApplication
{
public:
    CrowdApplication()
    {
        m_pSpriteManager = new NoxSpriteManager(this);
        RegisterSceneKinds(*m_pScene);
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

void Frame(Crowd& crowd, float dt)
{
    crowd.time += dt;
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
    crowd.app->GetWorldGrid().Invalidate();
    crowd.app->GetWorldRoot()->Update(dt);
    crowd.app->GetMessageManager()->Update(dt);
    crowd.app->GetGameAssetManager()->MonitorCleanUp();
}

// The scene: two invincible heroes and count enemies of every type in turn, warmed up for one period.
// error is set when the scene made no enemy.
struct CrowdScene
{
    explicit CrowdScene(int count)
    {
        app = std::make_unique<CrowdApplication>();
        std::ifstream characters(std::string(NOX_BENCH_DATA_DIR) + "/Characters.xml");
        std::stringstream text;
        text << characters.rdbuf();
        testfiles::WriteText(app->data.File("Characters.xml"), text.str());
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
        constexpr int typeCount = static_cast<int>(sizeof(EnemyTypes) / sizeof(EnemyTypes[0]));
        for (int i = 0; i < count; ++i)
        {
            BrScene::BrSceneCommon common;
            common.m_Type = NoxUnicode(EnemyTypes[i % typeCount]);
            // The same crowding at every count: the street grows with the gang, as a level's scenes do.
            common.m_XPos = Spread(120.0f * static_cast<float>(count));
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
        }
        // One whole period first, so that the measured frames see the steady mix of arriving and fighting.
        for (int warmUp = 0; warmUp < static_cast<int>(RestartPeriod / dt) + 10; ++warmUp)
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

void BM_EnemyCrowdFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NoxRandom::Seed(1234);
    CrowdScene scene(count);
    if (!scene.error.empty())
    {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    for (auto _ : state)
        Frame(scene.crowd, CrowdScene::dt);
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
} // namespace

// Fixed frame counts keep each size to one set-up and a few seconds.
BENCHMARK(BM_EnemyCrowdFrame)->Arg(10)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyCrowdFrame)->Arg(100)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyCrowdFrame)->Arg(1000)->Iterations(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchratio::Main(argc, argv, [](int rounds) {
        NoxRandom::Seed(1234);
        CrowdScene small(10);
        CrowdScene large(1000);
        if (!small.error.empty() || !large.error.empty())
        {
            std::printf("enemy crowd: %s\n", (small.error + large.error).c_str());
            std::exit(1);
        }
        auto frame = [](CrowdScene& scene) {
            return benchratio::TimeCpu([&] { Frame(scene.crowd, CrowdScene::dt); });
        };
        benchratio::Compare("enemy crowd", {"N=10", 10.0, [&] { return frame(small); }},
                            {"N=1000", 1000.0, [&] { return frame(large); }}, rounds, 0.2);
        std::string const check = small.Check() + large.Check();
        if (!check.empty())
        {
            std::printf("enemy crowd: %s\n", check.c_str());
            std::exit(1);
        }
    });
}
