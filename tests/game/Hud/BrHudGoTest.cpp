#include "BrHudTestApplication.h"

#include <gtest/gtest.h>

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
    EXPECT_FLOAT_EQ(BrHudGo::OpacityAt(0.0f), 0.5f);
    EXPECT_NEAR(BrHudGo::OpacityAt(0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR(BrHudGo::OpacityAt(0.75f), 0.0f, 1e-6f);
    EXPECT_EQ(BrHudGo::PeakAt(0.2f), -1);
    EXPECT_EQ(BrHudGo::PeakAt(0.24f), 0); // inside the window around the first peak
    EXPECT_EQ(BrHudGo::PeakAt(1.24f), 1);
}

TEST(BrHudGoArrow, TheJingleStartsOncePerPeakAtAnyFrameRate)
{
    for (float step : {1.0f / 60.0f, 1.0f / 240.0f, 0.1f})
    {
        GoArrow a;
        a.go->Show(true);
        EXPECT_TRUE(a.go->GetRender());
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
    EXPECT_EQ(a.go->GetJingleCount(), 1u);
    a.app.SetPaused(false);
    a.go->Show(true);
    EXPECT_EQ(a.go->GetTime(), 0.0f);
    a.go->Show(false);
    EXPECT_FALSE(a.go->GetRender());
}
