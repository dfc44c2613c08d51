#pragma once

#include "NoxRandomSource.h"

#include <cstdint>

// The play's pseudo-random source, in place of rand(): every draw that changes what happens in the game.
// The same seed always gives the same sequence, so a seed replays a fight; the application seeds it from
// the clock at start-up. What a player sees but does not play (menus, loading tips) draws from Cosmetic(),
// so that showing it never shifts the play's draws.
class NoxRandom
{
public:
    static void Seed(uint32_t seed);
    // A whole number from 0 to NOX_RAND_MAX; take it modulo n for one of n outcomes.
    static int Next();
    // A float from 0 up to, but not including, 1.
    static float NextFloat();

    static NoxRandomSource& Cosmetic();
};
