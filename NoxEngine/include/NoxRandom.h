#pragma once

#include <cstdint>

// Largest value NoxRandom::Next returns.
constexpr int NOX_RAND_MAX = 0x7FFFFFFF;

// The program's one pseudo-random source, in place of rand(). The same seed always gives the same
// sequence, so tests seed it and replay; the application seeds it from the clock at start-up.
class NoxRandom
{
public:
    static void Seed(uint32_t seed);
    // A whole number from 0 to NOX_RAND_MAX; take it modulo n for one of n outcomes.
    static int Next();
    // A float from 0 up to, but not including, 1.
    static float NextFloat();
};
