#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrArena.h"
#include "BrGameAsset.h"
#include "BrHud.h"
#include "BrHudPlayer.h"
#include "BrScene.h"
#include "NoxClock.h"
#include "NoxGameAsset.h"
#include "NoxRenderer.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The whole game on the test X server, run from the data folder, asked for the first scene of the game.
class BrSceneWindowTest : public TestGameWindowFixture
{
};

using Rgb = std::array<int, 3>;

// The shown frame's pixel at (x, y), y counted up from the bottom edge.
Rgb ShownPixel(std::vector<unsigned char> const& frame, int width, int x, int y)
{
    size_t const at = (static_cast<size_t>(y) * width + x) * 4;
    return {frame[at], frame[at + 1], frame[at + 2]};
}

} // namespace

TEST_F(BrSceneWindowTest, TheFirstSceneLoadsFromTheDataAndShowsAStreet)
{
    StartLevelThroughMenus();
    RunFrames(60, 1.0 / 60.0, false); // the black screen fades away; the frame after it is looked at
    BrScene* scene = m_App->GetScene();
    ASSERT_TRUE(scene->GetIsLoaded());
    EXPECT_EQ(scene->GetName(), "L1S1");
    unsigned int decorations = 0;
    for (unsigned int i = 0; i < m_App->GetWorldRoot()->GetChildCount(); ++i)
        decorations += scene->IsDecoration(m_App->GetWorldRoot()->GetChild(i)) ? 1 : 0;
    EXPECT_GE(decorations, 10u);

    int const width = 1920;
    int const height = 1080;
    std::vector<unsigned char> const frame = DrawNextFrame();
    if (char const* shot = std::getenv("NOX_SCENE_SHOT"))
        testfiles::WriteTGA(shot, width, height, 32, frame);

    // The bottom of the view is the road (dark grey), above it the pavement (light grey); the top is sky or
    // building, never black.
    Rgb const road = ShownPixel(frame, width, 100, 90);
    EXPECT_LT(road[0], 110);
    EXPECT_GT(road[0], 30);
    EXPECT_NEAR(road[0], road[2], 30);
    // The middle of the top edge: the players' panels take the corners.
    Rgb const top = ShownPixel(frame, width, width / 2, height - 20);
    EXPECT_GT(top[0] + top[1] + top[2], 150);
    // Facades and street differ across the screen: a picture, not a flat colour.
    std::vector<Rgb> colours;
    for (int y = 60; y < height; y += 120)
        colours.push_back(ShownPixel(frame, width, width / 3, y));
    std::sort(colours.begin(), colours.end());
    EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), 4);
}

TEST_F(BrSceneWindowTest, EverySurvivalArenaLoadsWithItsWavesAndShowsAPlaceOfItsOwn)
{
    StartLevelThroughMenus();
    int const width = 1920;
    int const height = 1080;
    std::vector<std::vector<Rgb>> looks;
    for (char const* name : {"Survie-Arena1", "Survie-Arena2", "Survie-Arena3", "Survie-Arena4", "Survie-Arena5",
                             "Survie-Arena6", "Survie-ArenaUR"})
    {
        SCOPED_TRACE(name);
        m_App->ChangeScene(NoxUnicode(name));
        // Only the frame after these is looked at, and the screen for the picture Shot takes.
        RunFrames(60, 1.0 / 60.0, false);
        m_App->Draw();
        BrScene* scene = m_App->GetScene();
        ASSERT_TRUE(scene->GetIsLoaded());
        ASSERT_EQ(scene->GetName(), NoxUnicode(name));
        ASSERT_NE(scene->GetArena(), nullptr);
        EXPECT_GE(scene->GetArena()->GetWavesNumber(), 5);
        EXPECT_TRUE(m_App->GetHud()->GetHudPlayer(0)->GetRender()) << "the HUD shows in the arena";
        std::string const shot = std::string("arena-") + name;
        Shot(shot.c_str());

        std::vector<unsigned char> const frame = DrawNextFrame();
        // Down the middle of the screen: backdrop, two rows and the ground, a picture and not a flat colour.
        std::vector<Rgb> column;
        for (int y = 60; y < height; y += 60)
            column.push_back(ShownPixel(frame, width, width / 3, y));
        std::vector<Rgb> colours = column;
        std::sort(colours.begin(), colours.end());
        EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), 5);
        looks.push_back(column);
    }
    // Each arena is a place of its own: no two look alike down that column.
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_NE(looks[a], looks[b]) << "arenas " << a + 1 << " and " << b + 1;
}
