/*
 * Checks the arrows that blink at the screen's sides: first the static functions that turn a time
 * into opacity, peak number and tint, then arrows taken from a HUD that the test steps itself.
 * Show(true) comes first in these, since it sets the arrow's time to zero and notes the scroll
 * offset its hiding distance counts from. RunHud and HudStep then move the time on, so results do
 * not hang on the real clock.
 */
#include "BrHudFade.h"
#include "BrHudTestApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// A right arrow whose jingles are counted.
struct GoArrow
{
    BrHudTestApplication app;
    BrHudGo* go = app.GetHud()->GetRightGo();
};
} // namespace

TEST(BrHudGoArrow, BlinksOnceASecondFromHalfOpacity)
{
    // These points fit 0.5 + 0.5 * sin(2 * pi * t): half at 0, full a quarter second in, nothing
    // at three quarters.
    EXPECT_FLOAT_EQ(BrHudGo::OpacityAt(0.0f), 0.5f);
    EXPECT_NEAR(BrHudGo::OpacityAt(0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR(BrHudGo::OpacityAt(0.75f), 0.0f, 1e-6f);
    EXPECT_EQ(BrHudGo::PeakAt(0.2f), -1);
    EXPECT_EQ(BrHudGo::PeakAt(0.24f), 0); // inside the window around the first peak
    EXPECT_EQ(BrHudGo::PeakAt(1.24f), 1);
}

// The arrow must be seen: bright most of each blink, never faded out, full at the jingle's peaks.
TEST(BrHudGoArrow, StaysClearlyVisibleMostOfEachBlink)
{
    int const samples = 1000;
    int bright = 0;
    float faintest = 1.0f;
    for (int i = 0; i < samples; ++i)
    {
        // Starting on a whole second, 1000 samples a millisecond apart cover exactly one blink.
        float const tint = BrHudGo::TintAt(3.0f + static_cast<float>(i) / samples);
        faintest = std::min(faintest, tint);
        bright += tint >= 0.7f ? 1 : 0;
    }
    EXPECT_GE(faintest, BrHudGo::MIN_TINT - 1e-6f);
    EXPECT_GE(BrHudGo::MIN_TINT, 0.3f);
    EXPECT_GE(bright, samples * 6 / 10) << "bright for at least 60 % of each second";
    EXPECT_NEAR(BrHudGo::TintAt(0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR(BrHudGo::TintAt(0.75f), BrHudGo::MIN_TINT, 1e-6f);
}

TEST(BrHudGoArrow, DrawsTheTintOfItsBlink)
{
    GoArrow a;
    a.go->Show(true);
    for (float const until : {0.25f, 0.75f, 1.1f})
    {
        // RunHud takes a duration, so the arrow's own time is taken off; reading that time again
        // below keeps rounding to whole steps out of the comparison.
        a.app.RunHud(until - a.go->GetTime(), 0.05f);
        EXPECT_NEAR(BrHudFade::GetOpacity(a.go), BrHudGo::TintAt(a.go->GetTime()), 1e-5f) << until;
    }
}

TEST(BrHudGoArrow, TheJingleStartsOncePerPeakAtAnyFrameRate)
{
    for (float step : {1.0f / 60.0f, 1.0f / 240.0f, 0.1f})
    {
        GoArrow a;
        a.go->Show(true);
        EXPECT_TRUE(a.go->GetRender());
        // At 240 frames a second several frames fall near one peak, at 0.1 s a step they fall on
        // either side of it; both must give one jingle a peak.
        a.app.RunHud(3.0f, step); // peaks at 0.25, 1.25 and 2.25 s
        EXPECT_EQ(a.go->GetJingleCount(), 3u) << step;
    }
}

TEST(BrHudGoArrow, HidesAfterFiveHundredUnitsOfScrollingItsWay)
{
    struct Case
    {
        bool right;
        float scroll; // change of the scroll offset's x since Show
        bool shown;
    };
    // Exactly 500 units still shows the arrow, and scrolling the other way, however far, does not
    // hide it.
    Case const cases[] = {{true, -500.0f, true}, {true, -500.5f, false}, {true, 900.0f, true},
                          {false, 500.0f, true}, {false, 500.5f, false}, {false, -900.0f, true}};
    for (Case const& c : cases)
    {
        GoArrow a;
        BrHudGo* go = c.right ? a.go : a.app.GetHud()->GetLeftGo();
        a.app.SetScrollOffset(NoxVector3D(100.0f, 0.0f, 0.0f));
        go->Show(true);
        a.app.SetScrollOffset(NoxVector3D(100.0f + c.scroll, 0.0f, 0.0f));
        a.app.HudStep();
        EXPECT_EQ(go->GetRender(), c.shown) << c.right << " " << c.scroll;
        if (!c.shown)
        {
            // Hiding moves the noted scroll to the current offset, as 100 - 500.5 = -400.5.
            EXPECT_EQ(go->GetShowScrollX(), 100.0f + c.scroll);
        }
    }
}

TEST(BrHudGoArrow, FreezesWhilePausedAndRestartsOnAnotherShow)
{
    GoArrow a;
    a.go->Show(true);
    a.app.RunHud(0.5f);
    float const time = a.go->GetTime();
    a.app.SetPaused(true);
    a.app.RunHud(2.0f);
    EXPECT_EQ(a.go->GetTime(), time);
    // The one jingle is from the peak at 0.25 s; two unpaused seconds would have added two.
    EXPECT_EQ(a.go->GetJingleCount(), 1u);
    a.app.SetPaused(false);
    a.go->Show(true);
    EXPECT_EQ(a.go->GetTime(), 0.0f);
    a.go->Show(false);
    EXPECT_FALSE(a.go->GetRender());
}
