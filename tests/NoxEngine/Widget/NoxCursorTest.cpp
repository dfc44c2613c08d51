#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxGameAssetDesc.h"
#include "NoxMouseButtonEvent.h"
#include "NoxVector2D.h"
#include "NoxWidgetDesc.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class NoxCursorTest : public ::testing::Test
{
protected:
    NoxWidget* AddWidget(NoxVector3D const& position, float size)
    {
        NoxWidgetDesc desc;
        desc.m_Mouse = false;
        NoxWidget* widget = m_App.Create<NoxWidget>(desc);
        // Moved after creation: a plain widget's box learns its place only when it moves.
        widget->SetPosition(position);
        widget->SetDimension(NoxVector2D(size, size));
        return widget;
    }

    TestWidgetApplication m_App;
};
} // namespace

// Window pixels from the top-left corner, y down, become viewport pixels from the bottom-left, y up. The
// hot spot lands on the mouse; a cursor without animation keeps the 2 x 2 quad, so its centre stands one
// unit right of and below it.
TEST_F(NoxCursorTest, ItsHotSpotFollowsTheMouseInViewportPixels)
{
    struct Case
    {
        unsigned int originX, originY, width, height;
        float mouseX, mouseY;
        NoxVector3D expected;
    };
    const Case cases[] = {
        {0, 0, 1280, 720, 0.0f, 0.0f, {0.0f, 720.0f, 0.0f}},
        {0, 0, 1280, 720, 0.0f, 720.0f, {0.0f, 0.0f, 0.0f}},
        {0, 0, 1280, 720, 640.0f, 360.0f, {640.0f, 360.0f, 0.0f}},
        {100, 50, 1280, 720, 300.0f, 200.0f, {200.0f, 570.0f, 0.0f}},
    };
    NoxCursor* cursor = m_App.AddCursor();
    for (Case const& c : cases)
    {
        m_App.renderer.Setup(c.originX, c.originY, c.width, c.height);
        m_App.mouse->MoveTo(c.mouseX, c.mouseY);
        m_App.Send(NOX_EVENT_MOUSE_MOVED);
        EXPECT_EQ(cursor->GetHotSpot(), c.expected) << c.mouseX << ", " << c.mouseY;
        EXPECT_EQ(cursor->GetPosition(), c.expected + NoxVector3D(1.0f, -1.0f, 0.0f))
            << c.mouseX << ", " << c.mouseY;
    }
}

// The picture takes its frame's size after the mouse placed the cursor: the hot spot stays on the pointer.
TEST_F(NoxCursorTest, ItsHotSpotStaysOnThePointerWhenItsPictureChangesSize)
{
    NoxCursor* cursor = m_App.AddCursor();
    m_App.PointAt(300.0f, 200.0f);
    cursor->SetDimension(NoxVector2D(32.0f, 24.0f));
    cursor->Update(0.0f);
    EXPECT_EQ(cursor->GetHotSpot(), NoxVector3D(300.0f, 200.0f, 0.0f));
    EXPECT_EQ(cursor->GetPosition(), NoxVector3D(316.0f, 188.0f, 0.0f));
}

TEST_F(NoxCursorTest, OnlyMotionMovesItEvenWhenDisabled)
{
    NoxCursor* cursor = m_App.AddCursor();
    m_App.mouse->MoveTo(10.0f, 20.0f);
    m_App.Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
    m_App.Send(NOX_EVENT_MOUSE_BUTTON_UP);
    m_App.Send(NOX_EVENT_MOUSE_WHEEL);
    EXPECT_EQ(cursor->GetPosition(), NoxVector3D(0.0f, 0.0f, 0.0f));

    cursor->SetEnabled(false, false);
    m_App.Send(NOX_EVENT_MOUSE_MOVED);
    EXPECT_EQ(cursor->GetHotSpot(), NoxVector3D(10.0f, 700.0f, 0.0f));
}

TEST_F(NoxCursorTest, WithoutTheMouseFlagItNeverMoves)
{
    NoxCursorDesc desc;
    desc.m_Mouse = false;
    NoxCursor* cursor = m_App.Create<NoxCursor>(desc);
    m_App.mouse->MoveTo(10.0f, 20.0f);
    m_App.Send(NOX_EVENT_MOUSE_MOVED);
    EXPECT_EQ(cursor->GetPosition(), NoxVector3D(0.0f, 0.0f, 0.0f));
}

// A cursor without animation keeps the 2 x 2 quad: its hot spot is one unit left of and above it.
TEST_F(NoxCursorTest, TheHotSpotIsTheTopLeftCornerAndTheBoxEdgesCount)
{
    NoxCursor* cursor = m_App.AddCursor();
    NoxWidget* widget = AddWidget(NoxVector3D(100.0f, 100.0f, 0.0f), 20.0f); // 90..110 both ways
    struct Case
    {
        NoxVector3D position;
        bool over;
    };
    const Case cases[] = {
        {{101.0f, 99.0f, 0.0f}, true},   // hot spot at the centre
        {{91.0f, 89.0f, 0.0f}, true},    // bottom-left corner exactly
        {{111.0f, 109.0f, 0.0f}, true},  // top-right corner exactly
        {{90.0f, 99.0f, 0.0f}, false},   // the position is inside, the hot spot left of the box
        {{101.0f, 110.0f, 0.0f}, false}, // hot spot above the box
    };
    for (Case const& c : cases)
    {
        cursor->SetPosition(c.position);
        EXPECT_EQ(cursor->IsOver(widget), c.over) << c.position.GetX() << ", " << c.position.GetY();
    }
    EXPECT_FALSE(cursor->IsOver(nullptr));
}

// A widget under a scaled parent (the HUD at another window size than its reference) answers where it is
// drawn: its box through the parent's scale, not the box of its own scale at its world position.
TEST_F(NoxCursorTest, AWidgetUnderAScaledParentAnswersWhereItIsDrawn)
{
    NoxCursor* cursor = m_App.AddCursor();
    NoxGameAssetDesc desc;
    NoxGameAsset* parent = m_App.Create<NoxGameAsset>(desc);
    parent->SetPosition(NoxVector3D(400.0f, 300.0f, 0.0f));
    parent->SetScale(NoxVector3D(0.5f, 0.25f, 1.0f));
    NoxWidget* widget = AddWidget(NoxVector3D(100.0f, 40.0f, 0.0f), 40.0f);
    parent->AddChild(widget); // drawn over x 440..460, y 305..315
    struct Case
    {
        float x, y; // the hot spot
        bool over;
    };
    const Case cases[] = {
        {450.0f, 310.0f, true},  {440.0f, 305.0f, true},  {460.0f, 315.0f, true},
        {438.0f, 310.0f, false}, {462.0f, 310.0f, false}, {450.0f, 317.0f, false},
        {450.0f, 303.0f, false}, {430.0f, 310.0f, false}, // inside the unscaled box, outside the picture
    };
    for (Case const& c : cases)
    {
        // The 2 x 2 quad of a cursor without animation stands one unit right of and below its hot spot.
        cursor->SetPosition(NoxVector3D(c.x + 1.0f, c.y - 1.0f, 0.0f));
        EXPECT_EQ(cursor->IsOver(widget), c.over) << c.x << ", " << c.y;
    }
}

class NoxCursorPickTest : public NoxCursorTest
{
protected:
    NoxCursorPickTest()
    {
        m_App.UseWorldCamera(NoxVector3D(0.0f, 0.0f, 1000.0f));
        NoxGameAssetDesc desc;
        m_Root = m_App.Create<NoxGameAsset>(desc);
        m_Cursor = m_App.AddCursor();
        m_Cursor->SetPosition(NoxVector3D(640.0f, 360.0f, 0.0f)); // the viewport's centre
    }
    NoxWidget* AddToRoot(NoxVector3D const& position, float size, NoxGameAsset* parent = nullptr)
    {
        NoxWidget* widget = AddWidget(position, size);
        (parent != nullptr ? parent : m_Root)->AddChild(widget);
        return widget;
    }
    std::vector<NoxGameAsset*> Pick() const
    {
        NoxTObjectArray<NoxGameAsset*> picked = m_Cursor->ComputePerspectivePick(m_Root);
        std::vector<NoxGameAsset*> result;
        for (unsigned int i = 0; i < picked.GetSize(); ++i)
            result.push_back(picked[i]);
        return result;
    }

    NoxGameAsset* m_Root;
    NoxCursor* m_Cursor;
};

TEST_F(NoxCursorPickTest, ATreeWithoutBoxesUnderTheRayGivesNothing)
{
    EXPECT_TRUE(Pick().empty());
    AddToRoot(NoxVector3D(500.0f, 0.0f, 0.0f), 10.0f);
    EXPECT_TRUE(Pick().empty());
}

// Straight down the camera's axis, a greater depth comes first; equal ones keep the walk's order, an
// object before its children.
TEST_F(NoxCursorPickTest, ObjectsUnderTheCursorComeNearestFirst)
{
    NoxWidget* flat = AddToRoot(NoxVector3D(0.0f, 0.0f, 0.0f), 50.0f);
    NoxWidget* raised = AddToRoot(NoxVector3D(0.0f, 0.0f, 100.0f), 50.0f);
    NoxWidget* aside = AddToRoot(NoxVector3D(300.0f, 0.0f, 0.0f), 50.0f);
    NoxWidget* flatChild = AddToRoot(NoxVector3D(0.0f, 0.0f, 0.0f), 20.0f, flat);
    NoxWidget* secondFlat = AddToRoot(NoxVector3D(0.0f, 0.0f, 0.0f), 30.0f);
    (void)aside;
    const std::vector<NoxGameAsset*> expected = {raised, flat, flatChild, secondFlat};
    EXPECT_EQ(Pick(), expected);
}

TEST_F(NoxCursorPickTest, TheRayLeansTowardsTheCursor)
{
    // Half-way to the right edge the ray meets z = 0 at 1000 * tan(22.5 deg) * 16/9 * 0.5 to the right.
    const float x = 1000.0f * 0.41421356f * (1280.0f / 720.0f) * 0.5f;
    NoxWidget* right = AddToRoot(NoxVector3D(x, 0.0f, 0.0f), 10.0f);
    AddToRoot(NoxVector3D(0.0f, 0.0f, 0.0f), 10.0f);
    m_Cursor->SetPosition(NoxVector3D(960.0f, 360.0f, 0.0f));
    const std::vector<NoxGameAsset*> expected = {right};
    EXPECT_EQ(Pick(), expected);
    // Outside the viewport the pick still proceeds.
    m_Cursor->SetPosition(NoxVector3D(-2000.0f, 360.0f, 0.0f));
    EXPECT_TRUE(Pick().empty());
}
