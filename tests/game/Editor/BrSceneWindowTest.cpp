#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrGameAsset.h"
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
    RunFrames(60); // the black screen fades away
    BrScene* scene = m_App->GetScene();
    ASSERT_TRUE(scene->GetIsLoaded());
    EXPECT_EQ(scene->GetName(), "L1S1");
    unsigned int decorations = 0;
    for (unsigned int i = 0; i < m_App->GetWorldRoot()->GetChildCount(); ++i)
        decorations += scene->IsDecoration(m_App->GetWorldRoot()->GetChild(i)) ? 1 : 0;
    EXPECT_GE(decorations, 10u);

    int const width = 1920;
    int const height = 1080;
    std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
    // Draw one more frame and read it back before it is shown.
    NoxClock::Advance(1.0 / 60.0);
    m_App->Update(1.0f / 60.0f);
    m_App->GetRenderer()->PreRender();
    m_App->RenderWorld();
    m_App->RenderHUD();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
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
