// Cost of one frame of a scene with 2 heroes and a mixed crowd of N enemies of every type the scene knows,
// taken round-robin, each built by the scene's own factory from an enemy element and running its real AI.
// Characters come from the game's Characters.xml; the animations are the game's (names, frame counts,
// speeds and loop flags read from the sprite lists) with frames that show no picture.
// The figure to read is "per_enemy": one enemy's share of a frame. It should stay flat as N grows.
// The heroes are invincible and every enemy gets its hit points back each frame, so the crowd keeps
// fighting for the whole run; the run fails when an enemy is found knocked out. Each enemy goes back to
// its starting spot every few seconds, each at its own moment, and the heroes stroll about, as in the
// generic enemy benchmark.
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

void BM_EnemyCrowdFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NoxRandom::Seed(1234);
    auto app = std::make_unique<CrowdApplication>();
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
    Crowd crowd{app.get(), {}};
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
            state.SkipWithError("the scene made no enemy");
            return;
        }
        app->GetWorldRoot()->AddChild(enemy);
        crowd.runners.push_back({enemy, enemy->GetPosition(), NoxRandom::NextFloat() * RestartPeriod});
    }
    const float dt = 1.0f / 60.0f;
    // One whole period first, so that the measured frames see the steady mix of arriving and fighting.
    for (int warmUp = 0; warmUp < static_cast<int>(RestartPeriod / dt) + 10; ++warmUp)
        Frame(crowd, dt);
    for (auto _ : state)
        Frame(crowd, dt);
    // Everyone still up: the frames measured were frames of a fight.
    int moving = 0;
    for (Runner const& runner : crowd.runners)
    {
        if (runner.enemy->IsKo() || runner.enemy->GetToDelete())
        {
            state.SkipWithError("an enemy went out of the fight");
            return;
        }
        moving += runner.enemy->GetVelocity().LengthSquared() > 0.0f ? 1 : 0;
    }
    for (unsigned int i = 0; i < 2; ++i)
        if (app->GetPlayer(i)->GetCurrentHitPoints() <= 0)
        {
            state.SkipWithError("a hero went down");
            return;
        }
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

BENCHMARK_MAIN();
