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

// A still screen (a menu, a paused game) is drawn a few times a second and at once after input; a moving one
// every frame. The updates keep their pace whatever is drawn.
TEST(NoxFramePace, AStillScreenIsDrawnAfterInputOrOnceItsPeriodIsOver)
{
    double const period = NoxFramePace::STILL_DRAW_PERIOD;
    EXPECT_GT(period, NoxFramePace::PERIOD * 3.0) << "a still screen saves most of its drawing";
    EXPECT_LE(period, 0.1) << "a blinking or fading part still moves";
    struct Case
    {
        bool still;
        bool input;
        double sinceDraw;
        bool draw;
    };
    Case const cases[] = {
        {false, false, 0.0, true},            // play draws every frame
        {true, false, NoxFramePace::PERIOD, false},
        {true, false, period * 0.9, false},
        {true, false, period, true},
        {true, true, NoxFramePace::PERIOD, true}, // a key or the pointer moved
        {true, false, -1.0, true},            // a clock that stepped back
        {true, false, std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (Case const& c : cases)
        EXPECT_EQ(NoxFramePace::ShouldDraw(c.still, c.input, c.sinceDraw), c.draw)
            << c.still << " " << c.input << " " << c.sinceDraw;
}
