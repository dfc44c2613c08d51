#include "BrApplication.h"
#include "TestGameWindowFixture.h"

#include "BrCollisionZone.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrScriptTrigger0302Lustre.h"
#include "NoxClock.h"
#include "NoxRenderer.h"
#include "TestTGA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
// The scenes of levels 2 and 3 loaded by name in the running game, after a story start with one hero.
class BrLevelsTwoThreeSceneWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    // The next frame as drawn, read back before it is shown; written as a TGA into NOX_SCENE_SHOT_DIR.
    std::vector<unsigned char> Shoot(std::string const& name)
    {
        std::vector<unsigned char> const frame = DrawNextFrame();
        if (char const* folder = std::getenv("NOX_SCENE_SHOT_DIR"))
            testfiles::WriteTGA(std::string(folder) + "/" + name + ".tga", WIDTH, HEIGHT, 32, frame);
        return frame;
    }

    static std::array<int, 3> Pixel(std::vector<unsigned char> const& frame, int x, int y)
    {
        size_t const at = (static_cast<size_t>(y) * WIDTH + x) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }
};
} // namespace

// Each scene loads with its heroes and shows a picture of its own: lit, varied from top to bottom, and
// unlike every other scene of the two levels.
TEST_F(BrLevelsTwoThreeSceneWindowTest, EverySceneLoadsWithItsHeroesAndShowsAPlaceOfItsOwn)
{
    StartLevelThroughMenus();
    RunFrames(60, 1.0 / 60.0, false);
    std::vector<std::array<long, 3>> means;
    for (char const* name : {"L2S1", "L2S2", "L2S3", "L2S4", "L3S1", "L3S2", "L3S3"})
    {
        SCOPED_TRACE(name);
        BrMainMenu* menu = m_App->GetMainMenu();
        menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, NoxUnicode(name), false, false), 1.0f);
        // Only the settled scene's frame is looked at: the loading and the fade go undrawn.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                       !m_App->GetIsLoading() && m_App->GetScene()->GetName() == name;
            },
            1200, 0.05, false));
        RunFrames(60, 1.0 / 60.0, false);
        ASSERT_GE(m_App->GetPlayerCount(), 1u);
        EXPECT_TRUE(m_App->GetPlayer(0)->GetRender());

        std::vector<unsigned char> const frame = Shoot(name);
        std::vector<std::array<int, 3>> column;
        std::array<long, 3> mean{0, 0, 0};
        for (int y = 40; y < HEIGHT; y += 80)
            for (int x = 100; x < WIDTH; x += 300)
            {
                std::array<int, 3> const p = Pixel(frame, x, y);
                column.push_back(p);
                for (int c = 0; c < 3; ++c)
                    mean[c] += p[c];
            }
        std::sort(column.begin(), column.end());
        EXPECT_GE(std::unique(column.begin(), column.end()) - column.begin(), 12);
        long const lit = mean[0] + mean[1] + mean[2];
        EXPECT_GT(lit, static_cast<long>(column.size()) * 120) << "a dark screen";
        for (int c = 0; c < 3; ++c)
            mean[c] /= static_cast<long>(column.size());
        for (std::array<long, 3> const& other : means)
        {
            long const distance =
                std::abs(other[0] - mean[0]) + std::abs(other[1] - mean[1]) + std::abs(other[2] - mean[2]);
            EXPECT_GT(distance, 12) << "looks like an earlier scene";
        }
        means.push_back(mean);
    }
}

// The TFox drinks where a chandelier lands, which the heroes must reach too: every chandelier of his hall
// lands inside the walkable band, and its own crank is the one nearest to it.
TEST_F(BrLevelsTwoThreeSceneWindowTest, TheTFoxHallsChandeliersLandInTheBandNextToTheirOwnCranks)
{
    StartLevelThroughMenus();
    // No frame is looked at from here on.
    RunFrames(60, 1.0 / 60.0, false);
    BrMainMenu* menu = m_App->GetMainMenu();
    menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, NoxUnicode("L3S3"), false, false), 1.0f);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                   !m_App->GetIsLoading() && m_App->GetScene()->GetName() == "L3S3";
        },
        1200, 0.05, false));
    BrScene const* scene = m_App->GetScene();
    std::vector<BrScriptTrigger0302Lustre const*> pieces;
    for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
        if (auto const* piece = dynamic_cast<BrScriptTrigger0302Lustre const*>(m_App->ObjectAt(i)))
            pieces.push_back(piece);
    ASSERT_GE(pieces.size(), 2u);
    for (BrScriptTrigger0302Lustre const* piece : pieces)
    {
        BrObstacle const* lustre = piece->GetLustre();
        ASSERT_NE(lustre, nullptr);
        SCOPED_TRACE(lustre->GetPosition().GetX());
        BrCollisionZone const* zone = lustre->GetPerspectiveCollisionZone();
        ASSERT_NE(zone, nullptr);
        // Hung above the floor, it lands on it: its footprint on the ground lies in the band.
        EXPECT_GT(lustre->GetGroundOffset(), 0.0f);
        EXPECT_GT(zone->GetCentroid().GetY(), scene->GetMinYPos());
        EXPECT_LT(zone->GetCentroid().GetY(), scene->GetMaxYPos());
        float const own = std::abs(piece->GetPosition().GetX() - lustre->GetPosition().GetX());
        for (BrScriptTrigger0302Lustre const* other : pieces)
        {
            if (other == piece)
                continue;
            EXPECT_LT(own, std::abs(other->GetPosition().GetX() - lustre->GetPosition().GetX()))
                << "another crank is nearer";
        }
    }
}
