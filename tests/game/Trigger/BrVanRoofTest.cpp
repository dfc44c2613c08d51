/*
 * Fires the van roof's start script in a small test game and checks what it does to the scene: the
 * road's scroll, the sounds, the first wave, the scenery table and the shake. The fixture's
 * constructor builds the scene; a test then fires the script with the hero and steps frames, since
 * the delayed events and the shake come only with those frames. The game's timeline tells in which
 * frame an event came, while positions and the recording spawns show what happened to the objects.
 */
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrScriptTrigger0202Start.h"
#include "BrTriggerDesc.h"
#include "BrVanSceneTestSupport.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

namespace
{
using Roof = BrScriptRecorder<BrScriptTrigger0202Start>;

// A spawn trigger of the road's waves that notes who fired it.
class RecordingSpawn : public BrTrigger
{
public:
    // The base is not called, so a firing does nothing but add an entry; the list's size is the
    // number of firings.
    void Triggered(BrGameAsset* toucher) override { touchers.push_back(toucher); }
    std::vector<BrGameAsset*> touchers;
};

class BrVanRoofTest : public ::testing::Test
{
protected:
    BrVanRoofTest()
    {
        // The shake is scaled by random draws, so a fixed seed makes it the same in each run.
        NoxRandom::Seed(23);
        roof = AddSceneObject(game, BrScriptTrigger0202Start::ROOF, NoxVector3D(0.0f, -230.0f, 0.0f), 0.0f);
        // The anchors at 0 and 1280 fall into segments 0 and 1, one record each. A count of 2 in a
        // test therefore means that something was recorded twice or does not belong there.
        AddSceneObject(game, BrVanScenery::ANCHOR_TYPE, NoxVector3D(0.0f, 0.0f, 0.0f), SCENERY);
        AddSceneObject(game, BrVanScenery::ANCHOR_TYPE, NoxVector3D(1280.0f, 0.0f, 0.0f), SCENERY);
        // At x 300 this object lies within segment 0, but at depth 0 instead of the scenery's -3;
        // the count of one for that segment shows that it is left out.
        decor = AddSceneObject(game, "L22_P2_PancarteBas_01", NoxVector3D(300.0f, 100.0f, 0.0f), 0.0f);
        BrInvisibleObstacleDesc wallDesc;
        wallDesc.m_Mouse = false;
        wallDesc.m_Type = "InvisibleObstacle";
        wallDesc.m_Position = NoxVector3D(0.0f, -150.0f, 0.0f);
        wall = game.app.GetGameAssetManager()->CreateGameAsset<BrInvisibleObstacle, BrInvisibleObstacleDesc>(
            &wallDesc);
        game.app.AddWorldChild(wall);
        // The two spawns at 300 tie for the lowest x, and only the one added first may fire. The
        // farther one takes index 0, so that picking simply the first spawn would fail.
        spawns[0] = AddSpawn(500.0f);
        spawns[1] = AddSpawn(300.0f);
        spawns[2] = AddSpawn(300.0f);
        hero = game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        roof_ = game.AddScript<BrScriptTrigger0202Start, BrScriptTrigger0202StartDesc>();
    }

    RecordingSpawn* AddSpawn(float x)
    {
        BrTriggerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = BrScriptTrigger0202Start::SPAWN;
        desc.m_Position = NoxVector3D(x, 600.0f, 0.0f);
        auto* spawn = game.app.GetGameAssetManager()->CreateGameAsset<RecordingSpawn, BrTriggerDesc>(&desc);
        game.app.AddWorldChild(spawn);
        return spawn;
    }

    BrScriptTestGame game;
    BrGameAsset* roof = nullptr;
    BrGameAsset* decor = nullptr;
    BrInvisibleObstacle* wall = nullptr;
    RecordingSpawn* spawns[3] = {};
    BrPlayer* hero = nullptr;
    // The script under test; roof, without the underscore, is the scene object it shakes.
    Roof* roof_ = nullptr;
};

TEST_F(BrVanRoofTest, TheRoadScrollsTheMusicStartsAndTheLeftmostWaveComesWithTheControls)
{
    game.UseProfile(GAME_MODE_STORY);
    // Set to 1 first, so that the 0 found after the firing can only come from the script.
    hero->SetHScrollingSpeedCoef(1.0f);
    roof_->Triggered(hero);
    EXPECT_EQ(game.FrameOf("auto scroll 1600"), 0);
    EXPECT_FLOAT_EQ(hero->GetHScrollingSpeedCoef(), 0.0f) << "the hero stays with the van";
    EXPECT_TRUE(hero->GetRender());
    EXPECT_EQ(roof_->GetScenery().CountRecords(0), 1u);
    EXPECT_EQ(roof_->GetScenery().CountRecords(1), 1u);
    // At eight frames a second, frame 26 is 3.25 s after the firing and frame 34, when the
    // controls return, one second later.
    game.Frames(roof_, 34);
    EXPECT_EQ(game.FrameOf("fade in"), 26) << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Gen_FourgonExterieur.wav"), 26);
    EXPECT_EQ(game.FrameOf("sound Niveau2_SousScene2Intro.wav"), 27) << "the queue's next update";
    EXPECT_EQ(game.FrameOf("controls on 0"), 34);
    EXPECT_TRUE(spawns[0]->touchers.empty());
    ASSERT_EQ(spawns[1]->touchers.size(), 1u) << "the leftmost, the earlier of two at the same x";
    EXPECT_EQ(spawns[1]->touchers[0], hero);
    EXPECT_TRUE(spawns[2]->touchers.empty());
    // Removing the name from the playing sounds stands for the end of the opening piece, which the
    // script notices in its next frame.
    roof_->playing.erase("Niveau2_SousScene2Intro.wav");
    game.Frame(roof_);
    EXPECT_EQ(game.FrameOf("sound Niveau2_SousScene2.wav"), 35) << "the music follows its opening";
    // More frames must not fire the wave again.
    game.Frames(roof_, 50);
    EXPECT_EQ(spawns[1]->touchers.size(), 1u);
}

TEST_F(BrVanRoofTest, APlayerBehindTheVanIsNeverScenery)
{
    // The hero stands at x 0, in segment 0, so recording him by his depth alone would make the
    // count 2.
    hero->SetDepth(SCENERY);
    roof_->Triggered(hero);
    EXPECT_EQ(roof_->GetScenery().CountRecords(0), 1u);
}

// The roof shakes those who stand on it and the walls that bound it; nothing else moves with it.
TEST_F(BrVanRoofTest, TheRoofShakesItsCharactersAndWallsInItsBand)
{
    game.UseProfile(GAME_MODE_STORY);
    roof_->Triggered(hero);
    float moved = 0.0f;
    for (int frame = 0; frame < 12; ++frame)
    {
        // Heights are read before the frame because the steps are compared, not the positions:
        // hero and wall stand at other heights than the roof but must move by the same amount.
        float const roofY = roof->GetPosition().GetY();
        float const heroY = hero->GetPosition().GetY();
        float const wallY = wall->GetPosition().GetY();
        game.Frame(roof_);
        float const shake = roof->GetPosition().GetY() - roofY;
        // Sums the sizes of the steps, since a roof that never moved would pass all the
        // comparisons in the loop.
        moved += std::fabs(shake);
        EXPECT_NEAR(hero->GetPosition().GetY() - heroY, shake, 1e-4f) << frame;
        EXPECT_NEAR(wall->GetPosition().GetY() - wallY, shake, 1e-4f) << frame;
        EXPECT_FLOAT_EQ(decor->GetPosition().GetY(), 100.0f);
        EXPECT_GE(roof->GetPosition().GetY(), BrScriptTrigger0202Start::ROOF_MIN_Y);
        EXPECT_LE(roof->GetPosition().GetY(), BrScriptTrigger0202Start::ROOF_MAX_Y);
    }
    EXPECT_GT(moved, 0.0f);
    // From -100, outside the roof's band, no step is taken, so the hero and the scene's lower
    // limit must stay as well.
    roof->SetPosition(NoxVector3D(0.0f, -100.0f, 0.0f));
    float const heroY = hero->GetPosition().GetY();
    float const minY = game.app.GetScene()->GetMinYPos();
    game.Frames(roof_, 5);
    EXPECT_FLOAT_EQ(roof->GetPosition().GetY(), -100.0f) << "out of its band it stays";
    EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), heroY);
    EXPECT_FLOAT_EQ(game.app.GetScene()->GetMinYPos(), minY);
}

// The script starts three times here, twice in a row and once after a reset, and each anchor must
// still be counted once.
TEST_F(BrVanRoofTest, AResetAndALaterTouchNeitherDuplicateTheRecords)
{
    roof_->Triggered(hero);
    roof_->Triggered(hero);
    game.Frames(roof_, 3);
    roof_->Reset();
    roof_->Triggered(hero);
    EXPECT_EQ(roof_->GetScenery().CountRecords(0), 1u);
    EXPECT_EQ(roof_->GetScenery().CountRecords(1), 1u);
}
} // namespace
