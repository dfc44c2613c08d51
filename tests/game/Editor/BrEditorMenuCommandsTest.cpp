/*
 * Runs the editor's menu commands as plain functions, with null for their first two arguments, and
 * checks what they add to the world or queue in the state machine. MenuFixture opens the menu at
 * one point and then aims the pointer at another, so an object's position tells which of the two
 * the command used. New objects are read back from the end of the world root's children. The
 * placement commands go through a tool function registered on the editor, which here builds a
 * PlacementProbe state.
 */
#include "BrEditorMenuCommands.h"

#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrScene.h"
#include "BrScrollBlocker.h"
#include "BrSpotLight.h"
#include "BrSpotLightOrigin.h"
#include "BrWayPoint.h"
#include "NoxMenu.h"

#include <gtest/gtest.h>

namespace
{
struct MenuFixture
{
    MenuFixture()
    {
        app.Editor()->SetActivated(true);
        app.Frame();
        app.PointAt(100.0f, 100.0f);
        app.Click(NOX_MOUSE_RIGHT);        // the menu opens where the right click was
        app.PointAtWorld(250.0f, -120.0f); // and the command runs where the button is
    }
    // Counts back from the newest child: 0 is the last one added, 1 the one before it. The result
    // is null when that child is not a BrGameAsset.
    BrGameAsset* Last(unsigned int fromEnd = 0) const
    {
        NoxGameAsset* world = app.GetWorldRoot();
        return dynamic_cast<BrGameAsset*>(world->GetChild(world->GetChildCount() - 1 - fromEnd));
    }
    // Returns void because ASSERT_NE can only be used in a function that does. Besides the
    // position it checks the neutral placement: depth 0 and both scrolling coefficients at 1.
    void ExpectUnderTheCursor(BrGameAsset* object) const
    {
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(object->GetPosition().GetX(), 250.0f, 0.5f);
        EXPECT_NEAR(object->GetPosition().GetY(), -120.0f, 0.5f);
        EXPECT_FLOAT_EQ(object->GetPosition().GetZ(), 0.0f);
        EXPECT_FLOAT_EQ(object->GetDepth(), 0.0f);
        EXPECT_FLOAT_EQ(object->GetHScrollingSpeedCoef(), 1.0f);
        EXPECT_FLOAT_EQ(object->GetVScrollingSpeedCoef(), 1.0f);
        EXPECT_FALSE(app.Editor()->GetMenu()->GetRender()) << "the menu is hidden";
    }

    BrEditorTestApp app;
};

// Keeps the point it was built with and counts constructions and destructions, so a test can tell
// whether a refused state was deleted.
class PlacementProbe : public BrEditorState
{
public:
    PlacementProbe(BrEditor* editor, NoxVector2D const& point) : BrEditorState(editor), at(point) { ++made; }
    ~PlacementProbe() override { ++gone; }
    void Enter() override {}
    void Update(float) override {}
    void RenderAllWidgets(bool) override {}
    NoxVector2D at;
    static int made;
    static int gone;
};
int PlacementProbe::made = 0;
int PlacementProbe::gone = 0;
} // namespace

TEST(BrEditorMenuCommands, ScrollBlockersAreMadeUnderTheCursorFacingTheirWay)
{
    struct Row
    {
        NoxWidget::CursorCallback command;
        char const* type;
        // The sign is opposite to the side in the name: the right blocker stops movement towards x
        // = -1, the left one towards x = 1.
        float blockedX;
    } const rows[] = {
        {BrEditorMenuCommands::AddRightScrollBlockerButtonCallback, "RightScrollBlocker", -1.0f},
        {BrEditorMenuCommands::AddLeftScrollBlockerButtonCallback, "LeftScrollBlocker", 1.0f}};
    for (Row const& row : rows)
    {
        MenuFixture f;
        row.command(nullptr, nullptr, f.app.Editor());
        auto* blocker = dynamic_cast<BrScrollBlocker*>(f.Last());
        f.ExpectUnderTheCursor(blocker);
        EXPECT_EQ(blocker->GetType(), row.type);
        EXPECT_FLOAT_EQ(blocker->GetBlockedDirection().GetX(), row.blockedX);
        EXPECT_TRUE(blocker->GetIsEnabledInGame());
        EXPECT_FALSE(blocker->GetIsVisibleInGame());
    }
}

TEST(BrEditorMenuCommands, AWayPointIsMadeUnderTheCursorOnEveryClick)
{
    MenuFixture f;
    BrEditorMenuCommands::AddWayPointButtonCallback(nullptr, nullptr, f.app.Editor());
    BrEditorMenuCommands::AddWayPointButtonCallback(nullptr, nullptr, f.app.Editor());
    auto* second = dynamic_cast<BrWayPoint*>(f.Last());
    // The second click's object is the last child, so the first click's is one step further back.
    auto* first = dynamic_cast<BrWayPoint*>(f.Last(1));
    f.ExpectUnderTheCursor(second);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetID(), second->GetID());
    EXPECT_FLOAT_EQ(second->GetScale().GetX(), 0.75f);
    EXPECT_EQ(second->GetType(), "WayPoint");
}

TEST(BrEditorMenuCommands, ASpotLightComesWithItsLampEnd200UnitsAboveWithAHigherIdentifier)
{
    MenuFixture f;
    f.app.Editor()->SetCameraPosition(NoxVector3D(40.0f, 30.0f, 2500.0f));
    f.app.Editor()->ApplyCameraPosition();
    // The fixture aimed before the camera moved, so the pointer has to be aimed again for the same
    // world point.
    f.app.PointAtWorld(250.0f, -120.0f);
    BrEditorMenuCommands::AddSpotLightButtonCallback(nullptr, nullptr, f.app.Editor());
    auto* lamp = dynamic_cast<BrSpotLightOrigin*>(f.Last());
    auto* light = dynamic_cast<BrSpotLight*>(f.Last(1));
    f.ExpectUnderTheCursor(light);
    ASSERT_NE(lamp, nullptr);
    EXPECT_GT(lamp->GetID(), light->GetID());
    EXPECT_FLOAT_EQ(lamp->GetPosition().GetX(), light->GetPosition().GetX());
    // With the light at y = -120 the lamp end is expected at y = 80.
    EXPECT_FLOAT_EQ(lamp->GetPosition().GetY(), light->GetPosition().GetY() + 200.0f);
    EXPECT_EQ(light->GetOrigin(), lamp);
    EXPECT_EQ(lamp->GetSpotLight(), light);
}

TEST(BrEditorMenuCommands, APlacementCommandQueuesItsToolWithTheCursorPointOrSaysItIsMissing)
{
    MenuFixture f;
    BrEditor* editor = f.app.Editor();
    // An empty function in slot 0 leaves the enemy command without a tool, so it must report that
    // and queue nothing.
    editor->SetPlacementTool(0, BrEditor::PlacementTool());
    BrEditorMenuCommands::AddEnemyButtonCallback(nullptr, nullptr, editor);
    EXPECT_EQ(editor->GetModeName(), "Add Enemy : not available yet");
    EXPECT_EQ(editor->GetStateMachine()->GetPendingState(), nullptr);

    // The counters are static and outlive a single probe, so they start again from zero here.
    PlacementProbe::made = PlacementProbe::gone = 0;
    editor->SetPlacementTool(1, [](BrEditor* e, NoxVector2D const& p) { return new PlacementProbe(e, p); });
    f.app.PointAt(321.0f, 123.0f);
    BrEditorMenuCommands::AddObstacleButtonCallback(nullptr, nullptr, editor);
    auto* queued = dynamic_cast<PlacementProbe*>(editor->GetStateMachine()->GetPendingState());
    ASSERT_NE(queued, nullptr);
    // The tool receives the same numbers PointAt was given, not the world point the fixture aimed
    // at.
    EXPECT_FLOAT_EQ(queued->at.GetX(), 321.0f);
    EXPECT_FLOAT_EQ(queued->at.GetY(), 123.0f);
    // A second request before the editor's update is refused, and its state deleted.
    BrEditorMenuCommands::AddObstacleButtonCallback(nullptr, nullptr, editor);
    EXPECT_EQ(PlacementProbe::made, 2);
    // Two probes were built and one is gone; the next check shows that the survivor is the first.
    EXPECT_EQ(PlacementProbe::gone, 1);
    EXPECT_EQ(editor->GetStateMachine()->GetPendingState(), queued);
}

TEST(BrEditorMenuCommands, TheMenuHoldsElevenButtons)
{
    MenuFixture f;
    // Adding a button to the menu or taking one away means changing this count.
    EXPECT_EQ(f.app.Editor()->GetMenu()->GetChildCount(), 11u);
}
