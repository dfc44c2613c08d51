#include "BrHudTestApplication.h"

#include <gtest/gtest.h>

TEST(BrHudPopUpBox, FadesInStaysFiveSecondsAndFadesOut)
{
    struct Case
    {
        float time;
        float opacity;
    };
    Case const cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {6.0f, 1.0f}, {6.5f, 0.5f}, {7.0f, 0.0f}};
    for (Case const& c : cases)
        EXPECT_FLOAT_EQ(BrHudPopUp::OpacityAt(c.time, 5.0f), c.opacity) << c.time;
}

TEST(BrHudPopUpBox, ShowsItsTextsAndHidesItselfSevenSecondsLater)
{
    BrHudTestApplication app;
    BrHudPopUp* box = app.GetHud()->GetPopUp();
    app.RunHud(1.0f);
    EXPECT_EQ(box->GetTime(), 0.0f); // hidden: the clock stands
    box->Show("Title", "Text", "Icon");
    EXPECT_TRUE(box->GetRender());
    EXPECT_TRUE(box->GetTitle()->GetRender());
    EXPECT_EQ(box->GetMessage()->GetText(), "Text");
    app.RunHud(3.0f);
    box->Show("Second", "Other", "Icon"); // starts over
    EXPECT_EQ(box->GetTitle()->GetText(), "Second");
    app.RunHud(0.5f);
    EXPECT_NEAR(box->GetTitle()->GetFontColor().GetAlpha(), 0.5f, 1e-3f);
    app.RunHud(5.5f);
    EXPECT_TRUE(box->GetRender());
    // One long frame over the end hides it.
    app.HudStep(0.1f);
    app.HudStep(2.0f);
    EXPECT_FALSE(box->GetRender());
    EXPECT_FALSE(box->GetTitle()->GetRender());
}
