#pragma once

// A cost per unit (per object, per character) of a large case against a small anchor, taken in one run:
// main-thread CPU time, the process pinned to the core it started on, the two sides taking turns (the
// side that goes first alternates from round to round), several rounds, each side's share of a round at
// least a fixed CPU time. Prints each side's time per unit and the ratio large / anchor, min and median
// over the rounds; a flat cost gives 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace benchratio
{
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs f and gives the main thread's CPU seconds it took.
template <class F> double TimeCpu(F&& f)
{
    double const start = ThreadCpuSeconds();
    f();
    return ThreadCpuSeconds() - start;
}

inline void PinToCurrentCpu()
{
    int const cpu = sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

// Pins the process to that CPU, or to the first it may run on for a negative one, and says which.
inline void PinTo(int cpu)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int i = 0; i < CPU_SETSIZE && cpu < 0; ++i)
            if (CPU_ISSET(i, &allowed))
                cpu = i;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu < 0 ? 0 : cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) == 0)
        std::printf("pinned to CPU %d\n", cpu < 0 ? 0 : cpu);
}

// The set-up of a benchmark that runs the game on a display: without one, an empty path and a message;
// otherwise the folder of this run the game's saves go to (the caller removes it), its sound going to the
// null devices, llvmpipe keeping its own threads (on one CPU it would rasterise on the main thread) and
// Mesa's shader cache off: with it on, a start that finds the shaders of an earlier one on disk skips the
// shader compiler, about half a start's instructions, so that two runs or two builds would not compare.
inline std::filesystem::path PrepareGameOnDisplay(char const* bench, char const* savesPrefix)
{
    if (std::getenv("DISPLAY") == nullptr)
    {
        std::fprintf(stderr, "%s needs an X server: run it under tests/with-xvfb.sh\n", bench);
        return {};
    }
    std::filesystem::path const home =
        std::filesystem::temp_directory_path() / (std::string(savesPrefix) + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return home;
}

struct Side
{
    std::string name;
    double units;               // units (objects, characters) one step handles
    std::function<double()> step; // one step; gives the CPU seconds of its timed part
};

struct Figures
{
    double min = 0.0;
    double median = 0.0;
};

inline Figures Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Figures figures;
    if (values.empty())
        return figures;
    figures.min = values.front();
    size_t const middle = values.size() / 2;
    figures.median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return figures;
}

// CPU seconds per unit of one side's share of a round: steps until minSeconds of timed CPU are spent.
inline double PerUnit(Side const& side, double minSeconds)
{
    double spent = 0.0;
    long steps = 0;
    while (spent < minSeconds || steps == 0)
    {
        spent += side.step();
        ++steps;
    }
    return spent / (static_cast<double>(steps) * side.units);
}

// Prints "<title>, per unit <large> / <anchor>: min X, median Y" and the times per unit; gives the ratio.
inline Figures Compare(char const* title, Side const& anchor, Side const& large, int rounds, double minSeconds)
{
    std::vector<double> anchorTimes, largeTimes, ratios;
    for (int round = 0; round < rounds; ++round)
    {
        double a = 0.0, b = 0.0;
        if (round % 2 == 0)
        {
            a = PerUnit(anchor, minSeconds);
            b = PerUnit(large, minSeconds);
        }
        else
        {
            b = PerUnit(large, minSeconds);
            a = PerUnit(anchor, minSeconds);
        }
        anchorTimes.push_back(a);
        largeTimes.push_back(b);
        ratios.push_back(b / a);
    }
    Figures const ratio = Summarise(ratios);
    Figures const at = Summarise(anchorTimes);
    Figures const lt = Summarise(largeTimes);
    std::printf("%s, per unit %s / %s: min %.2f, median %.2f\n", title, large.name.c_str(), anchor.name.c_str(),
                ratio.min, ratio.median);
    std::printf("  CPU us per unit: %s min %.3f median %.3f; %s min %.3f median %.3f (%d rounds)\n",
                anchor.name.c_str(), at.min * 1e6, at.median * 1e6, large.name.c_str(), lt.min * 1e6,
                lt.median * 1e6, rounds);
    std::fflush(stdout);
    return ratio;
}

// The main of a ratio benchmark: without arguments, or with --rounds=N, the comparisons; with any
// --benchmark_* argument, the Google Benchmark cases of the file instead.
inline int Main(int argc, char** argv, std::function<void(int rounds)> const& comparisons)
{
    int rounds = 7;
    bool google = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--benchmark", 11) == 0)
            google = true;
    }
    if (google)
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    PinToCurrentCpu();
    comparisons(rounds);
    return 0;
}
} // namespace benchratio
