/*
 * A 64-bit state advances by multiply and add, and each output is a scrambled form of the old
 * state.
 */
#include "NoxRandomSource.h"

namespace
{
constexpr uint64_t s_Multiplier = 6364136223846793005ull;
constexpr uint64_t s_Increment = 1442695040888963407ull;
} // namespace

NoxRandomSource::NoxRandomSource() : m_State(0x853C49E6748FEA9Bull) {}

NoxRandomSource::NoxRandomSource(uint32_t seed) : m_State(0)
{
    Seed(seed);
}

// Starts from zero, so the same seed repeats the same sequence whatever was drawn before.
void NoxRandomSource::Seed(uint32_t seed)
{
    m_State = 0;
    Next32();
    m_State += seed;
    Next32();
}

uint32_t NoxRandomSource::Next32()
{
    uint64_t old = m_State;
    m_State = old * s_Multiplier + s_Increment;
    uint32_t xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    uint32_t rotation = static_cast<uint32_t>(old >> 59);
    // The mask turns a shift by 32, undefined when rotation is 0, into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int NoxRandomSource::Next()
{
    // Dropping one bit keeps the result non-negative.
    return static_cast<int>(Next32() >> 1);
}

float NoxRandomSource::NextFloat()
{
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Next32() >> 8) * (1.0f / 16777216.0f);
}
