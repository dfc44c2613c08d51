#include "NoxRandom.h"

namespace
{
// PCG32 (XSH RR): small state, good low bits, so "Next() % 2" is a fair coin.
constexpr uint64_t s_Multiplier = 6364136223846793005ull;
constexpr uint64_t s_Increment = 1442695040888963407ull;
uint64_t s_State = 0x853C49E6748FEA9Bull;

uint32_t Next32()
{
    uint64_t old = s_State;
    s_State = old * s_Multiplier + s_Increment;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    uint32_t rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}
} // namespace

void NoxRandom::Seed(uint32_t seed)
{
    s_State = 0;
    Next32();
    s_State += seed;
    Next32();
}

int NoxRandom::Next()
{
    return static_cast<int>(Next32() >> 1);
}

float NoxRandom::NextFloat()
{
    return static_cast<float>(Next32() >> 8) * (1.0f / 16777216.0f);
}
