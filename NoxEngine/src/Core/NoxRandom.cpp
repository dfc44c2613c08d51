/*
 * Keeps two separate random streams, so drawing from Cosmetic() does not shift the seeded play
 * sequence.
 */
#include "NoxRandom.h"

namespace
{
NoxRandomSource s_Play;
NoxRandomSource s_Cosmetic;
} // namespace

void NoxRandom::Seed(uint32_t seed)
{
    s_Play.Seed(seed);
}

int NoxRandom::Next()
{
    return s_Play.Next();
}

float NoxRandom::NextFloat()
{
    return s_Play.NextFloat();
}

NoxRandomSource& NoxRandom::Cosmetic()
{
    return s_Cosmetic;
}
