/*
 * Checks how a menu lays out its entries and how delays open and close menus and sub-menus. The
 * fixture builds menus inside a test application, hands them pointer positions and clicks in world
 * coordinates, and moves time on by hand with AdvanceTimers, so each delay can be tested just
 * before and at its end. Layout is read back from entry positions and world bounding boxes. Two
 * derived fixtures prepare a menu for the exit delay and a menu with a nested sub-menu. Deleted
 * assets are gone after the manager's CleanUp, so tests that look for leftovers call it before
 * they count.
 */
#include "NoxMenu.h"
#include "NoxArrayException.h"
#include "NoxAxisAlignedBox.h"
#include "NoxButton.h"
#include "NoxLabel.h"
#include "NoxMenuDesc.h"
#include "NoxMesh.h"
#include "NoxSubMenuButton.h"
#include "NoxTimer.h"
#include "NoxTreeNodeException.h"
#include "NoxVector2D.h"
#include "NoxVertex.h"
#include "TestClicks.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

namespace
{
// Stands in as the action where a test needs an entry but not its effect.
void Nothing(NoxWidget*, NoxCursor*, void*) {}

// Needs both flags, so EXPECT_TRUE demands that the asset is drawn and enabled, while EXPECT_FALSE
// already passes when one of the two is off.
bool Shown(NoxGameAsset* asset)
{
    return asset->GetRender() && asset->GetEnabled();
}

// Cells of 16 with spacing 5: "Save" and "Quit" are 79 wide, "Load level" 205; every line is 32 high.
class NoxMenuTest : public ::testing::Test
{
protected:
    NoxMenuTest() { m_Cursor = m_App.AddCursor(); }

    // The coefficient is the menu's text size, which its action buttons take over. The
    // application's asset manager holds the result, so tests never delete the pointer themselves.
    NoxMenu* MakeMenu(NoxVector3D const& position, float coef = 1.0f)
    {
        NoxMenuDesc desc;
        desc.m_Position = position;
        desc.m_Font = &m_App.font;
        desc.m_FontSizeCoef = coef;
        return m_App.Create<NoxMenu>(desc);
    }
    // Gives null when the child is not a button, which is why the stacking test asserts on it
    // before reading the entry.
    NoxButton* Entry(NoxMenu* menu, unsigned int index) const
    {
        return dynamic_cast<NoxButton*>(menu->GetChild(index));
    }
    // World-space box of a widget.
    static float Top(NoxWidget* widget)
    {
        // World y grows upwards, so the top edge is the box's maximum and the bottom edge its
        // minimum.
        return widget->GetMesh()->GetBoundingBox()->GetWorldMaximum().GetY();
    }
    static float Bottom(NoxWidget* widget)
    {
        return widget->GetMesh()->GetBoundingBox()->GetWorldMinimum().GetY();
    }
    static float Left(NoxWidget* widget)
    {
        return widget->GetMesh()->GetBoundingBox()->GetWorldMinimum().GetX();
    }
    static float Right(NoxWidget* widget)
    {
        return widget->GetMesh()->GetBoundingBox()->GetWorldMaximum().GetX();
    }

    TestWidgetApplication m_App;
    NoxCursor* m_Cursor;
};
} // namespace

TEST_F(NoxMenuTest, EntriesStackDownwardsAsWideAsTheWidest)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(400.0f, 400.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->GetWidth(), 0.0f) << "no entries, no quad";
    menu->AddActionButton(NoxUnicode("Save"), Nothing, nullptr);
    menu->AddActionButton(NoxUnicode("Load level"), Nothing, nullptr);
    menu->AddActionButton(NoxUnicode("Quit"), Nothing, nullptr);

    ASSERT_EQ(menu->GetChildCount(), 3u);
    // An entry's type is "Button_" followed by its caption, with the space in "Load level" kept.
    const char* types[] = {"Button_Save", "Button_Load level", "Button_Quit"};
    for (unsigned int i = 0; i < 3; ++i)
    {
        NoxButton* entry = Entry(menu, i);
        ASSERT_NE(entry, nullptr);
        // Positions are relative to the menu, and the first entry sits at its origin. The menu's
        // position is therefore the centre of the first entry, not of the whole stack.
        EXPECT_EQ(entry->GetPosition(), NoxVector3D(0.0f, -32.0f * static_cast<float>(i), 0.0f)) << i;
        // "Load level" has ten cells and nine gaps, 10 * 16 + 9 * 5 = 205. "Save" alone would be
        // 79, but it was widened when the longer caption arrived.
        EXPECT_FLOAT_EQ(entry->GetWidth(), 205.0f) << i;
        EXPECT_FLOAT_EQ(entry->GetHeight(), 32.0f) << i;
        EXPECT_EQ(entry->GetType(), NoxUnicode(types[i]));
    }
    EXPECT_FLOAT_EQ(menu->GetWidth(), 205.0f);
    EXPECT_FLOAT_EQ(menu->GetHeight(), 96.0f);
    // The first entry is centred on y 400 and reaches 16 above it. The third is centred on 336 and
    // ends at 320, which gives the height of 96. Half of 205 left of x 400 is 297.5.
    EXPECT_FLOAT_EQ(Top(menu), 416.0f);
    EXPECT_FLOAT_EQ(Bottom(menu), 320.0f);
    EXPECT_FLOAT_EQ(Left(menu), 297.5f);
}

TEST_F(NoxMenuTest, AnActionButtonCallsItsFunctionWithButtonCursorAndData)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(400.0f, 400.0f, 0.0f));
    // Separate records show which entry was hit: a click delivered to the wrong button, or with
    // the wrong data pointer, would raise the other count.
    Clicks save, quit;
    menu->AddActionButton(NoxUnicode("Save"), RecordClick, &save);
    menu->AddActionButton(NoxUnicode("Quit"), RecordClick, &quit);
    m_App.Click(400.0f, 368.0f); // the second entry's centre
    EXPECT_EQ(save.count, 0);
    EXPECT_EQ(quit.count, 1);
    EXPECT_EQ(quit.widget, Entry(menu, 1));
    EXPECT_EQ(quit.cursor, m_Cursor);
}

TEST_F(NoxMenuTest, ActionButtonsUseTheMenusTextSizeAndSubMenuButtonsTheirOwn)
{
    // A later, taller entry makes the earlier ones taller around the places they already have.
    NoxMenu* menu = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f), 2.0f);
    // The nested menu keeps the default coefficient of 1, so the 2 belongs to the outer menu
    // alone.
    menu->AddSubMenuButton(NoxUnicode("More"), MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f)));
    menu->AddActionButton(NoxUnicode("Quit"), Nothing, nullptr);
    EXPECT_FLOAT_EQ(Entry(menu, 0)->GetLabel()->GetFontSizeCoef(), 1.0f);
    EXPECT_FLOAT_EQ(Entry(menu, 1)->GetLabel()->GetFontSizeCoef(), 2.0f);
    // The second entry was placed below a first one still 32 high. Growing to 64 keeps both
    // centres, so the entries span 32 to -32 and 0 to -64, and the menu's box runs from 32 to -64.
    EXPECT_FLOAT_EQ(Entry(menu, 1)->GetPosition().GetY(), -32.0f);
    EXPECT_FLOAT_EQ(Entry(menu, 0)->GetHeight(), 64.0f);
    EXPECT_FLOAT_EQ(Entry(menu, 1)->GetHeight(), 64.0f);
    EXPECT_FLOAT_EQ(Top(menu), 32.0f);
    EXPECT_FLOAT_EQ(Bottom(menu), -64.0f);
}

TEST_F(NoxMenuTest, WithoutTheOptimalSizeFlagEntriesKeepTheirOwnSizes)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f));
    // Setting a dimension by hand turns the optimal size flag off. It has to come before the
    // entries, because adding them is what would otherwise resize them to a common width.
    menu->SetDimension(NoxVector2D(300.0f, 100.0f));
    menu->AddActionButton(NoxUnicode("Save"), Nothing, nullptr);
    menu->AddActionButton(NoxUnicode("Load level"), Nothing, nullptr);
    EXPECT_FLOAT_EQ(Entry(menu, 0)->GetWidth(), 79.0f);
    EXPECT_FLOAT_EQ(Entry(menu, 1)->GetWidth(), 205.0f);
    // Stacking still works without the flag; just the common size and the background are left out.
    EXPECT_EQ(Entry(menu, 1)->GetPosition(), NoxVector3D(0.0f, -32.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->GetWidth(), 0.0f) << "the empty background is not rebuilt";
}

TEST_F(NoxMenuTest, ClearButtonsStartsTheStackAgain)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f));
    menu->AddActionButton(NoxUnicode("Save"), Nothing, nullptr);
    menu->AddActionButton(NoxUnicode("Quit"), Nothing, nullptr);
    NoxGameAssetManager* manager = m_App.GetGameAssetManager();
    // The IDs are taken while the entry still exists, since its pointer must not be used after
    // CleanUp.
    const int entryID = Entry(menu, 0)->GetID();
    const int labelID = Entry(menu, 0)->GetLabel()->GetID();
    menu->ClearButtons();
    EXPECT_EQ(menu->GetChildCount(), 0u);
    EXPECT_FLOAT_EQ(menu->GetHeight(), 64.0f) << "the old quad stays until the next entry";
    manager->CleanUp();
    EXPECT_EQ(manager->GetGameAssetByID(entryID), nullptr);
    // The label is looked up on its own because it is a separate asset that has to go with its
    // button.
    EXPECT_EQ(manager->GetGameAssetByID(labelID), nullptr);
    menu->AddActionButton(NoxUnicode("Load level"), Nothing, nullptr);
    // Back at the origin: the stacking offset was reset too, otherwise this entry would start 64
    // lower, below the places of the two cleared ones.
    EXPECT_EQ(Entry(menu, 0)->GetPosition(), NoxVector3D(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->GetHeight(), 32.0f);
}

TEST_F(NoxMenuTest, TheBackgroundIsTheRectangleAroundTheStack)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f));
    menu->AddActionButton(NoxUnicode("Save"), Nothing, nullptr);
    menu->AddActionButton(NoxUnicode("Quit"), Nothing, nullptr);
    NoxMesh* mesh = menu->GetMesh();
    ASSERT_EQ(mesh->GetVertexCount(), 4u);
    // Corners run bottom left, top left, top right, bottom right. The width of 79 gives 39.5 to
    // each side, and the two entries reach from 16 down to -32 - 16 = -48.
    const NoxVector3D corners[4] = {
        {-39.5f, -48.0f, 0.0f}, {-39.5f, 16.0f, 0.0f}, {39.5f, 16.0f, 0.0f}, {39.5f, -48.0f, 0.0f}};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh->GetVertex(i)->GetPosition(), corners[i]) << i;
}

TEST_F(NoxMenuTest, TheBackgroundIsClearUntilColoured)
{
    NoxMenu* menu = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->GetBackgroundColor().GetAlpha(), 0.0f);
    menu->SetBackgroundColor(NoxColor(0.0f, 0.0f, 0.5f, 0.8f));
    EXPECT_FLOAT_EQ(menu->GetBackgroundColor().GetBlue(), 0.5f);
    EXPECT_FLOAT_EQ(menu->GetBackgroundColor().GetAlpha(), 0.8f);
}

class NoxMenuDelayTest : public NoxMenuTest
{
protected:
    NoxMenuDelayTest()
    {
        m_Menu = MakeMenu(NoxVector3D(400.0f, 400.0f, 0.0f));
        m_Menu->AddActionButton(NoxUnicode("Save"), Nothing, nullptr);
        m_Menu->AddActionButton(NoxUnicode("Load level"), Nothing, nullptr);
        // The menu spans x 297.5 to 502.5 and y 336 to 416.
    }
    NoxMenu* m_Menu;
};

TEST_F(NoxMenuDelayTest, StayingOutsideForTheDelayHidesTheMenuAndAllUnderIt)
{
    // The pointer goes in first, because the delay starts when a cursor leaves the menu.
    m_App.PointAt(400.0f, 400.0f);
    m_App.PointAt(700.0f, 100.0f);
    // The exit delay is 0.2: after 0.19 the menu is still open, and the further 0.01 completes it.
    m_App.AdvanceTimers(0.19f);
    EXPECT_TRUE(Shown(m_Menu));
    m_App.AdvanceTimers(0.01f);
    EXPECT_FALSE(Shown(m_Menu));
    // The entry and its label are checked as well, since hiding has to reach down through the
    // children and not stop at the menu.
    EXPECT_FALSE(Shown(Entry(m_Menu, 1)));
    EXPECT_FALSE(Shown(Entry(m_Menu, 1)->GetLabel()));

    // Hidden, it takes no cursor: coming back changes nothing.
    m_App.PointAt(400.0f, 400.0f);
    m_App.AdvanceTimers(1.0f);
    EXPECT_FALSE(Shown(m_Menu));
}

TEST_F(NoxMenuDelayTest, ComingBackWithinTheDelayKeepsItOpen)
{
    m_App.PointAt(400.0f, 400.0f);
    m_App.PointAt(700.0f, 100.0f);
    m_App.AdvanceTimers(0.1f);
    m_App.PointAt(400.0f, 380.0f);
    // Runs well past the delay, to 0.6 in total since leaving, so an exit that was merely
    // postponed would show up here.
    m_App.AdvanceTimers(0.5f);
    EXPECT_TRUE(Shown(m_Menu));
}

TEST_F(NoxMenuDelayTest, ACursorWhoseQuadStillOverlapsKeepsItOpen)
{
    m_App.PointAt(400.0f, 400.0f);
    m_App.PointAt(296.5f, 400.0f); // hot spot a unit left of the menu, the 2 x 2 quad still over it
    // The quad covers x 296.5 to 298.5 and the menu begins at 297.5, so they overlap when the
    // delay ends. Testing the hot spot alone would close the menu.
    m_App.AdvanceTimers(0.2f);
    EXPECT_TRUE(Shown(m_Menu));
}

TEST_F(NoxMenuDelayTest, ADeletedMenuIsNeverCalledBack)
{
    const unsigned int timers = m_App.GetTimerManager()->GetTimerCount();
    m_App.PointAt(400.0f, 400.0f);
    m_App.PointAt(700.0f, 100.0f);
    // Makes sure the delay is really pending when the menu is deleted; with a stopped timer the
    // rest would prove little.
    EXPECT_TRUE(m_Menu->GetExitTimer()->IsRunning());
    m_App.GetGameAssetManager()->DeleteGameAsset(m_Menu);
    m_App.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(m_App.GetTimerManager()->GetTimerCount(), timers - 1);
    // No expectation follows: a timer still registered would call into the destroyed menu during
    // this step.
    m_App.AdvanceTimers(1.0f);
}

// Main menu at (400, 400): "File" (a sub-menu button) over "Quit", 79 x 32 each. The sub-menu holds
// "New" and "Open" and opens to the right of "File".
class NoxSubMenuTest : public NoxMenuTest
{
protected:
    NoxSubMenuTest()
    {
        m_Menu = MakeMenu(NoxVector3D(400.0f, 400.0f, 0.0f));
        m_Sub = MakeMenu(NoxVector3D(0.0f, 0.0f, 0.0f));
        m_Sub->AddActionButton(NoxUnicode("New"), RecordClick, &m_New);
        m_Sub->AddActionButton(NoxUnicode("Open"), Nothing, nullptr);
        m_Menu->AddSubMenuButton(NoxUnicode("File"), m_Sub);
        m_Menu->AddActionButton(NoxUnicode("Quit"), Nothing, nullptr);
        // The sub-menu button was added first, so it is child 0. The first sub-menu test asserts
        // that the cast succeeded.
        m_File = dynamic_cast<NoxSubMenuButton*>(m_Menu->GetChild(0));
    }

    NoxMenu* m_Menu;
    NoxMenu* m_Sub;
    NoxSubMenuButton* m_File;
    // Its address is handed to "New" as callback data, so the record has to stay in place while
    // clicks can reach that entry.
    Clicks m_New;
};

TEST_F(NoxSubMenuTest, TheSubMenuIsTheButtonsHiddenSecondChild)
{
    ASSERT_NE(m_File, nullptr);
    EXPECT_EQ(m_File->GetChildCount(), 2u);
    EXPECT_EQ(m_File->GetSubMenu(), m_Sub);
    EXPECT_EQ(m_Sub->GetType(), NoxUnicode("SubMenu_File"));
    EXPECT_FALSE(Shown(m_Sub));
    EXPECT_FALSE(Shown(Entry(m_Sub, 0)));
}

TEST_F(NoxSubMenuTest, RestingOnTheButtonOpensTheSubMenuToItsRight)
{
    m_App.PointAt(400.0f, 400.0f);
    m_App.AdvanceTimers(0.19f);
    EXPECT_FALSE(Shown(m_Sub));
    m_App.AdvanceTimers(0.01f);
    EXPECT_TRUE(Shown(m_Sub));
    EXPECT_TRUE(Shown(Entry(m_Sub, 1)));
    // Relative to "File": half its width plus half the sub-menu's, 39.5 + 39.5 = 79. "Open" sets
    // the sub-menu's width, as "New" is just 3 * 16 + 2 * 5 = 58.
    EXPECT_EQ(m_Sub->GetPosition(), NoxVector3D(79.0f, 0.0f, -0.01f));
    EXPECT_FLOAT_EQ(Left(m_Sub), Right(m_File));
    EXPECT_FLOAT_EQ(Top(Entry(m_Sub, 0)), Top(m_File));
}

TEST_F(NoxSubMenuTest, PassingOverTheButtonQuicklyOpensNothing)
{
    m_App.PointAt(400.0f, 400.0f);
    m_App.AdvanceTimers(0.1f);
    m_App.PointAt(400.0f, 368.0f); // on "Quit"
    // Brings the time since "File" was entered to 0.3, past its delay, so leaving must have
    // cancelled the opening.
    m_App.AdvanceTimers(0.2f);
    EXPECT_FALSE(Shown(m_Sub));
}

TEST_F(NoxSubMenuTest, AClickOpensItAtOnce)
{
    m_App.Click(400.0f, 400.0f);
    EXPECT_TRUE(Shown(m_Sub));
}

TEST_F(NoxSubMenuTest, TheSubMenuStaysWhileTheCursorWorksInItAndClosesAfterItLeaves)
{
    m_App.Click(400.0f, 400.0f);
    // The main menu ends at x 439.5, where the sub-menu begins. The pointer has left the parent,
    // yet the parent has to stay while the cursor works in its sub-menu.
    m_App.PointAt(480.0f, 400.0f); // on "New", beyond the main menu's quad
    m_App.AdvanceTimers(0.3f);
    EXPECT_TRUE(Shown(m_Sub));
    EXPECT_TRUE(Shown(m_Menu));
    m_App.Click(480.0f, 400.0f);
    EXPECT_EQ(m_New.count, 1);

    m_App.PointAt(400.0f, 368.0f); // back on "Quit"
    m_App.AdvanceTimers(0.2f);
    EXPECT_FALSE(Shown(m_Sub));
    // A second full delay shows that closing the sub-menu does not take the main menu along while
    // the pointer rests on "Quit".
    m_App.AdvanceTimers(0.2f);
    EXPECT_TRUE(Shown(m_Menu));
}

TEST_F(NoxSubMenuTest, LeavingThroughTheSubMenuClosesItThenTheMenu)
{
    m_App.Click(400.0f, 400.0f);
    m_App.PointAt(480.0f, 400.0f);
    m_App.AdvanceTimers(0.3f);
    m_App.PointAt(900.0f, 100.0f);
    // The menus close one delay apart: the sub-menu after 0.2, its parent after 0.4. The parent
    // does not count the time during which its sub-menu was still open.
    m_App.AdvanceTimers(0.2f);
    EXPECT_FALSE(Shown(m_Sub));
    EXPECT_TRUE(Shown(m_Menu));
    m_App.AdvanceTimers(0.2f);
    EXPECT_FALSE(Shown(m_Menu));
}

TEST_F(NoxSubMenuTest, ARefusedSubMenuAddsNothing)
{
    NoxGameAssetManager* manager = m_App.GetGameAssetManager();
    const unsigned int count = manager->GetGameAssetCount();
    try
    {
        m_Menu->AddSubMenuButton(NoxUnicode("None"), nullptr);
        FAIL() << "a null sub-menu";
    }
    catch (NoxTreeNodeException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to add a Null pointer as a child");
    }
    try
    {
        // m_Sub already hangs under "File", and a node can have one parent at a time.
        m_Menu->AddSubMenuButton(NoxUnicode("Again"), m_Sub);
        FAIL() << "a sub-menu that already has a parent";
    }
    catch (NoxTreeNodeException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to add a child that already has a parent");
    }
    // Anything the refused calls left waiting for deletion has to be gone before the count is
    // compared.
    manager->CleanUp();
    EXPECT_EQ(manager->GetGameAssetCount(), count);
    EXPECT_EQ(m_Menu->GetChildCount(), 2u);
}

TEST_F(NoxSubMenuTest, AButtonWhoseSubMenuIsGoneRefusesTheClick)
{
    NoxGameAsset* sub = m_File->GetChild(1);
    // Taken out of the tree before deletion, which leaves the button with one child and nothing at
    // index 1.
    m_File->RemoveChild(sub);
    m_App.GetGameAssetManager()->DeleteGameAsset(sub);
    m_App.GetGameAssetManager()->CleanUp();
    m_App.PointAt(400.0f, 400.0f);
    m_App.Send(NOX_EVENT_MOUSE_BUTTON_DOWN);
    // A click is complete on the release, so the press passes and the exception comes from this
    // second event.
    EXPECT_THROW(m_App.Send(NOX_EVENT_MOUSE_BUTTON_UP), NoxArrayException);
}

TEST_F(NoxSubMenuTest, DeletedButtonsGiveTheirTimersBack)
{
    const unsigned int timers = m_App.GetTimerManager()->GetTimerCount();
    m_App.PointAt(400.0f, 400.0f);
    m_App.PointAt(700.0f, 100.0f);
    m_App.GetGameAssetManager()->DeleteGameAsset(m_Menu);
    m_App.GetGameAssetManager()->CleanUp();
    // Deleting the main menu alone returns four timers, so deletion also reaches the sub-menu
    // nested under "File".
    EXPECT_EQ(m_App.GetTimerManager()->GetTimerCount(), timers - 4) << "two menus, two button delays";
    m_App.AdvanceTimers(1.0f);
}
