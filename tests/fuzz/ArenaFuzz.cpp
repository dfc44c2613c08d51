// "Arena.xml" as the survival modes read it: whatever the bytes, each arena either loads or raises a
// NoxException, and what a loaded arena gives out stays within its bounds.
#include "../game/Scene/BrSceneTestDocument.h"
#include "BrArena.h"
#include "FuzzFileSupport.h"
#include "NoxException.h"

#include <cmath>

using namespace BrSceneTestDocument;
using fuzzfiles::Require;

namespace
{
// The shipped arenas, and a short name a mutation can reach.
char const* const kArenas[] = {"Survie-Arena1", "Survie-Arena6", "Survie-ArenaUR", "A"};

void RequireSeconds(float seconds)
{
    Require(std::isfinite(seconds) && seconds >= 0.0f);
}

void Walk(BrArena const& arena)
{
    int const waves = arena.GetWavesNumber();
    Require(waves >= 0);
    for (int wave = -1; wave <= waves; ++wave)
    {
        int const left = arena.GetLeftEnnemiesNumber(wave);
        int const right = arena.GetRightEnnemiesNumber(wave);
        Require(left >= 0 && left <= BrArena::MAX_SIDE && right >= 0 && right <= BrArena::MAX_SIDE);
        RequireSeconds(arena.GetURTimer(wave));
        RequireSeconds(arena.GetURFreqTimer(wave));
        Require(arena.GetURLeftEnnemiesNumber(wave) <= BrArena::MAX_COUNT);
        Require(arena.GetURRightEnnemiesNumber(wave) <= BrArena::MAX_COUNT);
        if (wave < 0 || wave >= waves)
        {
            Require(left == 0 && right == 0);
            continue;
        }
        // The names of the first waves, and the first entry past each side's end, which is empty.
        if (wave < 8)
        {
            for (int entry = 0; entry < left; ++entry)
                arena.GetLeftEnnemy(entry, wave);
            for (int entry = 0; entry < right; ++entry)
                arena.GetRightEnnemy(entry, wave);
        }
        Require(arena.GetLeftEnnemy(left, wave).Length() == 0);
        Require(arena.GetRightEnnemy(right, wave).Length() == 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BrSceneTestApp app;
    app.WriteScene("Arena", std::string(reinterpret_cast<char const*>(data), size));
    for (char const* name : kArenas)
    {
        BrArena arena(&app);
        try
        {
            arena.Load(NoxUnicode(name));
            Walk(arena);
            // Loading again reads the file anew and gives the same waves.
            int const waves = arena.GetWavesNumber();
            arena.Reload();
            Require(arena.GetWavesNumber() == waves);
        }
        catch (NoxException const&)
        {
        }
        catch (...)
        {
            std::abort();
        }
    }
    return 0;
}
