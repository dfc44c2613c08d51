/*
 * Checks the clock in real and in manual time; the mode is static and outlasts a test, so each
 * test sets the one it needs.
 */
#include "NoxClock.h"

#include <gtest/gtest.h>

TEST(NoxClock, RealTimeNeverGoesBackwards)
{
    NoxClock::UseRealTime();
    double a = NoxClock::GetSeconds();
    double b = NoxClock::GetSeconds();
    EXPECT_LE(a, b);
}

TEST(NoxClock, ManualTimeMovesOnlyWhenAdvanced)
{
    NoxClock::SetManualTime(10.0);
    EXPECT_DOUBLE_EQ(NoxClock::GetSeconds(), 10.0);
    NoxClock::Advance(0.25);
    EXPECT_DOUBLE_EQ(NoxClock::GetSeconds(), 10.25);
    NoxClock::UseRealTime();
    EXPECT_FALSE(NoxClock::IsManual());
}
