#include "NoxApplication.h"
#include "NoxCursor.h"
#include "NoxGameAssetManager.h"
#include "NoxInputEvent.h"
#include "NoxInputException.h"
#include "NoxInputManager.h"
#include "NoxMouse.h"
#include "NoxVector2D.h"
#include "NoxWidget.h"
#include "NoxWidgetDesc.h"

#include "TestClicks.h"
#include "TestInputDevices.h"
#include "TestLoggedWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An application with only what widget input uses: input with or without a mouse and the object
// manager. Without a renderer the widgets' quads draw nothing.
class WidgetApplication : public NoxApplication
{
public:
    explicit WidgetApplication(bool withMouse)
    {
        m_pInputManager = new NoxInputManager();
        if (withMouse)
        {
            m_pMouse = new TestMouse();
            m_pInputManager->AddDevice(m_pMouse);
        }
        m_pGameAssetManager = new NoxGameAssetManager(this);
    }
    void CreateScene() override {}
    void DeleteScene() override {}
    void OrderWorldRoot() override {}
    void OrderHUDRoot() override {}

    NoxMouse* m_pMouse = nullptr;
};

class NoxWidgetCursorTest : public ::testing::Test
{
protected:
    NoxWidgetCursorTest() : m_App(true)
    {
        NoxWidgetDesc desc;
        m_Widget = m_App.GetGameAssetManager()->CreateGameAsset<LoggedWidget, NoxWidgetDesc>(&desc, false);
        m_Widget->SetDimension(NoxVector2D(100.0f, 100.0f));
        desc.m_Mouse = false;
        m_Cursor = m_App.GetGameAssetManager()->CreateGameAsset<NoxCursor, NoxWidgetDesc>(&desc, false);
        m_App.AddCursor(m_Cursor);
        m_Widget->m_pFirst = m_Cursor;
    }
    // The cursor's hot spot is its top-left corner: one unit left of and above its position.
    void MoveTo(float x, float y)
    {
        m_Cursor->SetPosition({x + 1.0f, y - 1.0f, 0.0f});
        Send(NOX_EVENT_MOUSE_MOVED);
    }
    // Through the input manager, as the mouse hands its events out.
    void Send(NoxInputEventType type)
    {
        m_App.GetInputManager()->ProcessEvent(NoxInputEvent(type, m_App.m_pMouse));
    }

    WidgetApplication m_App;
    LoggedWidget* m_Widget = nullptr;
    NoxCursor* m_Cursor = nullptr;
};
} // namespace

TEST_F(NoxWidgetCursorTest, WidgetWithTheMouseFlagListensToTheMouse)
{
    EXPECT_TRUE(m_Widget->IsListning(m_App.m_pMouse));
    EXPECT_FALSE(m_Cursor->IsListning(m_App.m_pMouse));
}

TEST_F(NoxWidgetCursorTest, EnteringAndLeavingAreReportedOnce)
{
    Clicks entered;
    Clicks exited;
    m_Widget->SetEnterCallback(&RecordClick, &entered);
    m_Widget->SetExitCallback(&RecordClick, &exited);
    MoveTo(200, 200);
    EXPECT_EQ(entered.count, 0);
    MoveTo(10, 10);
    MoveTo(20, -30);
    EXPECT_EQ(entered.count, 1);
    EXPECT_EQ(entered.cursor, m_Cursor);
    MoveTo(50, 50); // on the edge: still over
    EXPECT_EQ(exited.count, 0);
    MoveTo(51, 50);
    MoveTo(80, 80);
    EXPECT_EQ(exited.count, 1);
}

TEST_F(NoxWidgetCursorTest, PressThenLeaveThenReleaseIsNoClick)
{
    MoveTo(0, 0);
    Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
    MoveTo(300, 0);
    EXPECT_EQ(m_Widget->PressedCount(), 0u);
    Send(NOX_EVENT_MOUSE_BUTTON_UP);
    MoveTo(0, 0);
    Send(NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_EQ(m_Widget->Joined(), "entered, pressed first, entered, released first");
}

TEST_F(NoxWidgetCursorTest, DisabledWidgetIgnoresMovesAndEntersAnewWhenEnabled)
{
    MoveTo(0, 0);
    m_Widget->SetEnabled(false, false);
    MoveTo(5, 5);
    m_Widget->SetEnabled(true, false);
    MoveTo(6, 6);
    EXPECT_EQ(m_Widget->Joined(), "entered, entered");
}

// A widget enabled under a resting cursor (a box opened under the pointer) is not entered by a report of the
// pointer where it rests: only a move enters it, however small.
TEST_F(NoxWidgetCursorTest, AWidgetEnabledUnderARestingCursorIsEnteredOnlyOnceItMoves)
{
    MoveTo(300, 300);
    m_Widget->SetEnabled(false, false);
    m_Cursor->SetPosition({1.0f, -1.0f, 0.0f}); // the pointer over the widget before it shows
    m_Widget->SetEnabled(true, false);
    Send(NOX_EVENT_MOUSE_MOVED);
    Send(NOX_EVENT_MOUSE_MOVED);
    EXPECT_EQ(m_Widget->Joined(), "");
    MoveTo(1, 0);
    EXPECT_EQ(m_Widget->Joined(), "entered");
    MoveTo(0, 0); // back where it rested: it stays in
    EXPECT_EQ(m_Widget->Joined(), "entered");
}

// A widget enabled, or made, under a cursor that has not moved since (a screen that comes back under the
// pointer) takes the next press of that cursor; one that left the cursor while nothing moved does not.
TEST_F(NoxWidgetCursorTest, APressCountsWhereTheCursorStandsWithoutAMove)
{
    struct Case
    {
        char const* what;
        float x, y;
        char const* log;
        int clicks;
    };
    Case const cases[] = {
        {"enabled again under the cursor", 0, 0,
         "entered, entered, pressed first, released first, clicked first", 1},
        {"enabled again away from the cursor", 300, 0, "entered", 0},
    };
    for (Case const& c : cases)
    {
        m_Widget->m_Log.clear();
        m_Widget->SetPosition({0, 0, 0});
        MoveTo(200, 200);
        MoveTo(0, 0);
        m_Widget->SetEnabled(false, false);
        m_Widget->SetEnabled(true, false);
        m_Widget->SetPosition({-c.x, -c.y, 0}); // the widget moves; the cursor does not
        int clicks = 0;
        m_Widget->SetPressedAndReleasedCallback(&CountClick, &clicks);
        Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
        Send(NOX_EVENT_MOUSE_BUTTON_UP);
        EXPECT_EQ(m_Widget->Joined(), c.log) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        m_Widget->SetEnabled(false, false);
        m_Widget->SetEnabled(true, false);
    }
}

// A widget that the press itself enables under the cursor (a menu a press opens where the pointer stands)
// does not take that press; the next one counts.
TEST_F(NoxWidgetCursorTest, AWidgetEnabledByAPressDoesNotTakeThatPress)
{
    struct Opener : NoxInputListner
    {
        void ProcessInputEvent(NoxInputEvent const& event) override
        {
            if (event.GetType() == NOX_EVENT_MOUSE_BUTTON_DOWN && !m_Widget->GetEnabled())
                m_Widget->SetEnabled(true, false);
        }
        NoxWidget* m_Widget = nullptr;
    } opener;
    opener.AddInputDevice(m_App.m_pMouse);
    NoxInputManager* input = m_App.GetInputManager();
    input->RemoveListner(m_Widget);
    input->AddListner(&opener);
    input->AddListner(m_Widget); // after the opener, as a menu made later than its opener is
    opener.m_Widget = m_Widget;
    MoveTo(0, 0);
    m_Widget->SetEnabled(false, false);
    int clicks = 0;
    m_Widget->SetPressedAndReleasedCallback(&CountClick, &clicks);
    for (NoxInputEventType type : {NOX_EVENT_MOUSE_BUTTON_DOWN, NOX_EVENT_MOUSE_BUTTON_UP})
        input->ProcessEvent(NoxInputEvent(type, m_App.m_pMouse));
    EXPECT_EQ(clicks, 0) << "the press that opened it";
    for (NoxInputEventType type : {NOX_EVENT_MOUSE_BUTTON_DOWN, NOX_EVENT_MOUSE_BUTTON_UP})
        input->ProcessEvent(NoxInputEvent(type, m_App.m_pMouse));
    EXPECT_EQ(clicks, 1) << "the next press";
    input->RemoveListner(&opener);
}

// A cursor that left the widget without a move event (the widget moved away) presses nothing.
TEST_F(NoxWidgetCursorTest, APressWhereTheCursorNoLongerStandsIsNoClick)
{
    MoveTo(0, 0);
    m_Widget->SetPosition({400, 0, 0});
    int clicks = 0;
    m_Widget->SetPressedAndReleasedCallback(&CountClick, &clicks);
    Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
    Send(NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_EQ(clicks, 0);
}

TEST_F(NoxWidgetCursorTest, CursorDoesNotTrackItself)
{
    struct SelfAwareCursor : NoxCursor
    {
        void CursorEntered(NoxCursor* cursor) override { m_Entered.push_back(cursor); }
        std::vector<NoxCursor*> m_Entered;
    };
    NoxWidgetDesc desc;
    auto* cursor = m_App.GetGameAssetManager()->CreateGameAsset<SelfAwareCursor, NoxWidgetDesc>(&desc, false);
    m_App.AddCursor(cursor);
    m_Cursor->SetPosition({500, 500, 0});
    ASSERT_TRUE(cursor->IsOver(cursor)) << "its hot spot lies on its own box";
    NoxInputEvent event(NOX_EVENT_MOUSE_MOVED, m_App.m_pMouse);
    cursor->ProcessInputEvent(event);
    EXPECT_TRUE(cursor->m_Entered.empty());
}

TEST(NoxWidgetCreate, MouseFlagWithoutAMouseRaises)
{
    WidgetApplication app(false);
    NoxWidgetDesc desc;
    EXPECT_THROW((app.GetGameAssetManager()->CreateGameAsset<NoxWidget, NoxWidgetDesc>(&desc, false)),
                 NoxInputException);
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), 0u);
    EXPECT_EQ(app.GetInputManager()->GetListnerCount(), 0u);
    desc.m_Mouse = false;
    EXPECT_NE((app.GetGameAssetManager()->CreateGameAsset<NoxWidget, NoxWidgetDesc>(&desc, false)), nullptr);
}
