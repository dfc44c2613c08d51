/*
 * Checks that a singleton must be created explicitly, and only once, before it can be reached. The
 * steps act on one instance per subject type, so their order matters.
 */
#include "NoxTSingleton.h"

#include <gtest/gtest.h>

namespace
{
struct SingletonTestSubject
{
    int value = 7;
};
} // namespace

TEST(NoxTSingleton, CreatedOnceAndReachedAfterwards)
{
    using S = NoxTSingleton<SingletonTestSubject>;
    try
    {
        // Must come before CreateInstance; FAIL() catches a silent return.
        S::GetInstance();
        FAIL();
    }
    catch (NoxSingletonException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to access the instance of a singleton that isn't created !");
    }
    S::CreateInstance();
    EXPECT_EQ(S::GetInstance()->value, 7);
    try
    {
        S::CreateInstance();
        FAIL();
    }
    catch (NoxSingletonException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to create singleton that has already been created !");
    }
}
