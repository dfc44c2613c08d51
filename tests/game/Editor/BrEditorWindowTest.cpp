#include "BrEditor.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStateLoadScene.h"
#include "BrEditorStateSetValue.h"
#include "BrGuideLine.h"
#include "BrObstacle.h"
#include "BrEditorWindowFixture.h"
#include "BrMain.h"
#include "BrSpotLight.h"
#include "BrWayPoint.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCamera.h"
#include "NoxFileManager.h"
#include "NoxMenu.h"
#include "NoxMesh.h"
#include "NoxTextField.h"
#include "NoxTextFile.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"

#include <filesystem>
#include <vector>

namespace
{
class BrEditorWindowTest : public BrEditorWindowFixture
{
};

constexpr unsigned int kWayPointButton = 9;
constexpr unsigned int kSpotLightButton = 10;
} // namespace

TEST_F(BrEditorWindowTest, EditAStreetAddAndLinkObjectsSaveAndLoadItAgain)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(10);
    EXPECT_EQ(m_App->GetScene()->GetName(), "L1S1");
    unsigned int const shippedWayPoints = static_cast<unsigned int>(WorldObjects<BrWayPoint>().size());
    Shot("editor-1-open");

    // A click selects the object under the cursor.
    PointAtWorld(0.0f, -200.0f);
    NoxVector3D const pointed = Editor()->ComputeGroundPoint();
    EXPECT_NEAR(pointed.GetX(), 0.0f, 3.0f) << "the ground under the arrow's tip";
    EXPECT_NEAR(pointed.GetY(), -200.0f, 3.0f);
    BrGameAsset* focused = Editor()->GetFocusedGameAsset();
    ASSERT_NE(focused, nullptr) << "something of the street lies under the cursor";
    ClickHere(SDL_BUTTON_LEFT);
    EXPECT_EQ(Editor()->GetSelectedGameAsset(), focused);
    Shot("editor-2-selected");

    // A way point and a spot light from the right-click menu, each where the cursor clicked its button.
    MenuCommand(-500.0f, -150.0f, kWayPointButton);
    NoxVector3D const wayPointAt = Editor()->ComputeGroundPoint();
    std::vector<BrWayPoint*> const wayPoints = WorldObjects<BrWayPoint>();
    ASSERT_EQ(wayPoints.size(), shippedWayPoints + 1);
    BrWayPoint* wayPoint = wayPoints.back();
    EXPECT_NEAR(wayPoint->GetPosition().GetX(), wayPointAt.GetX(), 1.0f);
    EXPECT_NEAR(wayPoint->GetPosition().GetY(), wayPointAt.GetY(), 1.0f);
    MenuCommand(200.0f, -100.0f, kSpotLightButton);
    NoxVector3D const lightAt = Editor()->ComputeGroundPoint();
    std::vector<BrSpotLight*> const lights = WorldObjects<BrSpotLight>();
    ASSERT_FALSE(lights.empty());
    BrSpotLight* light = lights.back();
    EXPECT_NEAR(light->GetPosition().GetX(), lightAt.GetX(), 1.0f);
    Shot("editor-3-menu");

    // The light selected, L, a click on the way point, Return.
    PointAtObject(light);
    for (int tab = 0; tab < 8 && Editor()->GetFocusedGameAsset() != light; ++tab)
    {
        TapKey(SDLK_TAB);
        RunFrames(1);
    }
    ASSERT_EQ(Editor()->GetFocusedGameAsset(), light);
    ClickHere(SDL_BUTTON_LEFT);
    ASSERT_EQ(Editor()->GetSelectedGameAsset(), light);
    TapKey(SDLK_l);
    ASSERT_TRUE(InState("link"));
    PointAtObject(wayPoint);
    for (int tab = 0; tab < 8 && Editor()->GetFocusedGameAsset() != wayPoint; ++tab)
    {
        TapKey(SDLK_TAB);
        RunFrames(1);
    }
    ASSERT_EQ(Editor()->GetFocusedGameAsset(), wayPoint);
    ClickHere(SDL_BUTTON_LEFT);
    ASSERT_EQ(light->GetWayPointCount(), 1u);
    Shot("editor-4-linked");
    TapKey(SDLK_RETURN);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));

    // Ctrl + S writes the street; Ctrl + L and its name read it again.
    CtrlKey(SDLK_s);
    std::string const saved = testfiles::ReadText(m_Street);
    EXPECT_NE(saved, m_Shipped);
    EXPECT_NE(saved.find("<SpotLight>"), std::string::npos);
    CtrlKey(SDLK_l);
    ASSERT_TRUE(InState("load"));
    Shot("editor-5-load-prompt");
    for (char const c : std::string("L1S1"))
    {
        SDLKey const key =
            c >= 'A' && c <= 'Z' ? static_cast<SDLKey>(SDLK_a + (c - 'A')) : static_cast<SDLKey>(c);
        PushKey(SDL_KEYDOWN, key, static_cast<Uint16>(c));
        RunFrames(1);
        PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }
    TapKey(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([this] { return InState("idle"); }, 60)) << Editor()->GetModeName().ToUTF8();
    RunFrames(5);
    std::vector<BrSpotLight*> const reloaded = WorldObjects<BrSpotLight>();
    ASSERT_FALSE(reloaded.empty());
    ASSERT_EQ(reloaded.back()->GetWayPointCount(), 1u);
    EXPECT_NEAR(reloaded.back()->GetWayPoint(0)->GetPosition().GetX(), wayPointAt.GetX(), 0.01f);
    EXPECT_EQ(WorldObjects<BrWayPoint>().size(), shippedWayPoints + 1);
    Shot("editor-6-reloaded");
}

TEST_F(BrEditorWindowTest, ThePropertyToolsTakeTheMouseAndTypedValuesOnAPropOfTheStreet)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05))
        << "the street opens in the editor";
    RunFrames(10);
    std::vector<BrObstacle*> const props = WorldObjects<BrObstacle>();
    ASSERT_FALSE(props.empty()) << "the street has props";
    BrObstacle* prop = props.front();
    // The camera over the prop, the prop selected.
    Editor()->SetCameraPosition(NoxVector3D(prop->GetPosition().GetX(), prop->GetPosition().GetY(), 1800.0f));
    Editor()->ApplyCameraPosition();
    Editor()->SetSelectedGameAsset(prop);
    PointAtObject(prop);
    float const startScale = prop->GetScale().GetX();

    // S, then the mouse to the right: the prop grows as the pointer goes.
    TapKey(SDLK_s);
    auto* scale = dynamic_cast<BrEditorStateSetValue*>(Editor()->GetCurrentState());
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(Editor()->GetModeName(), "Scale");
    NoxVector3D const at = prop->GetPosition();
    PointAtWorld(at.GetX() + 150.0f, at.GetY());
    EXPECT_GT(prop->GetScale().GetX(), startScale);
    Shot("tools-1-scale-dragged");

    // A value typed into the field: its digits are no guide-line keys.
    NoxVector3D const vertical = Editor()->GetVerticalGuideLine()->GetPosition();
    for (int i = 0; i < 12; ++i)
        TapKey(SDLK_BACKSPACE);
    TypeText("1.25");
    EXPECT_EQ(scale->GetWidgets().GetValueField()->GetText(), "1.25");
    EXPECT_FLOAT_EQ(Editor()->GetVerticalGuideLine()->GetPosition().GetX(), vertical.GetX());
    Shot("tools-2-scale-typed");
    TapKey(SDLK_RETURN);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));
    EXPECT_FLOAT_EQ(prop->GetScale().GetX(), 1.25f);

    // R and the mouse to the left turns it; Shift alone keeps the tool, a click ends it.
    float const angle = prop->GetRotation();
    TapKey(SDLK_r);
    PointAtWorld(at.GetX() - 100.0f, at.GetY());
    EXPECT_GT(prop->GetRotation(), angle);
    TapKey(SDLK_LSHIFT);
    EXPECT_EQ(Editor()->GetModeName(), "Rotate");
    Shot("tools-3-rotate");
    ClickHere(SDL_BUTTON_LEFT);
    RunFrames(2);
    EXPECT_TRUE(InState("idle"));
}

// The window's close button over a street with unsaved changes asks first, in the mode label, and the
// editor goes on; pressed again with nothing changed since, it ends the program as it does without changes.
TEST_F(BrEditorWindowTest, TheCloseButtonAsksBeforeUnsavedChangesAreLost)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05));
    RunFrames(2);
    auto close = [this]
    {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 0);
        RunFrames(2);
    };
    std::vector<BrObstacle*> const props = WorldObjects<BrObstacle>();
    ASSERT_FALSE(props.empty());
    props.front()->SetPosition(props.front()->GetPosition() + NoxVector3D(40.0f, 0.0f, 0.0f));
    close();
    ASSERT_TRUE(m_App->GetIsRunning()) << "the changes are not dropped without a word";
    std::string const asked = Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(asked.rfind("Unsaved changes to L1S1.xml would be lost: close the window again", 0), 0u)
        << asked;
    Shot("editor-close-asks");
    EXPECT_EQ(testfiles::ReadText(m_Street), m_Shipped) << "nothing is written";
    close();
    EXPECT_FALSE(m_App->GetIsRunning());
}
