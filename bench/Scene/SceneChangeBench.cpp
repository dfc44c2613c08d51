// Main-thread CPU of a scene change in the whole game, through the loading screen as the game changes scenes:
// the frame that loads the scene and the next, in which the loading screen hands over (both drawn). Changes
// within a level (L1S1 -> L1S2 -> L1S3) and to another level (L1S3 -> L2S1 -> L1S1) take turns, several
// rounds; min and median per change. A plain frame of the loaded scene is timed alongside for scale.
// Needs an X server with GLX:
//   tests/with-xvfb.sh build/release/bin/bench_SceneChange [rounds] [cpu]
// The figure to read is "scene change, main-thread CPU seconds" (goal 0.05 at most): only the textures a
// scene adds should be read and uploaded, once.
#include "BenchRatio.h"
#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrScene.h"
#include "NoxClock.h"
#include "NoxException.h"
#include "NoxTextureManager.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

constexpr double kStep = 0.05;

// One frame of the game's loop; gives its main-thread CPU seconds.
double Frame(BrApplication& app)
{
    NoxClock::Advance(kStep);
    double const before = ThreadCpuSeconds();
    app.RunFrame();
    return ThreadCpuSeconds() - before;
}

bool ShowsLoadingScreen(BrApplication& app)
{
    return dynamic_cast<BrMainMenuStateLoadingScreen*>(app.GetMainMenu()->GetCurrentScreen()) != nullptr;
}

bool InScene(BrApplication& app, std::string const& name)
{
    return dynamic_cast<BrMainMenuStateIdle*>(app.GetMainMenu()->GetCurrentScreen()) != nullptr &&
           app.GetScene()->GetIsLoaded() && !app.GetIsLoading() && app.GetScene()->GetName() == NoxUnicode(name.c_str());
}

// Changes to the scene; the CPU of the load frame and the hand-over frame, or -1 when it did not arrive.
double ChangeTo(BrApplication& app, std::string const& name)
{
    BrMainMenu* menu = app.GetMainMenu();
    menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, NoxUnicode(name.c_str()), false, false), 1.0f);
    double total = 0.0;
    bool loading = false;
    for (int frame = 0; frame < 2000; ++frame)
    {
        double const cpu = Frame(app);
        if (!loading && app.GetScene()->GetName() == NoxUnicode(name.c_str()))
            loading = true;
        if (loading)
            total += cpu;
        if (loading && !ShowsLoadingScreen(app))
            break;
    }
    for (int frame = 0; frame < 2000 && !InScene(app, name); ++frame)
        Frame(app);
    return InScene(app, name) ? total : -1.0;
}

using benchratio::Figures;
using benchratio::Summarise;
} // namespace

int main(int argc, char** argv)
{
    int const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    benchratio::PinTo(argc > 2 ? std::atoi(argv[2]) : -1);
    std::filesystem::path const home = benchratio::PrepareGameOnDisplay("bench_SceneChange", "scene_change_bench_");
    if (home.empty())
        return 2;
    if (chdir(NOX_BENCH_DATA_DIR) != 0)
        return 1;

    int status = 0;
    std::map<std::string, std::vector<double>> changes;
    std::vector<std::string> order;
    std::vector<double> plain;
    NoxClock::SetManualTime(100.0);
    auto app = std::make_unique<BrApplication>();
    try
    {
        app->Initialise(~0u, ~0u);
        for (int i = 0; i < 20; ++i)
            Frame(*app);
        char const* const tour[] = {"L1S1", "L1S2", "L1S3", "L2S1"};
        std::string from = "L2S1";
        if (ChangeTo(*app, from) < 0.0)
            throw NoxException("The first scene did not load", __FILE__, __LINE__);
        for (int round = 0; round < rounds; ++round)
            for (char const* to : tour)
            {
                double const cpu = ChangeTo(*app, to);
                if (cpu < 0.0)
                    throw NoxException("Scene " + std::string(to) + " did not load", __FILE__, __LINE__);
                std::string const key = from + " -> " + to;
                if (changes.find(key) == changes.end())
                    order.push_back(key);
                changes[key].push_back(cpu);
                for (int i = 0; i < 3; ++i)
                    plain.push_back(Frame(*app));
                from = to;
            }
        std::printf("%d rounds, main-thread CPU seconds of the load frame and the hand-over frame\n", rounds);
        std::vector<double> all;
        for (std::string const& key : order)
        {
            Figures const f = Summarise(changes[key]);
            std::printf("  %-14s min %.4f  median %.4f\n", key.c_str(), f.min, f.median);
            all.insert(all.end(), changes[key].begin(), changes[key].end());
        }
        Figures const p = Summarise(plain);
        Figures const a = Summarise(all);
        std::printf("  a plain frame  min %.4f  median %.4f\n", p.min, p.median);
        std::printf("scene change, main-thread CPU seconds: min %.4f median %.4f (%u textures held)\n", a.min,
                    a.median, app->GetTextureManager()->GetTextureCount());
        app->Term();
    }
    catch (NoxException const& error)
    {
        std::fprintf(stderr, "%s\n", error.GetDescription().c_str());
        status = 1;
    }
    app.reset();
    NoxClock::UseRealTime();
    SDL_Quit();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}
