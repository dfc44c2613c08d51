/*
 * Checks that random draws can be replayed from a seed, stay in range and are independent between
 * sources. The static functions share one sequence for the play, while the cosmetic source and
 * separate source objects keep their own positions.
 */
#include "NoxRandom.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NoxRandom, TheSameSeedReplaysTheSameSequence)
{
    NoxRandom::Seed(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(NoxRandom::Next());
    float f = NoxRandom::NextFloat();
    NoxRandom::Seed(1234);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(NoxRandom::Next(), first[i]);
    EXPECT_EQ(NoxRandom::NextFloat(), f);
    NoxRandom::Seed(1235);
    EXPECT_NE(NoxRandom::Next(), first[0]);
}

TEST(NoxRandom, ValuesStayInRangeAndCoverSmallModuli)
{
    NoxRandom::Seed(7);
    int counts[3] = {0, 0, 0};
    int odd = 0;
    for (int i = 0; i < 3000; ++i)
    {
        int v = NoxRandom::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, NOX_RAND_MAX);
        ++counts[v % 3];
        odd += v & 1;
        float f = NoxRandom::NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // 3000 draws give about 1000 for each remainder; the limit of 850 leaves wide slack, and the
    // fixed seed makes the outcome repeatable.
    for (int c : counts)
        EXPECT_GT(c, 850);
    EXPECT_GT(odd, 1350);
    EXPECT_LT(odd, 1650);
}

TEST(NoxRandom, TheCosmeticSourceDrawsApartFromThePlay)
{
    NoxRandom::Seed(99);
    std::vector<int> play;
    for (int i = 0; i < 5; ++i)
        play.push_back(NoxRandom::Next());
    NoxRandom::Seed(99);
    for (int i = 0; i < 5; ++i)
    {
        NoxRandom::Cosmetic().Next();
        EXPECT_EQ(NoxRandom::Next(), play[i]);
    }
}

TEST(NoxRandomSource, SourcesOfOneSeedGiveOneSequenceEachOnItsOwn)
{
    NoxRandomSource a(5);
    NoxRandomSource b(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Next(), b.Next());
    // Puts a one draw ahead, so the next line compares its twelfth value with the eleventh of b.
    // Seeding both again brings them level.
    a.Next();
    EXPECT_NE(a.Next(), b.Next()) << "a draw from one moves only that one";
    b.Seed(5);
    a.Seed(5);
    EXPECT_EQ(a.NextFloat(), b.NextFloat());
}
