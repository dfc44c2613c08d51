#pragma once

#include <cstdint>

// Largest value a random source's Next returns.
constexpr int NOX_RAND_MAX = 0x7FFFFFFF;

// One pseudo-random sequence (PCG32, XSH RR): the same seed always gives the same sequence. Small state
// and good low bits, so "Next() % 2" is a fair coin.
class NoxRandomSource
{
public:
    // Unseeded: the generator's customary starting state.
    NoxRandomSource();
    explicit NoxRandomSource(uint32_t seed);

    void Seed(uint32_t seed);
    // A whole number from 0 to NOX_RAND_MAX; take it modulo n for one of n outcomes.
    int Next();
    // A float from 0 up to, but not including, 1.
    float NextFloat();

private:
    uint32_t Next32();

    uint64_t m_State;
};
