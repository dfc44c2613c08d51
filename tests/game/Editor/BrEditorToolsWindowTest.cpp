#include "BrCollisionZone.h"
#include "BrEditorStatePolygon.h"
#include "BrEditorStatePrompt.h"
#include "BrEditorWindowFixture.h"
#include "BrFreeFallZone.h"
#include "BrObstacle.h"
#include "BrPowerUp.h"
#include "BrRiotCop.h"
#include "BrSceneKeptElement.h"
#include "BrTrigger.h"
#include "BrUnjumpableZone.h"
#include "BrWeapon.h"
#include "NoxXMLElement.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// The editor opened on the street; a new scene is built in it with the placement and polygon tools
// alone.
class BrEditorToolsWindowTest : public BrEditorWindowFixture
{
protected:
    void SetUp() override
    {
        m_Scene = DataDir() + "/ToolsScene.xml";
        BrEditorWindowFixture::SetUp();
    }

    void CtrlTyped(SDLKey key, char const* name)
    {
        CtrlKey(key);
        TypeText(name);
        TapKey(SDLK_RETURN);
        RunFrames(2);
    }
    // The menu's placement button, then the name typed and Return.
    void Place(float x, float y, unsigned int button, char const* name)
    {
        MenuCommand(x, y, button);
        ASSERT_NE(dynamic_cast<BrEditorStatePrompt*>(Editor()->GetCurrentState()), nullptr)
            << Editor()->GetModeName().ToUTF8();
        TypeText(name);
        TapKey(SDLK_RETURN);
        RunFrames(2);
    }
    // A polygon tool's key with the pointer on the first point, a click on each point, Return.
    void Draw(SDLKey key, std::vector<std::pair<float, float>> const& points)
    {
        PointAtWorld(points[0].first, points[0].second);
        TapKey(key);
        ASSERT_NE(dynamic_cast<BrEditorStatePolygon*>(Editor()->GetCurrentState()), nullptr);
        for (auto const& [x, y] : points)
        {
            PointAtWorld(x, y);
            ClickHere(SDL_BUTTON_LEFT);
        }
        TapKey(SDLK_RETURN);
        RunFrames(2);
    }
    template <class T> T* One() const
    {
        std::vector<T*> const found = WorldObjects<T>();
        return found.size() == 1 ? found[0] : nullptr;
    }

    std::string m_Scene;
};

constexpr unsigned int kEnemyButton = 0;
constexpr unsigned int kObstacleButton = 1;
constexpr unsigned int kTriggerButton = 3;
constexpr unsigned int kWeaponButton = 4;
constexpr unsigned int kPowerUpButton = 5;
} // namespace

TEST_F(BrEditorToolsWindowTest, ANewSceneIsBuiltWithTheToolsSavedLoadedAgainAndPlayed)
{
    ASSERT_TRUE(RunUntil(
        [this] { return Shows<BrMainMenuStateIdle>() && Editor()->GetActivated() && InState("idle"); }, 600,
        0.05));
    RunFrames(5);
    CtrlTyped(SDLK_n, "ToolsScene");
    ASSERT_TRUE(RunUntil([this] { return InState("idle"); }, 60)) << Editor()->GetModeName().ToUTF8();
    ASSERT_EQ(m_App->GetScene()->GetName(), "ToolsScene");
    EXPECT_TRUE(WorldObjects<BrObstacle>().empty()) << "an empty scene";
    Shot("tools-1-empty");

    // The floor where no jump starts, and a pit.
    Draw(SDLK_j, {{-500.0f, -300.0f}, {-150.0f, -300.0f}, {-150.0f, -150.0f}, {-500.0f, -150.0f}});
    Draw(SDLK_f, {{300.0f, -320.0f}, {480.0f, -320.0f}, {480.0f, -200.0f}, {300.0f, -200.0f}});
    BrUnjumpableZone* floor = One<BrUnjumpableZone>();
    BrFreeFallZone* pit = One<BrFreeFallZone>();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(floor->GetPerspectiveCollisionZone()->GetPointCount(), 4u);
    EXPECT_NEAR(pit->GetPerspectiveCollisionZone()->GetPoint(1).GetX(), 480.0f, 4.0f);

    // An obstacle from the catalogue, then its ground polygon drawn anew for every obstacle of its name.
    Place(0.0f, -200.0f, kObstacleButton, "Caisse");
    BrObstacle* crate = One<BrObstacle>();
    ASSERT_NE(crate, nullptr) << Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(Editor()->GetSelectedGameAsset(), crate);
    PointAtWorld(-40.0f, -230.0f);
    TapKey(SDLK_c);
    BrCollisionZone* polygon = crate->GetPerspectiveCollisionZone();
    // Delete takes the catalogue's points back, down to the one under the pointer; the clicks place the new
    // ones.
    while (polygon->GetPointCount() > 1)
        TapKey(SDLK_DELETE);
    for (auto const& [x, y] : std::vector<std::pair<float, float>>{
             {-40.0f, -230.0f}, {40.0f, -230.0f}, {40.0f, -190.0f}, {-40.0f, -190.0f}})
    {
        PointAtWorld(x, y);
        ClickHere(SDL_BUTTON_LEFT);
    }
    Shot("tools-2-collision-polygon");
    TapKey(SDLK_RETURN);
    RunFrames(2);
    ASSERT_EQ(polygon->GetPointCount(), 4u);
    EXPECT_NEAR(polygon->GetPoint(0).GetX(), -40.0f, 4.0f);
    EXPECT_NEAR(polygon->GetPoint(0).GetY(), -230.0f, 4.0f);
    EXPECT_NEAR(polygon->GetPoint(2).GetY(), -190.0f, 4.0f);
    EXPECT_NE(Editor()->GetModeName().ToUTF8().find("Obstacles.xml"), std::string::npos)
        << Editor()->GetModeName().ToUTF8();

    // An enemy, a trigger, a weapon (after a typo, told and mended) and a power-up.
    Place(-250.0f, -200.0f, kEnemyButton, "RiotCop");
    ASSERT_NE(One<BrRiotCop>(), nullptr) << Editor()->GetModeName().ToUTF8();
    Place(-600.0f, -200.0f, kTriggerButton, "0101Start");
    Place(150.0f, -260.0f, kWeaponButton, "Golfx");
    auto* prompt = dynamic_cast<BrEditorStatePrompt*>(Editor()->GetCurrentState());
    ASSERT_NE(prompt, nullptr) << "a typo keeps the tool";
    EXPECT_EQ(Editor()->GetModeName(), prompt->GetRefusal());
    Shot("tools-3-typo");
    TapKey(SDLK_BACKSPACE);
    TapKey(SDLK_RETURN);
    RunFrames(2);
    ASSERT_NE(One<BrWeapon>(), nullptr) << Editor()->GetModeName().ToUTF8();
    Place(220.0f, -120.0f, kPowerUpButton, "Burger");
    ASSERT_NE(One<BrPowerUp>(), nullptr) << Editor()->GetModeName().ToUTF8();
    EXPECT_TRUE(InState("idle"));
    Shot("tools-4-built");

    // Saved, then read again from its file.
    CtrlKey(SDLK_s);
    std::string const saved = testfiles::ReadText(m_Scene);
    for (char const* element : {"<UnjumpableZone>", "<FreeFallZone>", "<Obstacle>", "<Enemy>", "<Trigger>",
                                "<Weapon>", "<PowerUp>"})
        EXPECT_NE(saved.find(element), std::string::npos) << element;
    std::string const catalogue = testfiles::ReadText(DataDir() + "/Obstacles.xml");
    EXPECT_NE(catalogue.find("<XPos>"), std::string::npos);
    CtrlTyped(SDLK_l, "ToolsScene");
    ASSERT_TRUE(RunUntil([this] { return InState("idle"); }, 60)) << Editor()->GetModeName().ToUTF8();
    RunFrames(5);
    ASSERT_NE(One<BrUnjumpableZone>(), nullptr);
    ASSERT_NE(One<BrFreeFallZone>(), nullptr);
    ASSERT_NE(One<BrObstacle>(), nullptr);
    EXPECT_EQ(One<BrObstacle>()->GetPerspectiveCollisionZone()->GetPointCount(), 4u)
        << "the catalogue's new polygon";
    ASSERT_NE(One<BrRiotCop>(), nullptr);
    ASSERT_NE(One<BrWeapon>(), nullptr);
    ASSERT_NE(One<BrPowerUp>(), nullptr);
    // The opening's script is built; a trigger the game does not build would be kept as its element.
    auto triggers = static_cast<unsigned int>(WorldObjects<BrTrigger>().size());
    for (BrSceneKeptElement* kept : WorldObjects<BrSceneKeptElement>())
        triggers += kept->GetElement()->GetName() == "Trigger" ? 1 : 0;
    EXPECT_EQ(triggers, 1u);
    EXPECT_NEAR(One<BrRiotCop>()->GetPosition().GetX(), -250.0f, 4.0f);
    Shot("tools-5-reloaded");

    // Played: the editor lets the level go; the enemy comes to life.
    Editor()->SetActivated(false);
    RunFrames(90);
    BrRiotCop* cop = One<BrRiotCop>();
    ASSERT_NE(cop, nullptr);
    EXPECT_TRUE(cop->GetEnabled());
    EXPECT_TRUE(cop->GetRender());
    Shot("tools-6-played");
}
