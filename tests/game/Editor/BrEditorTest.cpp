#include "BrEditor.h"

#include "BrCollisionZone.h"

#include "BrEditorStateCreateLink.h"
#include "BrEditorStateDuplicateGameAsset.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStateLoadScene.h"
#include "BrEditorStateNewScene.h"
#include "BrEditorTestApp.h"
#include "BrGuideLine.h"
#include "BrLevelException.h"
#include "BrLevelScriptKinds.h"
#include "BrMain.h"
#include "BrScene.h"
#include "NoxLabel.h"
#include "NoxMenu.h"
#include "NoxMouse.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The editor switched on over the world as it stands, in the order a frame draws it, its first idle state
// entered.
void EditorSwitchOn(BrEditorTestApp& app)
{
    app.OrderWorldRoot();
    app.Editor()->SetActivated(true);
    app.Frame();
}

std::string EditorMode(BrEditorTestApp& app)
{
    return app.Editor()->GetModeName().ToUTF8();
}

// A state that raises from its update, as a tool whose data file is bad.
class FailingState : public BrEditorState
{
public:
    using BrEditorState::BrEditorState;
    void Enter() override {}
    void Update(float) override { throw BrLevelException("Bad data in the tool", __FILE__, __LINE__); }
    void RenderAllWidgets(bool show) override { shown = show; }
    bool shown = true;
};

// A state that counts its exits.
class CountingState : public BrEditorState
{
public:
    CountingState(BrEditor* editor, int& exits) : BrEditorState(editor), m_Exits(exits) {}
    void Enter() override {}
    void Update(float) override {}
    void Exit() override { ++m_Exits; }
    void RenderAllWidgets(bool) override {}

private:
    int& m_Exits;
};
} // namespace

TEST(BrEditor, AnEditorNeverSwitchedOnDoesNothingAndBuildsNoFurniture)
{
    BrEditorTestApp app;
    BrEditor* editor = app.Editor();
    EXPECT_FALSE(editor->GetActivated());
    EXPECT_EQ(editor->GetFont(), nullptr);
    EXPECT_NE(editor->GetStateMachine()->GetPendingState(), nullptr);
    app.Click(NOX_MOUSE_RIGHT);
    app.Frame(3);
    EXPECT_EQ(editor->GetCurrentState(), nullptr);
    EXPECT_EQ(editor->GetModeNameLabel(), nullptr);
    EXPECT_EQ(editor->GetMenu(), nullptr);
}

TEST(BrEditor, FirstSwitchOnEntersOneIdleStateAndAttachesTheFurniture)
{
    BrEditorTestApp app;
    BrEditor* editor = app.Editor();
    editor->SetActivated(true);
    ASSERT_NE(editor->GetFont(), nullptr);
    EXPECT_EQ(editor->GetCurrentState(), nullptr) << "a click before the first update is dropped";
    app.Click(NOX_MOUSE_RIGHT);
    app.Frame();
    EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(editor->GetCurrentState()), nullptr);
    EXPECT_EQ(editor->GetStateMachine()->GetPendingState(), nullptr);
    EXPECT_EQ(EditorMode(app), "Idle");
    EXPECT_EQ(editor->GetModeNameLabel()->GetParent(), app.GetHUDRoot());
    EXPECT_EQ(editor->GetMenu()->GetParent(), app.GetHUDRoot());
    EXPECT_EQ(editor->GetViewFrame()->GetParent(), app.GetWorldRoot());
    EXPECT_EQ(editor->GetVerticalGuideLine()->GetParent(), app.GetWorldRoot());
    EXPECT_EQ(editor->GetHorisontalGuideLine()->GetParent(), app.GetWorldRoot());
    EXPECT_FALSE(editor->GetMenu()->GetRender());
    EXPECT_EQ(app.GetWorldCamera()->GetPosition().GetZ(), BrEditor::START_CAMERA_Z);
}

// Switched on as the loading screen hands over, the editor draws nothing over that screen while it fades
// out, nor over the level while it fades in: the label and the furniture come once the level is shown.
TEST(BrEditor, TheFurnitureWaitsUntilTheLevelIsShown)
{
    BrEditorTestApp app;
    BrEditor* editor = app.Editor();
    auto attached = [&]
    {
        return std::vector<bool>{editor->GetModeNameLabel()->GetParent() == app.GetHUDRoot(),
                                 editor->GetMenu()->GetParent() == app.GetHUDRoot(),
                                 editor->GetViewFrame()->GetParent() == app.GetWorldRoot(),
                                 editor->GetVerticalGuideLine()->GetParent() == app.GetWorldRoot(),
                                 editor->GetHorisontalGuideLine()->GetParent() == app.GetWorldRoot()};
    };
    std::vector<bool> const none(5, false);
    app.Fade(1.0f);
    editor->SetActivated(true);
    EXPECT_EQ(attached(), none) << "the screen before fades out";
    app.Frame(3);
    EXPECT_EQ(attached(), none) << "the screen before fades out";
    app.Fade(-1.0f);
    app.Frame(3);
    EXPECT_EQ(attached(), none) << "the level fades in";
    EXPECT_EQ(EditorMode(app), "Idle");
    app.Fade(0.0f);
    app.Frame();
    EXPECT_EQ(attached(), std::vector<bool>(5, true)) << "the level is shown";
}

TEST(BrEditor, TheLevelStandsStillWhileTheEditorIsOnAndMovesAgainWhenItIsOff)
{
    BrEditorTestApp app;
    BrGameAsset* box = app.AddBox("Box", 10.0f, 20.0f);
    box->SetIsVisibleInGame(false);
    box->SetIsEnabledInGame(true);
    EditorSwitchOn(app);
    EXPECT_TRUE(app.GetPaused()) << "the world's update is held";
    EXPECT_TRUE(box->GetRender());
    EXPECT_FALSE(box->GetEnabled());
    // A scene closed under the editor resumes the application; the editor holds the level again.
    app.NoxApplication::SetPaused(false);
    app.Frame();
    EXPECT_TRUE(app.GetPaused());

    app.Editor()->SetActivated(false);
    EXPECT_FALSE(app.GetPaused());
    EXPECT_FALSE(box->GetRender());
    EXPECT_TRUE(box->GetEnabled());
    EXPECT_EQ(app.Editor()->GetModeNameLabel()->GetParent(), nullptr);
}

TEST(BrEditor, SwitchingOffRunsTheCurrentToolsExit)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    int exits = 0;
    app.Editor()->ChangeState(new CountingState(app.Editor(), exits));
    app.Frame();
    app.Editor()->SetActivated(false);
    EXPECT_EQ(exits, 1);
}

TEST(BrEditor, AToolThatRaisesShowsTheMessageAndGoesBackToIdle)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    app.Editor()->ChangeState(new FailingState(app.Editor()));
    app.Frame(); // entered and raised in its update
    EXPECT_EQ(EditorMode(app), "Bad data in the tool");
    app.Frame();
    EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(app.State()), nullptr);
    EXPECT_EQ(EditorMode(app), "Bad data in the tool") << "the message stays until the next tool";
    EXPECT_EQ(app.Editor()->GetMenu()->GetParent(), app.GetHUDRoot());
}

TEST(BrEditor, WheelZoomsAndMiddleDragPansByTheCameraDistance)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    BrEditor* editor = app.Editor();
    struct Row
    {
        float cameraZ;
        float dx;
        float expectedX; // after a drag of dx pixels
    } const rows[] = {{1800.0f, 10.0f, -10.0f}, {1850.0f, 10.0f, -10.0f}, {2300.0f, 10.0f, -50.0f}};
    for (Row const& row : rows)
    {
        editor->SetCameraPosition(NoxVector3D(0.0f, 0.0f, row.cameraZ));
        editor->ApplyCameraPosition();
        app.mouse->SetButtonState(NOX_MOUSE_MIDDLE, true);
        app.mouse->MoveBy(row.dx, 0.0f);
        NoxInputEvent move(NOX_EVENT_MOUSE_MOVED, app.mouse);
        editor->ProcessInputEvent(move);
        app.mouse->SetButtonState(NOX_MOUSE_MIDDLE, false);
        EXPECT_FLOAT_EQ(app.GetWorldCamera()->GetPosition().GetX(), row.expectedX) << row.cameraZ;
    }
}

TEST(BrEditor, GuideLineKeysMoveTheLinesUnlessCtrlOrShiftIsHeld)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    BrEditor* editor = app.Editor();
    app.PointAtWorld(100.0f, -50.0f);
    app.Press(NOX_KEY_1, {NOX_KEY_LEFT_CTRL});
    EXPECT_FLOAT_EQ(editor->GetVerticalGuideLine()->GetPosition().GetX(), 0.0f);
    app.Press(NOX_KEY_1);
    EXPECT_NEAR(editor->GetVerticalGuideLine()->GetPosition().GetX(), 100.0f, 0.5f);
    app.Press(NOX_KEY_2);
    EXPECT_NEAR(editor->GetHorisontalGuideLine()->GetPosition().GetY(), -50.0f, 0.5f);
    app.Press(NOX_KEY_3);
    EXPECT_FLOAT_EQ(editor->GetVerticalGuideLine()->GetPosition().GetX(), 0.0f);
    EXPECT_FLOAT_EQ(editor->GetHorisontalGuideLine()->GetPosition().GetY(), 0.0f);
}

// Three objects under the cursor, A nearest (greatest depth), then B, then C.
TEST(BrEditor, PickingAndTabCyclingFollowTheWrapRules)
{
    struct Row
    {
        char const* name;
        int selected;      // index of the selected object, -1 for none
        char const* steps; // per frame: '+' Tab, '-' Shift + Tab, '2' two Tabs, '.' nothing, 'm' mouse move
        char const* expected; // the focus after each frame ('_' for none)
    } const rows[] = {
        {"nothing selected, Tab forward wraps to the nearest", -1, ".+++", "ABCA"},
        {"Shift + Tab from the nearest goes to the farthest", -1, ".-", "AC"},
        {"the selected object is skipped both ways", 1, ".++", "ACA"},
        {"two Tabs past the end land on the first, not the second", -1, ".++2", "ABCA"},
        {"a mouse move brings the nearest back", -1, ".++m", "ABCA"},
        {"with the nearest selected nothing else is focused, Tab steps to the next, a move back", 0, ".+m", "_B_"},
    };
    for (Row const& row : rows)
    {
        BrEditorTestApp app;
        BrGameAsset* objects[] = {app.AddBox("A", 0.0f, 0.0f, 20.0f), app.AddBox("B", 0.0f, 0.0f, 10.0f),
                                  app.AddBox("C", 0.0f, 0.0f, 0.0f)};
        EditorSwitchOn(app);
        app.PointAt(640.0f, 360.0f);
        if (row.selected >= 0)
            app.Editor()->SetSelectedGameAsset(objects[row.selected]);
        std::string seen;
        for (char const* step = row.steps; *step != '\0'; ++step)
        {
            if (*step == '+' || *step == '2')
                app.Press(NOX_KEY_TAB);
            if (*step == '2')
                app.Press(NOX_KEY_TAB);
            if (*step == '-')
                app.Press(NOX_KEY_TAB, {NOX_KEY_LEFT_SHIFT});
            if (*step == 'm')
            {
                NoxInputEvent move(NOX_EVENT_MOUSE_MOVED, app.mouse);
                app.Editor()->ProcessInputEvent(move);
            }
            app.Frame();
            BrGameAsset* focus = app.Editor()->GetFocusedGameAsset();
            seen += focus != nullptr ? focus->GetType().ToUTF8() : "_";
        }
        EXPECT_EQ(seen, row.expected) << row.name;
    }
}

// The focus after each of a few frames, a Tab pressed before every frame but the first.
std::string FocusWhileTabbing(BrEditorTestApp& app, int frames)
{
    std::string seen;
    for (int i = 0; i < frames; ++i)
    {
        if (i > 0)
            app.Press(NOX_KEY_TAB);
        app.Frame();
        BrGameAsset* focus = app.Editor()->GetFocusedGameAsset();
        seen += (focus != nullptr ? focus->GetType().ToUTF8() : "_") + " ";
    }
    return seen;
}

// What is drawn on top at the pointer is picked first, whatever the sizes, and Tab steps on to what is drawn
// beneath it: the world is drawn in its children's order (the drawing orders them by depth and, on the
// ground, by their polygons), the last on top.
TEST(BrEditor, WhatIsDrawnOnTopUnderThePointerIsPickedFirstAndTabStepsOnToWhatIsBeneath)
{
    {
        // A prop before the street's large picture, which lies behind the ground.
        BrEditorTestApp app;
        BrGameAsset* street = app.AddBox("Street", 0.0f, 0.0f, -1.0f);
        street->SetScale(NoxVector3D(2000.0f, 400.0f, 1.0f));
        app.AddBox("Prop", 0.0f, 0.0f, 0.0f);
        EditorSwitchOn(app);
        app.PointAt(640.0f, 360.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 3), "Prop Street Prop ");
    }
    {
        // A crate drawn over the smaller power-up it holds.
        BrEditorTestApp app;
        BrGameAsset* cup = app.AddBox("Cup", 0.0f, -10.0f, 0.0f);
        cup->SetScale(NoxVector3D(56.0f, 56.0f, 1.0f));
        app.AddBox("Crate", 0.0f, 0.0f, 0.0f);
        EditorSwitchOn(app);
        app.PointAt(640.0f, 360.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 3), "Crate Cup Crate ");
    }
    {
        // The crate's ground polygon, lowered below its picture, over the power-up's picture: the inside of the
        // polygon drawn with the crate is the crate's.
        BrEditorTestApp app;
        BrGameAsset* cup = app.AddBox("Cup", 0.0f, -120.0f, 0.0f);
        cup->SetScale(NoxVector3D(56.0f, 56.0f, 1.0f));
        BrGameAsset* crate = app.AddBox("Crate", 0.0f, 0.0f, 0.0f);
        BrCollisionZone* ground = crate->GetPerspectiveCollisionZone();
        ASSERT_NE(ground, nullptr);
        ground->RemoveAllPoints(false);
        // Own units, a hundredth of the world's: the box's picture reaches 100 below its place.
        for (auto const& [x, y] : {std::pair<float, float>{-0.5f, -1.4f}, {0.5f, -1.4f}, {0.5f, -1.1f}, {-0.5f, -1.1f}})
            ground->AddPoint(NoxVector2D(x, y), true);
        EditorSwitchOn(app);
        EXPECT_TRUE(crate->GetRenderPerspectiveCollisionZone()) << "the editor draws ground polygons";
        app.PointAtWorld(0.0f, -125.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 3), "Crate Cup Crate ");
        app.PointAtWorld(0.0f, -95.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 2), "Crate Cup ") << "on the picture too";
    }
    {
        // A large picture drawn over a prop, nearer the camera.
        BrEditorTestApp app;
        app.AddBox("Prop", 0.0f, 0.0f, 0.0f);
        BrGameAsset* front = app.AddBox("Front", 0.0f, 0.0f, 0.5f);
        front->SetScale(NoxVector3D(2000.0f, 400.0f, 1.0f));
        EditorSwitchOn(app);
        app.PointAt(640.0f, 360.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 3), "Front Prop Front ");
    }
    {
        // A trigger of a scene before the street's picture.
        using namespace BrSceneTestDocument;
        BrEditorTestApp app;
        app.WriteScene("Picks", Scene(Element("Trigger", Common(2, "0101Start", 0, -200, 0, 0, 100) +
                                                             Leaf("CustomValue", "0"))));
        app.GetScene()->Load("Picks", false);
        BrGameAsset* street = app.AddBox("Street", 0.0f, -200.0f, -1.0f);
        street->SetScale(NoxVector3D(2000.0f, 400.0f, 1.0f));
        EditorSwitchOn(app);
        app.PointAtWorld(0.0f, -200.0f);
        EXPECT_EQ(FocusWhileTabbing(app, 3), "0101Start Street 0101Start ");
    }
}

// A click on the selected object, drawn on top at the pointer, keeps it selected (G or C then acts on it, not
// on what lies beneath); the pointer over it focuses nothing else until Tab steps beneath.
TEST(BrEditor, AClickOnTheSelectedObjectDrawnOnTopKeepsIt)
{
    BrEditorTestApp app;
    BrGameAsset* street = app.AddBox("Street", 0.0f, 0.0f, -1.0f);
    street->SetScale(NoxVector3D(2000.0f, 400.0f, 1.0f));
    BrGameAsset* cup = app.AddBox("Cup", 0.0f, -10.0f, 0.0f);
    cup->SetScale(NoxVector3D(56.0f, 56.0f, 1.0f));
    BrGameAsset* crate = app.AddBox("Crate", 0.0f, 0.0f, 0.0f);
    EditorSwitchOn(app);
    app.PointAtWorld(0.0f, -10.0f);
    app.Frame();
    app.Click(NOX_MOUSE_LEFT);
    ASSERT_EQ(app.Editor()->GetSelectedGameAsset(), crate);
    for (int click = 0; click < 2; ++click)
    {
        app.Frame();
        EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), nullptr);
        app.Click(NOX_MOUSE_LEFT);
        EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), crate) << "click " << click + 2;
        EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("the Crate"), std::string::npos);
    }
    app.Press(NOX_KEY_TAB);
    app.Frame();
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), cup);
    app.Press(NOX_KEY_TAB);
    app.Frame();
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), street);
    app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), street);
}

// A click selects what is under the pointer when it is pressed, though the pointer came onto it after the
// editor's last update (a quick move and click): the prop, not the street the pointer was over before. Tab
// still steps on from it, and the next click selects what Tab reached.
TEST(BrEditor, AClickSelectsWhatIsUnderThePointerWhenItIsPressed)
{
    BrEditorTestApp app;
    BrGameAsset* street = app.AddBox("Street", 0.0f, 0.0f, -1.0f);
    street->SetScale(NoxVector3D(2000.0f, 400.0f, 1.0f));
    BrGameAsset* prop = app.AddBox("Prop", 0.0f, 0.0f, 0.0f);
    EditorSwitchOn(app);
    auto quickClick = [&app](float x, float y)
    {
        app.PointAtWorld(x, y);
        NoxInputEvent moved(NOX_EVENT_MOUSE_MOVED, app.mouse);
        app.Editor()->ProcessInputEvent(moved);
        app.Click(NOX_MOUSE_LEFT);
    };
    app.PointAtWorld(400.0f, 0.0f);
    app.Frame();
    ASSERT_EQ(app.Editor()->GetFocusedGameAsset(), street);
    quickClick(0.0f, 0.0f);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), prop);

    // Tab steps on from the prop under the pointer to the street, which the next click selects.
    app.Editor()->SetSelectedGameAsset(nullptr);
    app.Frame();
    ASSERT_EQ(app.Editor()->GetFocusedGameAsset(), prop);
    app.Press(NOX_KEY_TAB);
    app.Frame();
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), street);
    app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), street);
}

// A part a figure carries (his berserk or dizzy effect, drawn over him while the editor shows everything) is
// not picked apart from him: the pointer over it focuses the figure, and a click selects him.
TEST(BrEditor, APartAFigureCarriesPicksTheFigure)
{
    BrEditorTestApp app;
    BrGameAsset* figure = app.AddBox("Figure", 0.0f, 0.0f);
    figure->SetScale(NoxVector3D(200.0f, 200.0f, 1.0f));
    BrGameAssetDesc desc;
    desc.m_Type = "Fx_Berserk";
    desc.m_Scale = NoxVector3D(0.25f, 0.25f, 1.0f);
    auto* effect = app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    figure->AddChild(effect);
    EditorSwitchOn(app);
    app.PointAt(640.0f, 360.0f);
    EXPECT_EQ(FocusWhileTabbing(app, 2), "Figure Figure ");
    app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), figure);
}

TEST(BrEditor, OnlyTheSelectedObjectUnderTheCursorGivesNoFocus)
{
    BrEditorTestApp app;
    BrGameAsset* box = app.AddBox("A", 0.0f, 0.0f);
    EditorSwitchOn(app);
    app.PointAt(640.0f, 360.0f);
    app.Frame();
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), box);
    app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), box);
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), nullptr);
    app.Frame();
    EXPECT_EQ(app.Editor()->GetFocusedGameAsset(), nullptr);
    app.PointAt(10.0f, 10.0f);
    app.Frame();
    app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), nullptr) << "a click on empty space clears the selection";
}

TEST(BrEditor, IdleKeysRequestTheirStatesAndOnlyTheFirstRequestOfAFrameCounts)
{
    struct Row
    {
        NoxKey key;
        std::vector<NoxKey> held;
        char const* state; // the class of the state current after the next frame
    } const rows[] = {
        {NOX_KEY_L, {}, "link"},
        {NOX_KEY_U, {}, "duplicate"},
        {NOX_KEY_N, {NOX_KEY_LEFT_CTRL}, "new"},
        {NOX_KEY_N, {NOX_KEY_RIGHT_CTRL}, "new"},
        {NOX_KEY_L, {NOX_KEY_RIGHT_CTRL}, "load"},
        {NOX_KEY_N, {}, "idle"},
        {NOX_KEY_U, {NOX_KEY_LEFT_CTRL}, "idle"},
        {NOX_KEY_ESCAPE, {}, "idle"},
        {NOX_KEY_RETURN, {}, "idle"},
    };
    for (Row const& row : rows)
    {
        BrEditorTestApp app;
        app.GetScene()->SetName("Kept");
        EditorSwitchOn(app);
        BrEditorState* idle = app.State();
        app.Press(row.key, row.held);
        app.Press(NOX_KEY_U); // refused when the first key asked for a state
        app.Frame();
        BrEditorState* state = app.State();
        std::string const name = dynamic_cast<BrEditorStateCreateLink*>(state) != nullptr ? "link"
                                 : dynamic_cast<BrEditorStateDuplicateGameAsset*>(state) != nullptr
                                     ? "duplicate"
                                 : dynamic_cast<BrEditorStateNewScene*>(state) != nullptr  ? "new"
                                 : dynamic_cast<BrEditorStateLoadScene*>(state) != nullptr ? "load"
                                 : dynamic_cast<BrEditorStateIdle*>(state) != nullptr      ? "idle"
                                                                                           : "other";
        if (std::string(row.state) == "idle")
            EXPECT_TRUE(name == "idle" || name == "duplicate") << row.key; // U of the second press
        else
            EXPECT_EQ(name, row.state) << row.key;
        (void)idle;
    }
}

TEST(BrEditor, DeleteRemovesTheSelectionFromTheWorldAndFromEveryLink)
{
    BrEditorTestApp app;
    BrGameAsset* box = app.AddBox("A", 0.0f, 0.0f);
    EditorSwitchOn(app);
    app.Press(NOX_KEY_DELETE); // nothing selected: nothing goes, and the mode label says why
    app.Frame();
    EXPECT_EQ(box->GetParent(), app.GetWorldRoot());
    EXPECT_EQ(EditorMode(app), "Delete works on an object of the level: select one first");
    app.Editor()->SetSelectedGameAsset(box);
    int const id = box->GetID();
    app.Press(NOX_KEY_DELETE);
    EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), nullptr);
    EXPECT_EQ(box->GetParent(), nullptr);
    app.Frame();
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetByID(id), nullptr);
}

TEST(BrEditor, CtrlSSavesWithoutTheFurnitureAndAFailedSaveKeepsTheEditorGoing)
{
    BrEditorTestApp app;
    app.AddBox("A", 0.0f, 0.0f);
    EditorSwitchOn(app);
    app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL}); // the scene has no name
    EXPECT_EQ(EditorMode(app), "You tried to save a level with no name !");
    EXPECT_EQ(app.Editor()->GetViewFrame()->GetParent(), app.GetWorldRoot()) << "the furniture is back";
    app.Frame();

    app.GetScene()->SetName("Saved");
    app.Press(NOX_KEY_S, {NOX_KEY_RIGHT_CTRL});
    std::string const text = app.ReadScene("Saved");
    EXPECT_NE(text.find("<Scene>"), std::string::npos);
    for (char const* furniture : {"ViewFrame", "GuideLine", "EditorMenu", "ModeNameLabel"})
        EXPECT_EQ(text.find(furniture), std::string::npos) << furniture;
    EXPECT_EQ(app.Editor()->GetVerticalGuideLine()->GetParent(), app.GetWorldRoot());
}

TEST(BrEditor, RightClickOpensTheMenuAtTheCursorLessTheHudRoot)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    app.GetHUDRoot()->SetPosition(NoxVector3D(5.0f, 7.0f, 0.0f));
    app.PointAt(300.0f, 200.0f);
    app.Click(NOX_MOUSE_RIGHT);
    NoxMenu* menu = app.Editor()->GetMenu();
    EXPECT_TRUE(menu->GetRender());
    EXPECT_FLOAT_EQ(menu->GetPosition().GetX(), 295.0f);
    EXPECT_FLOAT_EQ(menu->GetPosition().GetY(), 193.0f);
    app.Click(NOX_MOUSE_MIDDLE);
    EXPECT_TRUE(menu->GetRender());
}

TEST(BrEditor, TheYLimitLinesAreDrawnOnceWhateverTheSceneHolds)
{
    for (unsigned int objects : {0u, 1u, 5u})
    {
        BrEditorTestApp app;
        for (unsigned int i = 0; i < objects; ++i)
            app.AddBox("Box", 100.0f * static_cast<float>(i), 0.0f);
        EditorSwitchOn(app);
        app.GetScene()->SetMinYPos(-300.0f);
        app.GetScene()->SetMaxYPos(-60.0f);
        EXPECT_TRUE(app.Editor()->GetYLimitLines().empty()) << "only while the Y-limits display is on";
        app.Editor()->SetRenderYLimits(true);
        auto const lines = app.Editor()->GetYLimitLines();
        ASSERT_EQ(lines.size(), 2u) << objects;
        EXPECT_FLOAT_EQ(lines[0].first.GetY(), -300.0f);
        EXPECT_FLOAT_EQ(lines[0].first.GetX(), -50000.0f);
        EXPECT_FLOAT_EQ(lines[1].second.GetY(), -60.0f);
        EXPECT_FLOAT_EQ(lines[1].second.GetX(), 50000.0f);
    }
}

// The first street's exit is put ahead of the mentor's meeting by its script at a place fixed in the script's
// code: the editor shows the zone it will cover, across the walking band as the band stands, and names the
// script that puts it there. A street whose scripts put no exit shows none.
TEST(BrEditor, AStreetsScriptedExitIsShownWhereItsScriptPutsIt)
{
    BrEditorTestApp app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    std::filesystem::path const levels = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    for (char const* name : {"L1S1", "L1S2"})
        app.WriteScene(name, BrSceneTestDocument::ReadFile(levels / (std::string(name) + ".xml")));
    app.GetScene()->Load("L1S1", false);
    EditorSwitchOn(app);
    struct Row
    {
        float minY, maxY;
        float left, bottom, right, top;
    } const rows[] = {{-330.0f, -50.0f, 6590.0f, -330.0f, 6870.0f, -50.0f},
                      {-200.0f, -100.0f, 6630.0f, -250.0f, 6830.0f, -50.0f}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.minY);
        app.GetScene()->SetMinYPos(row.minY);
        app.GetScene()->SetMaxYPos(row.maxY);
        std::vector<BrEditor::ScriptedExitMark> const exits = app.Editor()->GetScriptedExits();
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_FLOAT_EQ(exits[0].m_Low.GetX(), row.left);
        EXPECT_FLOAT_EQ(exits[0].m_Low.GetY(), row.bottom);
        EXPECT_FLOAT_EQ(exits[0].m_High.GetX(), row.right);
        EXPECT_FLOAT_EQ(exits[0].m_High.GetY(), row.top);
        EXPECT_EQ(exits[0].m_Text, "Exit 0101End, put here by the 'Trigger' 0101Doze of level ID 20");
    }
    app.Editor()->Render(); // nothing to draw on the null renderer, and nothing raised

    app.GetScene()->Load("L1S2", false);
    EditorSwitchOn(app);
    EXPECT_TRUE(app.Editor()->GetScriptedExits().empty());
}

TEST(BrEditor, AHeldKeyMovesAsFarPerSecondAtAnyFrameRate)
{
    BrEditorTestApp app;
    EditorSwitchOn(app);
    BrEditorState* state = app.State();
    app.keyboard->SetKeyState(NOX_KEY_UP, true);
    for (int frames : {10, 100, 1000})
    {
        float moved = 0.0f;
        for (int i = 0; i < frames; ++i)
            moved += state->HeldKeyStep(NOX_KEY_DOWN, NOX_KEY_UP, 200.0f, 1.0f / static_cast<float>(frames));
        EXPECT_NEAR(moved, 200.0f, 0.01f) << frames;
    }
    app.keyboard->SetKeyState(NOX_KEY_DOWN, true);
    EXPECT_FLOAT_EQ(state->HeldKeyStep(NOX_KEY_DOWN, NOX_KEY_UP, 200.0f, 0.1f), 0.0f)
        << "both keys cancel out";
}

TEST(BrEditor, TheCommandLineOpensTheEditorOnlyOnAPlainSceneName)
{
    struct Row
    {
        std::vector<std::string> arguments;
        bool accepted;
        char const* scene;
    } const rows[] = {
        {{"--edit", "L1S1"}, true, "L1S1"},
        {{"fr", "--edit", "My_Scene-2"}, true, "My_Scene-2"},
        {{"--edit"}, false, ""},
        {{"--edit", "../L1S1"}, false, ""},
        {{"--edit", "/tmp/L1S1"}, false, ""},
        {{"--edit", "L1S1.xml"}, false, ""},
        {{"xx"}, false, ""},
        {{}, true, ""},
    };
    for (Row const& row : rows)
    {
        std::vector<std::string> texts = {"game"};
        texts.insert(texts.end(), row.arguments.begin(), row.arguments.end());
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(text.data());
        EXPECT_EQ(BrReadCommandLine(static_cast<int>(argv.size()), argv.data()), row.accepted)
            << texts.size();
        if (row.accepted)
        {
            EXPECT_EQ(BrApplication::GetEditSceneFromCommandLine().ToUTF8(), row.scene);
        }
        BrApplication::SetEditSceneFromCommandLine(NoxUnicode());
        BrApplication::SetLangageFromCommandLine("en");
    }
}

// A scene broken by hand opens in the editor with what a save would change said at once, in the mode label
// and on standard error, before anything is written: a link naming a level ID no element has is dropped, and
// of two elements given one level ID the second is written under a new one, leaving the lists that name it.
TEST(BrEditor, OpeningASceneTellsWhatASaveWouldChangeBeforeAnythingIsWritten)
{
    using namespace BrSceneTestDocument;
    BrEditorTestApp app;
    auto enemy = [](int id, float x)
    {
        return Element("Enemy",
                       Common(id, "FratBoy", x, -150) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    };
    std::string const text =
        Scene(Element("Trigger", Common(3, "EnemyTriggerSpawn", 300, -180, 0, 0, 120) +
                                     Leaf("CustomValue", "0") + List("Enemies", {5, 99})) +
              enemy(5, 500) + enemy(5, 700));
    app.WriteScene("Broken", text);
    std::string const onDisk = app.ReadScene("Broken");
    app.GetScene()->SetOpenForEditing(true);
    app.GetScene()->Load("Broken", false);
    testing::internal::CaptureStderr();
    app.Editor()->SetActivated(true);
    std::string const told = testing::internal::GetCapturedStderr();
    std::vector<std::string> const changes = {
        "the 'Enemies' of the 'Trigger' EnemyTriggerSpawn of level ID 3 names level ID 99, which no element "
        "has: "
        "a save drops it",
        "the 'Enemy' FratBoy of element 4 has level ID 5, as the 'Enemy' FratBoy of element 3 has: every "
        "link to "
        "5 reaches element 3, and a save gives element 4 a new level ID, out of the lists that name 5",
    };
    EXPECT_EQ(app.GetScene()->GetChangesASaveMakes(), changes);
    app.Editor()->Update(0.0f);
    std::string const label = app.Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(label, "Broken.xml holds what a save cannot keep as it is: " + changes[0] +
                         " (and 1 more, on standard error)");
    for (std::string const& change : changes)
        EXPECT_NE(told.find(change), std::string::npos) << told;
    EXPECT_EQ(app.ReadScene("Broken"), onDisk) << "nothing is written";

    // A scene the editor keeps whole opens as before.
    app.WriteScene("Whole", Scene(enemy(5, 500)));
    app.GetScene()->Load("Whole", false);
    app.Editor()->SetActivated(true);
    app.Editor()->Update(0.0f);
    EXPECT_TRUE(app.GetScene()->GetChangesASaveMakes().empty());
    EXPECT_EQ(app.Editor()->GetModeName(), "Idle");
}

// An enemy play refuses where he stands (past the street's end, or outside the walking band) is told on
// opening with the rest a save cannot keep, in the mode label and on standard error, and the save refuses him
// as the opening said.
TEST(BrEditor, OpeningTellsOfAnEnemyASaveRefusesWhereHeStands)
{
    using namespace BrSceneTestDocument;
    auto blocker = [](int id, float x)
    { return Element("ScrollBlocker", Common(id, "RightScrollBlocker", x, 0) + List("Enemies", {})); };
    struct Row
    {
        char const* what;
        float x, y;
        std::string told;
    } const rows[] = {
        {"past the street's end", 650.0f, -200.0f,
         "the 'Enemy' FratBoy of level ID 4 stands at x 650, past the street's last scroll blocker, the "
         "'ScrollBlocker' RightScrollBlocker of level ID 6 at x 500, off the floor: the heroes can never "
         "reach him; a save is refused until he is moved"},
        {"outside the walking band", 100.0f, -30.0f,
         "the 'Enemy' FratBoy of level ID 4 stands at -10, outside the walking band from -300 to -60; a save "
         "is refused until he is moved"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        BrEditorTestApp app;
        // His ground polygon centred 20 above his place.
        testfiles::WriteText(app.data.File("Characters.xml"),
                             "<Characters><Character><Name>FratBoy</Name><StandingCollisionZone>"
                             "<XPos>-10</XPos><YPos>10</YPos><XPos>10</XPos><YPos>10</YPos>"
                             "<XPos>10</XPos><YPos>30</YPos><XPos>-10</XPos><YPos>30</YPos>"
                             "</StandingCollisionZone></Character></Characters>");
        app.WriteScene("Off", Scene(Element("Enemy", Common(4, "FratBoy", row.x, row.y) +
                                                         List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")) +
                                    blocker(6, 500)));
        app.GetScene()->SetOpenForEditing(true);
        ASSERT_NO_THROW(app.GetScene()->Load("Off", false));
        testing::internal::CaptureStderr();
        app.Editor()->SetActivated(true);
        std::string const told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(app.GetScene()->GetChangesASaveMakes(), std::vector<std::string>{row.told});
        app.Editor()->Update(0.0f);
        EXPECT_EQ(EditorMode(app), "Off.xml holds what a save cannot keep as it is: " + row.told);
        EXPECT_NE(told.find(row.told), std::string::npos) << told;
        EXPECT_NE(testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); }), "");
    }
}

// What the opening says a save makes of a link naming a level ID no element has (0 included) is what the
// save makes of it: a list loses the entry, a link that may be empty is written empty (0), and one that must
// name an object is refused until it does. No list the save writes holds an entry naming nothing.
TEST(BrEditor, ASaveMakesOfALinkToNoElementWhatTheOpeningSays)
{
    using namespace BrSceneTestDocument;
    auto enemy = [](std::string const& spawns, char const* weapon)
    {
        return Element("Enemy", Common(5, "FratBoy", 500, -150) + spawns + Leaf("Weapon", weapon));
    };
    struct Row
    {
        char const* what;
        std::string objects;
        std::string told;
        unsigned int element, child; // where the link stands in the file
        std::vector<int> saved;      // what the save writes there (a single link's one identifier)
        char const* refused;         // the save's refusal; null: saved
    } const rows[] = {
        {"a list's entry",
         Element("Trigger", Common(3, "EnemyTriggerSpawn", 300, -180, 0, 0, 120) + Leaf("CustomValue", "0") +
                                List("Enemies", {5, 99})) +
             enemy(List("ToSpawnOnDeath", {}), "0"),
         "the 'Enemies' of the 'Trigger' EnemyTriggerSpawn of level ID 3 names level ID 99, which no element "
         "has: a save drops it",
         2, 10, {5}, nullptr},
        {"a knock-out list's entry", enemy(List("ToSpawnOnDeath", {99}), "0"),
         "the 'ToSpawnOnDeath' of the 'Enemy' FratBoy of level ID 5 names level ID 99, which no element "
         "has: a save drops it",
         2, 9, {}, nullptr},
        {"a list's entry of 0", enemy(List("ToSpawnOnDeath", {0}), "0"),
         "the 'ToSpawnOnDeath' of the 'Enemy' FratBoy of level ID 5 names level ID 0, which no element "
         "has: a save drops it",
         2, 9, {}, nullptr},
        {"a link that may be empty", enemy(List("ToSpawnOnDeath", {}), "99"),
         "the 'Weapon' of the 'Enemy' FratBoy of level ID 5 names level ID 99, which no element has: a save "
         "leaves it empty (0)",
         2, 10, {0}, nullptr},
        {"a link that must name an object",
         Element("Trigger",
                 Common(3, "0502Missile", 300, -180) + Leaf("CustomValue", "0") + Leaf("Launcher", "99")),
         "the 'Launcher' of the 'Trigger' 0502Missile of level ID 3 names level ID 99, which no element "
         "has: a save is refused until it names 'Obstacle'",
         2, 10, {99}, "names no object, but must name 'Obstacle'"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        BrEditorTestApp app;
        app.WriteScene("Dangling", Scene(row.objects));
        app.GetScene()->SetOpenForEditing(true);
        app.GetScene()->Load("Dangling", false);
        EXPECT_EQ(app.GetScene()->GetChangesASaveMakes(), std::vector<std::string>{row.told});
        std::string const refused =
            testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
        if (row.refused != nullptr)
        {
            EXPECT_NE(refused.find(row.refused), std::string::npos) << refused;
        }
        else
        {
            EXPECT_EQ(refused, "<no exception>");
        }
        auto const document = Parse(app.ReadScene("Dangling"));
        NoxXMLElement const* link = document->GetXMLRoot()->GetChild(row.element)->GetChild(row.child);
        std::vector<int> written;
        std::string const content = link->GetContent().ToUTF8();
        if (link->GetChildCount() == 0 && content.find_first_of("0123456789") != std::string::npos)
            written.push_back(link->GetContent().CastToInt());
        for (unsigned int i = 0; i < link->GetChildCount(); ++i)
            written.push_back(link->GetChild(i)->GetContent().CastToInt());
        EXPECT_EQ(written, row.saved);
    }
}
