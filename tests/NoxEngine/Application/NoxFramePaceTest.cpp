#include "NoxFramePace.h"

#include <gtest/gtest.h>

#include <limits>

// The frame loop sleeps what is left of a frame's period, so a still screen on a driver that does not wait
// for the display's refresh draws about 60 frames a second instead of as many as a core can.
TEST(NoxFramePace, AShortFrameSleepsTheRestOfThePeriodALongOneNothing)
{
    double const period = NoxFramePace::PERIOD;
    EXPECT_NEAR(period, 1.0 / 60.0, 1e-12);
    struct Case
    {
        double frame;
        double rest;
    };
    Case const cases[] = {
        {0.0, period},                  // a frame that drew nothing new
        {0.001, period - 0.001},        // a still menu on a fast machine
        {period * 0.5, period * 0.5},   //
        {period, 0.0},                  // a driver that waited for the refresh
        {0.05, 0.0},                    // a slow frame is not slowed further
        {-0.002, period},               // a clock that stepped back
        {std::numeric_limits<double>::quiet_NaN(), period},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(NoxFramePace::Rest(c.frame), c.rest, 1e-12) << c.frame;
}
