/*
 * Checks a widget's quad, its press and release bookkeeping and its callbacks without an
 * application or a real cursor. LoggedWidget lets a test place a cursor over the widget with
 * PutOver and hand it a mouse event with Receive, and it logs what the widget reports, in order.
 * Press and release tests therefore put a cursor over the widget first and then compare the joined
 * log or the click count.
 */
#include "NoxWidget.h"
#include "NoxAxisAlignedBox.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxVector2D.h"
#include "NoxWidgetDesc.h"

#include "TestClicks.h"
#include "TestLoggedWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The widget only compares and hands on cursor pointers, so stand-ins of any type serve.
int s_CursorA = 0;
int s_CursorB = 0;
// The addresses differ and are not null, which is enough for comparing. No NoxCursor lies behind
// them, so a test must not lead the widget to call a method on one.
NoxCursor* const CursorA = reinterpret_cast<NoxCursor*>(&s_CursorA);
NoxCursor* const CursorB = reinterpret_cast<NoxCursor*>(&s_CursorB);

class NoxWidgetTest : public ::testing::Test
{
protected:
    // Setting m_pFirst makes the log call CursorA "first"; CursorB then appears as "second".
    LoggedWidget* Make(bool mouse = true)
    {
        NoxWidgetDesc desc;
        desc.m_Mouse = mouse;
        LoggedWidget* widget = m_Manager.CreateGameAsset<LoggedWidget, NoxWidgetDesc>(&desc, false);
        widget->m_pFirst = CursorA;
        return widget;
    }

    NoxGameAssetManager m_Manager;
};
} // namespace

TEST_F(NoxWidgetTest, CreateGivesAQuadMeshAndAPlayer)
{
    LoggedWidget* widget = Make();
    ASSERT_NE(widget->GetMesh(), nullptr);
    EXPECT_EQ(widget->GetMesh()->GetVertexCount(), 4u);
    EXPECT_NE(widget->GetSpriteAnimationPlayer(), nullptr);
    EXPECT_TRUE(widget->GetOptimalSize());
}

TEST_F(NoxWidgetTest, WidthAndHeightMoveTheQuadSidesAroundThePosition)
{
    LoggedWidget* widget = Make();
    widget->SetPosition({200, 100, 0});
    widget->SetWidth(100.0f);
    EXPECT_FALSE(widget->GetOptimalSize());
    NoxMesh* mesh = widget->GetMesh();
    // Vertices are in the widget's own space, so the position of (200, 100) does not show in them:
    // a width of 100 gives -50 and 50.
    const float expectedX[4] = {-50, -50, 50, 50};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(mesh->GetVertex(i)->GetPosition().GetX(), expectedX[i]) << i;
    widget->SetHeight(40.0f);
    const float expectedY[4] = {-20, 20, 20, -20};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(mesh->GetVertex(i)->GetPosition().GetY(), expectedY[i]) << i;
    EXPECT_FLOAT_EQ(widget->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(widget->GetHeight(), 40.0f);
    // Width and height include the scale: 100 * 2 = 200 and 40 * 3 = 120.
    widget->SetScale({2, 3, 1});
    EXPECT_FLOAT_EQ(widget->GetWidth(), 200.0f);
    EXPECT_FLOAT_EQ(widget->GetHeight(), 120.0f);
    widget->SetDimension(NoxVector2D(10.0f, 20.0f));
    // The dimension is set before scaling, so 10 becomes 10 * 2 = 20.
    EXPECT_FLOAT_EQ(widget->GetWidth(), 20.0f);
}

TEST_F(NoxWidgetTest, PressAndReleaseOverTheWidgetClickOnce)
{
    LoggedWidget* widget = Make();
    Clicks clicks;
    widget->SetPressedAndReleasedCallback(&RecordClick, &clicks);
    widget->PutOver(CursorA);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    // The release is reported before the click it completes.
    EXPECT_EQ(widget->Joined(), "pressed first, released first, clicked first");
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(clicks.widget, widget);
    EXPECT_EQ(clicks.cursor, CursorA);
    EXPECT_EQ(widget->PressedCount(), 0u);
}

// Presses are counted for a cursor rather than kept as a flag. Two presses and three releases give
// two clicks, and the third release finds nothing to match.
TEST_F(NoxWidgetTest, EachPressIsMatchedByOneRelease)
{
    LoggedWidget* widget = Make();
    Clicks clicks;
    widget->SetPressedAndReleasedCallback(&RecordClick, &clicks);
    widget->PutOver(CursorA);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(NoxWidgetTest, ReleaseWithoutPressIsNoClick)
{
    LoggedWidget* widget = Make();
    widget->PutOver(CursorA);
    widget->PutOver(CursorB);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    // A release is still reported for each cursor over the widget, but without an earlier press no
    // click follows.
    EXPECT_EQ(widget->Joined(), "released first, released second");
}

TEST_F(NoxWidgetTest, DisablingIgnoresEventsAndForgetsCursors)
{
    LoggedWidget* widget = Make();
    widget->PutOver(CursorA);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->SetEnabled(false, false);
    EXPECT_EQ(widget->OverCount(), 0u);
    EXPECT_EQ(widget->PressedCount(), 0u);
    widget->PutOver(CursorA);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->SetEnabled(true, false);
    widget->PutOver(CursorA);
    // The cursor is back over the enabled widget, yet its press was forgotten on disabling, so
    // this release makes no click.
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_EQ(widget->Joined(), "pressed first, released first");
}

// A click callback may disable the widget; the rest of that release is not reported.
TEST_F(NoxWidgetTest, ClickCallbackMayDisableTheWidget)
{
    LoggedWidget* widget = Make();
    widget->SetPressedAndReleasedCallback(
        [](NoxWidget* w, NoxCursor*, void*) { w->SetEnabled(false, false); }, nullptr);
    widget->PutOver(CursorA);
    widget->PutOver(CursorB);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    // Both cursors were pressed, but the first one's click disables the widget in the middle of
    // the release, so nothing is reported for the second. The loop over cursors has to survive a
    // callback that clears its lists.
    EXPECT_EQ(widget->Joined(), "pressed first, pressed second, released first, clicked first");
    EXPECT_EQ(widget->PressedCount(), 0u);
}

TEST_F(NoxWidgetTest, WidgetWithoutMouseFlagReportsNothing)
{
    LoggedWidget* widget = Make(false);
    widget->PutOver(CursorA);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_DOWN);
    widget->Receive(NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_TRUE(widget->m_Log.empty());
}

TEST_F(NoxWidgetTest, EnterAndExitCallbacksReceiveTheirData)
{
    LoggedWidget* widget = Make();
    Clicks entered;
    Clicks exited;
    widget->SetEnterCallback(&RecordClick, &entered);
    widget->SetExitCallback(&RecordClick, &exited);
    widget->CursorEntered(CursorB);
    widget->CursorExit(CursorB);
    widget->SetExitCallback(nullptr, nullptr);
    // Without a callback, leaving must simply do nothing, so the count stays at 1.
    widget->CursorExit(CursorB);
    EXPECT_EQ(entered.count, 1);
    EXPECT_EQ(entered.cursor, CursorB);
    EXPECT_EQ(exited.count, 1);
}
