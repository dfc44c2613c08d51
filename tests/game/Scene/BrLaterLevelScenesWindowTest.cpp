#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxGameAsset.h"

#include <gtest/gtest.h>

namespace
{
// The whole game on the test X server: into play through the menus, then the scenes of levels 4 to 7
// loaded in turn under the hero, as a level's loading screen does.
class BrLaterLevelScenesWindowTest : public TestGameWindowFixture
{
};
} // namespace

// Each scene opens on its own place: its pictures drawn behind the hero standing at the player start.
// SHOTS_DIR keeps a picture of each first screen.
TEST_F(BrLaterLevelScenesWindowTest, EachSceneOpensOnItsPlaceWithTheHero)
{
    StartLevelThroughMenus();
    struct Row
    {
        char const* name;
        unsigned int minDecorations; // the parallax layers and the ground band at least
    } const rows[] = {{"L4S1", 12}, {"L4S2", 20}, {"L4S3", 6}, {"L5S1", 12}, {"L5S2", 10},
                      {"L6S1", 12}, {"L6S2", 12}, {"L6S3", 6}, {"L7S1", 6}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.name);
        BrScene* scene = m_App->GetScene();
        scene->Load(NoxUnicode(row.name), false);
        RunFrames(30);
        ASSERT_TRUE(scene->GetIsLoaded());
        EXPECT_EQ(scene->GetName(), row.name);
        unsigned int decorations = 0;
        for (unsigned int i = 0; i < m_App->GetWorldRoot()->GetChildCount(); ++i)
        {
            NoxGameAsset* child = m_App->GetWorldRoot()->GetChild(i);
            decorations += scene->IsDecoration(child) && child->GetRender() ? 1 : 0;
        }
        EXPECT_GE(decorations, row.minDecorations);
        ASSERT_GT(m_App->GetPlayerCount(), 0u);
        NoxVector3D const hero = m_App->GetPlayer(0)->GetPosition();
        EXPECT_NEAR(hero.GetX(), scene->GetPlayerStart().GetX(), 1.0f);
        Shot(row.name);
    }
}
