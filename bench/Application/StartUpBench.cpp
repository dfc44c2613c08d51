// Start-up to the first frame on the screen: the game (its whole Initialise and one frame of its loop) against
// a bare SDL 1.2 window with an OpenGL context that clears and swaps once. Each start is a fresh process (this
// program again, with --child), which reports the CPU time its main thread used from exec to the first swap;
// the two sides alternate, several rounds. Needs an X server with GLX:
//   tests/with-xvfb.sh build/release/bin/bench_StartUp [rounds] [cpu]
// The ratio to read is "main-thread CPU to the first frame, game / bare window": how many times the bare
// window's start the game's costs (goal 1.5 at most). All processes are pinned to one CPU (the given one, or
// the first this program may use).
#include "BenchRatio.h"
#include "BrApplication.h"
#include "NoxException.h"
#include "NoxTSingleton.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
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

// The window the game opens: the desktop's size, not full screen (a new profile's choice).
int RunBare()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_VideoInfo const* info = SDL_GetVideoInfo();
    int const width = info != nullptr && info->current_w > 0 ? info->current_w : 1920;
    int const height = info != nullptr && info->current_h > 0 ? info->current_h : 1080;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(width, height, 0, SDL_OPENGL) == nullptr)
        return 1;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    glFinish();
    double const cpu = ThreadCpuSeconds();
    std::printf("%.6f\n", cpu);
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}

int RunGame()
{
    if (chdir(NOX_BENCH_DATA_DIR) != 0)
        return 1;
    try
    {
        NoxTSingleton<BrApplication>::CreateInstance();
        BrApplication* app = NoxTSingleton<BrApplication>::GetInstance();
        app->Initialise(~0u, ~0u);
        // The loop's first frame: a frame needs time to have passed since the start.
        while (!app->RunFrame())
        {
        }
        glFinish();
        double const cpu = ThreadCpuSeconds();
        std::printf("%.6f\n", cpu);
        std::fflush(stdout);
        app->Term();
    }
    catch (NoxException const& error)
    {
        std::fprintf(stderr, "%s\n", error.GetDescription().c_str());
        return 1;
    }
    SDL_Quit();
    return 0;
}

double RunChild(char const* side)
{
    std::string const command = "/proc/" + std::to_string(getpid()) + "/exe --child " + side;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1.0;
    double seconds = -1.0;
    if (std::fscanf(pipe, "%lf", &seconds) != 1)
        seconds = -1.0;
    if (pclose(pipe) != 0)
        return -1.0;
    return seconds;
}

using benchratio::Figures;
using benchratio::Summarise;
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "game") == 0 ? RunGame() : RunBare();

    int const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    benchratio::PinTo(argc > 2 ? std::atoi(argv[2]) : -1);
    std::filesystem::path const home = benchratio::PrepareGameOnDisplay("bench_StartUp", "startup_bench_");
    if (home.empty())
        return 2;

    std::vector<double> game, bare;
    bool failed = RunChild("game") < 0.0 || RunChild("bare") < 0.0; // warm-up: caches, the profiles file
    for (int round = 0; round < rounds && !failed; ++round)
    {
        // Alternating which side goes first, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn)
        {
            bool const gameTurn = (round + turn) % 2 == 0;
            double const seconds = RunChild(gameTurn ? "game" : "bare");
            if (seconds < 0.0)
            {
                failed = true;
                break;
            }
            (gameTurn ? game : bare).push_back(seconds);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    if (failed || game.empty() || bare.empty())
    {
        std::fprintf(stderr, "a start failed\n");
        return 1;
    }
    Figures const g = Summarise(game);
    Figures const b = Summarise(bare);
    std::printf("%d rounds, main-thread CPU seconds from exec to the first frame\n", rounds);
    std::printf("  game         min %.4f  median %.4f\n", g.min, g.median);
    std::printf("  bare window  min %.4f  median %.4f\n", b.min, b.median);
    std::printf("main-thread CPU to the first frame, game / bare window: %.2f (min %.2f)\n", g.median / b.median,
                g.min / b.min);
    return 0;
}
