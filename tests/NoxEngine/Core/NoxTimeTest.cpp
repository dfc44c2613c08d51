/*
 * Checks that time values are read from the engine clock and behave as plain seconds. The clock is
 * put in manual mode so that elapsed time is exact.
 */
#include "NoxTime.h"
#include "NoxClock.h"

#include <gtest/gtest.h>

TEST(NoxTime, ReadsTheEngineClock)
{
    NoxClock::SetManualTime(100.0);
    NoxTime last;
    last.SetAsTimeFromProgramStart();
    NoxTime now;
    now.SetAsTimeFromProgramStart();
    // Two readings taken at once are equal: their difference is 0, not greater than 0.
    EXPECT_FALSE(now - last > NoxTime(0.0));
    NoxClock::Advance(0.016);
    now.SetAsTimeFromProgramStart();
    EXPECT_FLOAT_EQ((now - last).Get(), 0.016f);
    // The clock's mode is static and outlives this test, so real time is restored.
    NoxClock::UseRealTime();
}

TEST(NoxTime, ArithmeticAndComparisonsOnSeconds)
{
    NoxTime a(1.5), b(0.5);
    EXPECT_DOUBLE_EQ((a + b).GetSeconds(), 2.0);
    EXPECT_DOUBLE_EQ((a - b).GetSeconds(), 1.0);
    a -= b;
    EXPECT_TRUE(a == NoxTime(1.0));
    a += b;
    EXPECT_TRUE(a > b && b < a && a >= a && b <= a);
    a.Set(3.0);
    EXPECT_FLOAT_EQ(a.Get(), 3.0f);
}
