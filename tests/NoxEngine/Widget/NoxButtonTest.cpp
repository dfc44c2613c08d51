/*
 * Checks a button that owns a label and changes colours with the cursor. Create builds the label
 * as the button's first child, and the button grows to it unless it was given its own size. Cursor
 * moves and mouse buttons sent through the test application switch both the background and the
 * label's font colour, and a press followed by a release over the button calls the click callback.
 * The fixture adds the cursor before the buttons, and tests of a refused button compare the asset
 * manager's object count before and after.
 */
#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxException.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMesh.h"
#include "NoxRendererException.h"
#include "NoxVector2D.h"
#include "TestClicks.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
bool SameColor(NoxColor const& a, NoxColor const& b)
{
    return a.GetRed() == b.GetRed() && a.GetGreen() == b.GetGreen() && a.GetBlue() == b.GetBlue() &&
           a.GetAlpha() == b.GetAlpha();
}

const NoxColor kBack(0.1f, 0.1f, 0.1f, 1.0f), kBackOver(0.2f, 0.2f, 0.2f, 1.0f),
    kBackPressed(0.3f, 0.3f, 0.3f, 1.0f), kText(1.0f, 0.0f, 0.0f, 1.0f), kTextOver(0.0f, 1.0f, 0.0f, 1.0f),
    kTextPressed(0.0f, 0.0f, 1.0f, 1.0f);

class NoxButtonTest : public ::testing::Test
{
protected:
    NoxButtonTest() { m_Cursor = m_App.AddCursor(); }

    NoxButton* Make(char const* text, bool coloured = false)
    {
        NoxButtonDesc desc;
        desc.m_Type = NoxUnicode("Play");
        desc.m_Position = NoxVector3D(300.0f, 200.0f, 0.0f);
        desc.m_LabelDesc.m_Text = NoxUnicode(text);
        desc.m_LabelDesc.m_Font = &m_App.font;
        if (coloured)
        {
            desc.m_BackgroundColor = kBack;
            desc.m_BackgroundColorOver = kBackOver;
            desc.m_BackgroundColorPressed = kBackPressed;
            desc.m_FontColor = kText;
            desc.m_FontColorOver = kTextOver;
            desc.m_FontColorPressed = kTextPressed;
        }
        return m_App.Create<NoxButton>(desc);
    }

    TestWidgetApplication m_App;
    NoxCursor* m_Cursor;
};
} // namespace

TEST_F(NoxButtonTest, ByDefaultOnlyWhiteTextShowsAndTheLabelTakesNoCursor)
{
    NoxButtonDesc desc;
    EXPECT_FALSE(desc.m_LabelDesc.m_Enabled);
    EXPECT_EQ(desc.m_LabelDesc.m_Align, NOX_FONT_ALIGN_CENTER);
    for (NoxColor const* background :
         {&desc.m_BackgroundColor, &desc.m_BackgroundColorOver, &desc.m_BackgroundColorPressed})
        EXPECT_TRUE(SameColor(*background, NoxColor(1.0f, 1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(SameColor(desc.m_FontColor, NoxColor(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(SameColor(desc.m_FontColorOver, NoxColor(0.5f, 0.5f, 0.5f, 1.0f)));
    EXPECT_TRUE(SameColor(desc.m_FontColorPressed, NoxColor(0.7f, 0.7f, 0.7f, 1.0f)));
}

TEST_F(NoxButtonTest, CreateMakesTheLabelItsFirstChild)
{
    NoxButton* button = Make("Go", true);
    NoxLabel* label = button->GetLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(button->GetChildCount(), 1u);
    EXPECT_EQ(button->GetChild(0), label);
    // The label's type is the button's type "Play" with "Label" added.
    EXPECT_EQ(label->GetType(), NoxUnicode("PlayLabel"));
    EXPECT_EQ(label->GetText(), NoxUnicode("Go"));
    EXPECT_FALSE(label->GetEnabled());
    EXPECT_TRUE(SameColor(label->GetFontColor(), kText));
    EXPECT_TRUE(SameColor(button->GetBackgroundColor(), kBack));
    EXPECT_EQ(m_App.GetGameAssetManager()->GetGameAssetByID(label->GetID()), label);
}

TEST_F(NoxButtonTest, TheLabelInheritsTheButtonsRenderFlag)
{
    NoxButtonDesc desc;
    // Only the button's own flag is cleared; the label's descriptor is left as it was, so the
    // false read back must come from the button.
    desc.m_Render = false;
    desc.m_LabelDesc.m_Font = &m_App.font;
    NoxButton* button = m_App.Create<NoxButton>(desc);
    EXPECT_FALSE(button->GetLabel()->GetRender());
}

// The new quad spans -1 to 1; the button takes the label's extent on each axis where the label is larger.
TEST_F(NoxButtonTest, GrowsToItsLabelButNeverShrinks)
{
    struct Case
    {
        char const* text;
        float width;
        float height;
    };
    // "ABC" measures 3 * 16 + 2 * 5 = 58 by 32, more than the 2 x 2 quad on both axes; the empty
    // text still measures 5 wide.
    const Case cases[] = {
        {"ABC", 58.0f, 32.0f},
        {"", 5.0f, 32.0f},
    };
    for (Case const& c : cases)
    {
        NoxButton* button = Make(c.text);
        EXPECT_FLOAT_EQ(button->GetWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(button->GetHeight(), c.height) << c.text;
    }

    NoxButton* button = Make("ABCDE");
    // Five letters gave 5 * 16 + 4 * 5 = 100; the label refits to one cell of 16 while the button
    // keeps its 100.
    button->SetText(NoxUnicode("A"));
    EXPECT_FLOAT_EQ(button->GetLabel()->GetWidth(), 16.0f);
    EXPECT_FLOAT_EQ(button->GetWidth(), 100.0f);
}

TEST_F(NoxButtonTest, AGivenSizeStaysWhenTheTextChanges)
{
    NoxButton* button = Make("A");
    // SetDimension ends the fitting: the label grows to 7 * 16 + 6 * 5 = 142, well past the
    // button's 40.
    button->SetDimension(NoxVector2D(40.0f, 50.0f));
    button->SetText(NoxUnicode("ABCDEFG"));
    EXPECT_FLOAT_EQ(button->GetLabel()->GetWidth(), 142.0f);
    EXPECT_FLOAT_EQ(button->GetWidth(), 40.0f);
    EXPECT_FLOAT_EQ(button->GetHeight(), 50.0f);
}

// The button "ABC" is 58 x 32 around (300, 200). Each step is a cursor move to a point, a press or a
// release; after each the background and text colours are checked, and the clicks counted at the end.
TEST_F(NoxButtonTest, ColoursFollowTheCursorAndAClickNeedsPressAndReleaseWithoutLeaving)
{
    enum Step
    {
        In,
        Out,
        Down,
        Up
    };
    struct Case
    {
        char const* what;
        std::vector<Step> steps;
        char const* colours; // n normal, o over, p pressed, one per step
        int clicks;
    };
    // In the third case leaving while pressed shows n, coming back shows o instead of p, and the
    // release then counts nothing. In the last case the first release already shows o, yet the
    // second press is still remembered, so both releases count.
    const Case cases[] = {
        {"click", {In, Down, Up, Out}, "opon", 1},
        {"press outside, release inside", {Out, Down, In, Up}, "nnoo", 0},
        {"leaving forgets the press", {In, Down, Out, In, Up}, "opnoo", 0},
        {"two presses, two releases", {In, Down, Down, Up, Up}, "oppoo", 2},
    };
    for (Case const& c : cases)
    {
        NoxButton* button = Make("ABC", true);
        int clicks = 0;
        // The callback gets the address of this local counter, so the button has to be gone before
        // the iteration ends.
        button->SetPressedAndReleasedCallback(CountClick, &clicks);
        std::string seen;
        for (Step step : c.steps)
        {
            switch (step)
            {
            case In:
                m_App.PointAt(300.0f, 200.0f);
                break;
            case Out:
                m_App.PointAt(600.0f, 600.0f);
                break;
            case Down:
                m_App.Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
                break;
            case Up:
                m_App.Send(NOX_EVENT_MOUSE_BUTTON_UP);
                break;
            }
            const NoxColor background = button->GetBackgroundColor();
            const NoxColor text = button->GetLabel()->GetFontColor();
            // Both colours must belong to the same state; a mixture gives '?', which matches no
            // expected string.
            if (SameColor(background, kBack) && SameColor(text, kText))
                seen += 'n';
            else if (SameColor(background, kBackOver) && SameColor(text, kTextOver))
                seen += 'o';
            else if (SameColor(background, kBackPressed) && SameColor(text, kTextPressed))
                seen += 'p';
            else
                seen += '?';
        }
        EXPECT_EQ(seen, c.colours) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The cursor leaves and the button is deleted before the next one is made at the same
        // spot; otherwise the next case would start with the cursor over it and two buttons would
        // answer the same events.
        m_App.PointAt(600.0f, 600.0f);
        m_App.GetGameAssetManager()->DeleteGameAsset(button);
        m_App.GetGameAssetManager()->CleanUp();
    }
}

TEST_F(NoxButtonTest, ASetBackgroundLastsUntilTheNextCursorChange)
{
    NoxButton* button = Make("ABC", true);
    const NoxColor red(1.0f, 0.0f, 0.0f, 1.0f);
    button->SetBackgroundColor(red);
    EXPECT_TRUE(SameColor(button->GetBackgroundColor(), red));
    m_App.PointAt(300.0f, 200.0f);
    EXPECT_TRUE(SameColor(button->GetBackgroundColor(), kBackOver));
}

TEST_F(NoxButtonTest, DisablingForgetsTheCursorsWithoutAnExit)
{
    NoxButton* button = Make("ABC", true);
    m_App.PointAt(300.0f, 200.0f);
    // Disabled while the cursor is over it: moving away afterwards no longer changes the button,
    // so the over colour stays instead of returning to normal.
    button->SetEnabled(false, false);
    m_App.PointAt(600.0f, 600.0f);
    EXPECT_TRUE(SameColor(button->GetBackgroundColor(), kBackOver));
}

TEST_F(NoxButtonTest, ATakenLabelIdentifierRefusesTheButton)
{
    NoxButton* first = Make("A");
    NoxButtonDesc desc;
    // The clash is in the label's identifier, not the button's, so the refusal comes from the
    // child; the unchanged count shows that neither object stays registered.
    desc.m_LabelDesc.m_ID = first->GetLabel()->GetID();
    desc.m_LabelDesc.m_Font = &m_App.font;
    const unsigned int before = m_App.GetGameAssetManager()->GetGameAssetCount();
    try
    {
        m_App.Create<NoxButton>(desc);
        FAIL() << "a second object with the label's identifier";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to create a game asset with an ID that already exists");
    }
    EXPECT_EQ(m_App.GetGameAssetManager()->GetGameAssetCount(), before);
}

TEST_F(NoxButtonTest, ARefusedButtonLeavesNoLabelBehind)
{
    // Taking the renderer away from the shelf makes Create throw. The count is read after CleanUp,
    // so objects waiting for deletion do not blur it.
    m_App.shelf.Init(nullptr);
    NoxGameAssetManager* manager = m_App.GetGameAssetManager();
    const unsigned int before = manager->GetGameAssetCount();
    NoxButtonDesc desc;
    desc.m_LabelDesc.m_Font = &m_App.font;
    EXPECT_THROW(m_App.Create<NoxButton>(desc), NoxRendererException);
    manager->CleanUp();
    EXPECT_EQ(manager->GetGameAssetCount(), before);
}

TEST_F(NoxButtonTest, DrawsItsQuadThenItsText)
{
    NoxButton* button = Make("AB");
    m_App.renderer.ResetCounts();
    button->Render();
    // 4 vertices for the quad, though its default colour is fully transparent, and 2 * 4 for the
    // glyphs.
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 12u) << "the background quad and two glyphs";
}
