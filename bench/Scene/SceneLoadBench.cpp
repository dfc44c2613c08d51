// Loading and saving a generated scene of N objects linked to one another: decorations, zones and scroll
// blockers built as their classes, enemies and triggers kept as read (no part of the game registers them
// in this application), whose links the load translates to live objects and the save back to file
// numbers. The figure to read is "per_object": it should stay flat as N grows
// (identifier translation, link resolution and the checks of links are lookups, not scans). BM_SceneLoad is
// the whole load (closing the previous scene, reading the file, checking it, building, linking);
// BM_SceneBuild, BM_SceneLinks and BM_SceneParse take it apart. BM_SceneCheck checks a document whose links
// run across the scene (a wave chain its whole length, portal pairs, spot lights, scroll blockers).
// BM_ShippedSceneLoad loads two shipped streets (L1S1, L4S2) from the game's data folder the same way.
// Run: build/release/bin/bench_SceneLoad [--rounds=N] prints the ratios "scene links", "scene check" and
// "scene load", per unit N=10000 / N=100: the time per object of the link pass (identifier table and link
// resolution), of the checks of the linked document, and of the whole load, for 10,000 objects against 100
// in the same run (1 is a flat cost per object).
// With --benchmark_* arguments it runs the Google Benchmark cases instead.
#include "BrApplication.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxFileManager.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxMaterialShelf.h"
#include "NoxNullRenderer.h"
#include "NoxXMLFile.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// The game's application without a window: what loading and saving a scene use.
class BenchSceneApp : public BrApplication
{
public:
    BenchSceneApp()
    {
        m_pFileManager = new NoxFileManager();
        // The catalogues the scene's checks read (characters, animations, sprites, pictures) are the game's.
        m_pFileManager->AddMediaPath(NoxUnicode(NOX_BENCH_DATA_DIR "/"));
        auto* renderer = new NoxNullRenderer(this);
        renderer->Setup(0, 0, 1280, 720);
        m_pRenderer = renderer;
        m_pMaterialShelf = new NoxMaterialShelf();
        m_pMaterialShelf->Init(m_pRenderer);
        m_pGameAssetManager = new NoxGameAssetManager(this);
        NoxGameAssetDesc desc;
        m_pWorldRoot = m_pGameAssetManager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc);
        m_pScene = new BrScene(this);
    }
    ~BenchSceneApp() override
    {
        m_pScene->Close();
        DeleteScene();
        m_pGameAssetManager->CleanUp();
    }
};

std::string Leaf(char const* name, std::string const& content)
{
    return std::string("<") + name + ">" + content + "</" + name + ">\n";
}

// A trigger the heroes walk into reaches across the walking band (-360 to -50) from its middle, as the
// save asks; its scale is its reach.
std::string Common(int id, char const* type, int x, bool acrossTheBand = false)
{
    return Leaf("ID", std::to_string(id)) + Leaf("Type", type) + Leaf("XPos", std::to_string(x) + ".000000") +
           Leaf("YPos", acrossTheBand ? "-205.000000" : "-200.000000") + Leaf("Depth", "0.000000") +
           Leaf("Rot", "0.000000") + Leaf("Scale", acrossTheBand ? "200.000000" : "1.000000") +
           Leaf("HScrollCoef", "1.000000") + Leaf("VScrollCoef", "1.000000");
}

// Objects in groups of ten: four decorations, a zone, three enemies (each releasing the next and
// carrying nothing), an enemy trigger listing them and a scroll blocker waiting for them.
std::string GenerateScene(int count)
{
    std::string text = "<Scene>\n<PlayerStart>\n" + Leaf("XPos", "0.000000") + Leaf("YPos", "-200.000000") +
                       "</PlayerStart>\n<YLimits>\n" + Leaf("Min", "-360.000000") + Leaf("Max", "-50.000000") +
                       "</YLimits>\n";
    for (int id = 1; id <= count; ++id)
    {
        int const slot = (id - 1) % 10;
        int const base = id - slot; // first ID of the group
        int const x = id * 10;
        if (slot < 4)
            text += "<Decoration>\n" + Common(id, "L1_Sky", x) + "</Decoration>\n";
        else if (slot == 4)
            text += "<UnjumpableZone>\n" + Common(id, "UnjumpableZone", x) + "<CollisionZone>\n" +
                    Leaf("XPos", "-50.000000") + Leaf("YPos", "-20.000000") + Leaf("XPos", "50.000000") +
                    Leaf("YPos", "-20.000000") + Leaf("XPos", "50.000000") + Leaf("YPos", "20.000000") +
                    Leaf("XPos", "-50.000000") + Leaf("YPos", "20.000000") +
                    "</CollisionZone>\n</UnjumpableZone>\n";
        else if (slot < 8)
            text += "<Enemy>\n" + Common(id, "FratBoy", x) + "<ToSpawnOnDeath>\n" +
                    Leaf("ID", std::to_string(slot < 7 ? id + 1 : base)) + "</ToSpawnOnDeath>\n" +
                    Leaf("Weapon", "0") + "</Enemy>\n";
        else if (slot == 8)
            text += "<Trigger>\n" + Common(id, "EnemyTriggerSpawn", x, true) + Leaf("CustomValue", "0") +
                    "<Enemies>\n" + Leaf("ID", std::to_string(base + 5)) +
                    Leaf("ID", std::to_string(base + 6)) + Leaf("ID", std::to_string(base + 7)) +
                    "</Enemies>\n</Trigger>\n";
        else
            text += "<ScrollBlocker>\n" + Common(id, "RightScrollBlocker", x) + "<Enemies>\n" +
                    Leaf("ID", std::to_string(base + 5)) + Leaf("ID", std::to_string(base + 7)) +
                    "</Enemies>\n</ScrollBlocker>\n";
    }
    return text + "</Scene>\n";
}

// Objects in groups of ten whose links the scene checks follow across the scene: a wave chain running its
// whole length (each group's 0202Spawn names the next group's), a pair of portals, a spot light holding an
// enemy, and a scroll blocker waiting for the enemy its group's wave brings in before it.
std::string GenerateLinkedScene(int count)
{
    std::string text = "<Scene>\n<PlayerStart>\n" + Leaf("XPos", "0.000000") + Leaf("YPos", "-200.000000") +
                       "</PlayerStart>\n<YLimits>\n" + Leaf("Min", "-360.000000") +
                       Leaf("Max", "-50.000000") + "</YLimits>\n";
    auto id = [](int value) { return std::to_string(value); };
    for (int at = 1; at <= count; ++at)
    {
        int const slot = (at - 1) % 10;
        int const base = at - slot; // first ID of the group
        int const x = at * 10;
        if (slot == 0 || slot == 9)
            text += "<Decoration>\n" + Common(at, "L1_Sky", x) + "</Decoration>\n";
        else if (slot == 1)
            text += "<WayPoint>\n" + Common(at, "WayPoint", x) + "</WayPoint>\n";
        else if (slot < 4)
            text += "<Enemy>\n" + Common(at, "FratBoy", x) + "<ToSpawnOnDeath>\n</ToSpawnOnDeath>\n" +
                    Leaf("Weapon", "0") + "</Enemy>\n";
        else if (slot == 4)
            text += "<SpotLight>\n" + Common(at, "SpotLight", x) + "<WayPoints>\n" +
                    Leaf("ID", id(base + 1)) + "</WayPoints>\n<Enemies>\n" + Leaf("ID", id(base + 2)) +
                    "</Enemies>\n" + Leaf("Origin", "0") + "</SpotLight>\n";
        else if (slot == 5)
            text += "<Trigger>\n" + Common(at, "0202Spawn", x) + Leaf("CustomValue", "0") + "<GameAssets>\n" +
                    Leaf("Name", id(base + 3)) + "</GameAssets>\n" +
                    Leaf("NextTrigger", at + 10 <= count ? id(at + 10) : "0") + "</Trigger>\n";
        else if (slot < 8)
            text += "<Trigger>\n" + Common(at, "0402Portal", x) + Leaf("CustomValue", "0") +
                    Leaf("OtherEnd", id(slot == 6 ? at + 1 : at - 1)) + Leaf("CameraArrival", id(base + 1)) +
                    "</Trigger>\n";
        else
            text += "<ScrollBlocker>\n" + Common(at, "RightScrollBlocker", x) + "<Enemies>\n" +
                    Leaf("ID", id(base + 3)) + "</Enemies>\n</ScrollBlocker>\n";
    }
    return text + "</Scene>\n";
}

// A temporary working folder holding the generated scene of N objects as "Bench.xml".
struct BenchFolder
{
    explicit BenchFolder(int count) : previous(std::filesystem::current_path())
    {
        folder = std::filesystem::temp_directory_path() / ("scene_bench_" + std::to_string(getpid()) + "_" + std::to_string(count));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        std::ofstream("Bench.xml", std::ios::binary) << GenerateScene(count);
    }
    ~BenchFolder()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path previous;
    std::filesystem::path folder;
};

// The figure to read: time per object of the scene.
void SetPerObject(benchmark::State& state, int count)
{
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

// The generated scene in its folder, and the application that loads it.
struct BenchScene
{
    explicit BenchScene(int count) : folder(count) {}

    BenchFolder folder;
    BenchSceneApp app;
};

// The same scene parsed once, for the parts of a load that work on a parsed document.
struct ParsedBenchScene : BenchScene
{
    explicit ParsedBenchScene(int count) : BenchScene(count)
    {
        document.Create(app.GetFileManager(), app.GetFileManager()->NewFileID());
        document.Load("Bench.xml", "");
    }

    NoxXMLFile document;
};

void BM_SceneLoad(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    BenchScene scene(count);
    // Every timed load replaces a scene of the same size, at every N: without this first load the
    // largest N, timed over a single load, measured the process's first growth of its heap (page faults)
    // and no closing, where the smaller ones measured reloads.
    scene.app.GetScene()->Load("Bench", false);
    for (auto _ : state)
        scene.app.GetScene()->Load("Bench", false);
    SetPerObject(state, count);
}

// The scene's own share of a load: checking the parsed document, building its objects and resolving
// their links (the file is parsed once, the previous objects are removed outside the timing).
void BM_SceneBuild(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    ParsedBenchScene scene(count);
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.app.GetScene()->Close();
        state.ResumeTiming();
        scene.app.GetScene()->LoadFromXMLRoot(scene.document.GetXMLRoot());
    }
    SetPerObject(state, count);
}

// Identifier translation and link resolution alone: the pair table and the link pass over a built scene.
struct LinkedBenchScene : ParsedBenchScene
{
    explicit LinkedBenchScene(int count) : ParsedBenchScene(count)
    {
        app.GetScene()->LoadFromXMLRoot(document.GetXMLRoot());
    }

    void Links()
    {
        BrScene* loaded = app.GetScene();
        NoxGameAsset* world = app.GetWorldRoot();
        loaded->ClearLevelIDs();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            loaded->AddLevelID(static_cast<int>(i + 1), world->GetChild(i)->GetID());
        loaded->LoadLinks(document.GetXMLRoot());
    }
};

void BM_SceneLinks(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    LinkedBenchScene scene(count);
    for (auto _ : state)
        scene.Links();
    SetPerObject(state, count);
}

// The checks of a parsed document whose links run across the scene, as the data check makes them.
struct CheckedBenchScene
{
    explicit CheckedBenchScene(int count) : text(GenerateLinkedScene(count))
    {
        document.Create(nullptr, 1);
        document.LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
    }

    void Check() { scene.CheckDocument(document.GetXMLRoot(), "Bench.xml"); }

    std::string text;
    NoxXMLFile document;
    BrScene scene{nullptr};
};

void BM_SceneCheck(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    CheckedBenchScene scene(count);
    for (auto _ : state)
        scene.Check();
    SetPerObject(state, count);
}

// The file layer's share of a load: reading and parsing the document alone.
void BM_SceneParse(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    BenchFolder folder(count);
    NoxFileManager files;
    for (auto _ : state)
    {
        NoxXMLFile document;
        document.Create(&files, files.NewFileID());
        document.Load("Bench.xml", "");
        benchmark::DoNotOptimize(document.GetXMLRoot());
    }
    SetPerObject(state, count);
}

// A shipped street's load in the game's data folder (0 L1S1, 1 L4S2), every timed load replacing it.
void BM_ShippedSceneLoad(benchmark::State& state)
{
    char const* const names[] = {"L1S1", "L4S2"};
    std::filesystem::path const previous = std::filesystem::current_path();
    std::filesystem::current_path(NOX_BENCH_DATA_DIR);
    {
        BenchSceneApp app;
        app.GetScene()->Load(names[state.range(0)], false);
        for (auto _ : state)
            app.GetScene()->Load(names[state.range(0)], false);
    }
    std::filesystem::current_path(previous);
}

void BM_SceneSave(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    BenchScene scene(count);
    scene.app.GetScene()->Load("Bench", false);
    for (auto _ : state)
        scene.app.GetScene()->Save();
    SetPerObject(state, count);
}
} // namespace

BENCHMARK(BM_SceneLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLinks)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneCheck)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneSave)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchratio::Main(argc, argv, [](int rounds) {
        {
            LinkedBenchScene small(100);
            LinkedBenchScene large(10000);
            benchratio::Compare("scene links", {"N=100", 100.0, [&] { return benchratio::TimeCpu([&] { small.Links(); }); }},
                                {"N=10000", 10000.0, [&] { return benchratio::TimeCpu([&] { large.Links(); }); }},
                                rounds, 0.2);
        }
        {
            CheckedBenchScene small(100);
            CheckedBenchScene large(10000);
            benchratio::Compare(
                "scene check", {"N=100", 100.0, [&] { return benchratio::TimeCpu([&] { small.Check(); }); }},
                {"N=10000", 10000.0, [&] { return benchratio::TimeCpu([&] { large.Check(); }); }}, rounds,
                0.2);
        }
        BenchScene small(100);
        BenchScene large(10000);
        auto load = [](BenchScene& scene) {
            // Each scene reads its file from its own folder.
            std::filesystem::path const previous = std::filesystem::current_path();
            std::filesystem::current_path(scene.folder.folder);
            double const seconds = benchratio::TimeCpu([&] { scene.app.GetScene()->Load("Bench", false); });
            std::filesystem::current_path(previous);
            return seconds;
        };
        load(small); // every timed load replaces a scene of the same size
        load(large);
        benchratio::Compare("scene load", {"N=100", 100.0, [&] { return load(small); }},
                            {"N=10000", 10000.0, [&] { return load(large); }}, rounds, 0.2);
    });
}
