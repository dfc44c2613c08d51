/*
 * Plays the opening scene in the van through its script and checks the set-up, the timing of the
 * steps in story and time attack, the shaking and passing scenery, and what a reset or a second
 * touch does. The fixture lays out the van, scenery, agents and hero, then adds the script. A test
 * chooses the profile first, calls Triggered with the hero and advances by frames, reading
 * recorded events by frame number. Frames are an eighth of a second long, so 24 of them make three
 * seconds.
 */
#include "BrAgent.h"
#include "BrScriptTrigger0201Start.h"
#include "BrVanSceneTestSupport.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

namespace
{
using Intro = BrScriptRecorder<BrScriptTrigger0201Start>;

// The van's first scene: the van rear, two agents, a hero lying in the van and scenery in two segments.
class BrVanInteriorIntroTest : public ::testing::Test
{
protected:
    BrVanInteriorIntroTest()
    {
        // A fixed seed repeats the same random draws in each run, which keeps the shaking
        // reproducible.
        NoxRandom::Seed(17);
        van = AddSceneObject(game, BrScriptTrigger0201Start::VAN_REAR, NoxVector3D(0.0f, 0.0f, 0.0f), 0.0f);
        tunnels[0] = AddSceneObject(game, BrVanScenery::ANCHOR_TYPE, NoxVector3D(0.0f, 0.0f, 0.0f), SCENERY);
        tunnels[1] =
            AddSceneObject(game, BrVanScenery::ANCHOR_TYPE, NoxVector3D(1280.0f, 0.0f, 0.0f), SCENERY);
        lamp = AddSceneObject(game, "L2_RoadLamps", NoxVector3D(1500.0f, 0.0f, 0.0f), SCENERY);
        faraway = AddSceneObject(game, "L2_RoadLamps", NoxVector3D(12160.0f, 0.0f, 0.0f), SCENERY);
        agents[0] = game.AddEnemy<BrAgent>(NoxVector3D(-200.0f, -50.0f, 0.0f));
        agents[1] = game.AddEnemy<BrAgent>(NoxVector3D(200.0f, -50.0f, 0.0f));
        hero = game.AddHero("Razad", NoxVector3D(0.0f, -60.0f, 0.0f));
        game.GiveControls(hero);
        intro = game.AddScript<BrScriptTrigger0201Start, BrScriptTrigger0201StartDesc>();
    }

    // Looks through every object of the app by type name, so bars left over from an earlier set-up
    // are counted as well.
    int CountBars() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += game.app.ObjectAt(i)->GetType() == "BlacknessScreen" ? 1 : 0;
        return n;
    }

    // The pointers below refer to objects created through this game, and the fixture deletes none
    // of them itself.
    BrScriptTestGame game;
    BrGameAsset* van = nullptr;
    BrGameAsset* tunnels[2] = {};
    BrGameAsset* lamp = nullptr;
    BrGameAsset* faraway = nullptr;
    BrAgent* agents[2] = {};
    BrPlayer* hero = nullptr;
    Intro* intro = nullptr;
};

TEST_F(BrVanInteriorIntroTest, TheSetUpLaysTheHeroesDownFreezesTheAgentsAndRecordsTheScenery)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    EXPECT_FALSE(hero->GetEnableControls());
    EXPECT_TRUE(hero->GetIsScriptPuppet());
    EXPECT_EQ(intro->GetAgent(0), agents[0]);
    EXPECT_EQ(intro->GetAgent(1), agents[1]);
    EXPECT_FALSE(agents[0]->GetIsAIActive());
    EXPECT_FALSE(agents[1]->GetIsAIActive());
    // The tunnel at 0 falls in the first segment; the tunnel at 1280 and the lamp at 1500 share
    // the second. The lamp at 12160 gets no record.
    EXPECT_EQ(intro->GetScenery().CountRecords(0), 1u);
    EXPECT_EQ(intro->GetScenery().CountRecords(1), 2u);
    EXPECT_TRUE(tunnels[0]->GetIsScriptPuppet());
    EXPECT_FALSE(faraway->GetIsScriptPuppet()) << "beyond the last segment";
    EXPECT_FALSE(van->GetIsScriptPuppet());
    EXPECT_EQ(CountBars(), 2);
}

TEST_F(BrVanInteriorIntroTest, TheStoryRunsItsStepsInTheirFramesAndTheFightStarts)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    // Frame 34 is eight frames, one second, after the fade-in of frame 26, and the card is up by
    // then.
    game.Frames(intro, 34);
    // Three seconds of black, the music with the fade-in, the card when the fade has ended.
    EXPECT_EQ(game.FrameOf("sound Niveau2_SousScene1.wav"), 26) << game.Timeline();
    EXPECT_EQ(game.FrameOf("fade in"), 26);
    EXPECT_TRUE(intro->GetTitle().IsCreated());
    game.Frames(intro, 24);
    EXPECT_TRUE(intro->GetTitle().IsCreated()) << "three seconds of card";
    game.Frame(intro);
    EXPECT_FALSE(intro->GetTitle().IsCreated());
    // The eight lines, a frame each without a dialog box, then the fight.
    game.Frames(intro, 8);
    // The frames add up: 34 to the card, 24 while it stays, 1 to remove it and 8 for the lines
    // make 67.
    EXPECT_EQ(game.FrameOf("controls on 0"), 67) << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Gen_Fight.wav"), 67);
    EXPECT_FALSE(hero->GetIsScriptPuppet());
    EXPECT_TRUE(agents[0]->GetIsAIActive());
    EXPECT_TRUE(agents[1]->GetIsAIActive());
    // -1 means that the event was not recorded: the scene goes over into the fight without a
    // fade-out or a scene change.
    EXPECT_EQ(game.FrameOf("fade out"), -1);
    EXPECT_EQ(game.FrameOf("next scene"), -1);
}

TEST_F(BrVanInteriorIntroTest, TimeAttackStartsTheClockAndTheFightAfterAShortCard)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
    intro->Triggered(hero);
    // The card shows from frame 34 as in the story but lasts 8 frames instead of 24. It is gone at
    // frame 43, and with no lines to play the fight starts at 44.
    game.Frames(intro, 42);
    EXPECT_TRUE(intro->GetTitle().IsCreated());
    EXPECT_FALSE(profile->GetTimer()->IsRunning());
    game.Frame(intro);
    EXPECT_FALSE(intro->GetTitle().IsCreated()) << "one second of card";
    EXPECT_TRUE(profile->GetTimer()->IsRunning());
    game.Frame(intro);
    EXPECT_EQ(game.FrameOf("controls on 0"), 44) << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Gen_Fight.wav"), 44);
    EXPECT_TRUE(agents[1]->GetIsAIActive());
}

// Puppets behind the van pass by, puppets at depth 0 (the heroes) and the rest shake with the van.
TEST_F(BrVanInteriorIntroTest, TheVanShakesItsContentAndTheSceneryPasses)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    // Compares movement within one frame, not positions, since the size of the shake is not known
    // beforehand. At 187.5 units a frame the second tunnel travels from 1280 to -595 in these ten
    // frames.
    for (int frame = 0; frame < 10; ++frame)
    {
        float const vanY = van->GetPosition().GetY();
        float const heroY = hero->GetPosition().GetY();
        float const heroX = hero->GetPosition().GetX();
        float const agentY = agents[0]->GetPosition().GetY();
        NoxVector3D const tunnel = tunnels[1]->GetPosition();
        game.Frame(intro);
        float const shake = van->GetPosition().GetY() - vanY;
        // Allows a small tolerance because the same shift is added to different heights, which
        // rounds differently in floating point.
        EXPECT_NEAR(hero->GetPosition().GetY() - heroY, shake, 1e-4f) << frame;
        EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), heroX) << "a puppet at depth 0 does not pass";
        EXPECT_NEAR(agents[0]->GetPosition().GetY() - agentY, shake, 1e-4f);
        EXPECT_FLOAT_EQ(tunnels[1]->GetPosition().GetX(), tunnel.GetX() - 1500.0f * BrScriptTestGame::STEP);
        EXPECT_FLOAT_EQ(tunnels[1]->GetPosition().GetY(), tunnel.GetY()) << "scenery does not shake";
        EXPECT_LE(std::fabs(van->GetPosition().GetY()), 10.0f);
    }
}

TEST_F(BrVanInteriorIntroTest, AVanOutOfItsBandHoldsEverythingStill)
{
    game.UseProfile(GAME_MODE_STORY);
    // The running van stays within 10 of height 0, so 50 lies outside that band. It is moved
    // before the first touch, so that no frame runs with the van in its band.
    van->SetPosition(NoxVector3D(0.0f, 50.0f, 0.0f));
    intro->Triggered(hero);
    game.Frames(intro, 5);
    EXPECT_FLOAT_EQ(van->GetPosition().GetY(), 50.0f);
    EXPECT_FLOAT_EQ(tunnels[1]->GetPosition().GetX(), 1280.0f);
    EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), -60.0f);
}

TEST_F(BrVanInteriorIntroTest, AResetNeverDuplicatesTheBarsOrTheRecords)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    game.Frames(intro, 5);
    // A reset lets the next touch run the set-up again, which would leave four bars and six
    // records if the first ones were kept.
    intro->Reset();
    intro->Triggered(hero);
    EXPECT_EQ(CountBars(), 2);
    unsigned int records = 0;
    // Sums over all segments because five frames have moved the scenery by 937.5 units, so single
    // segments may no longer hold the counts they started with.
    for (int segment = 0; segment < BrVanScenery::SEGMENT_COUNT; ++segment)
        records += intro->GetScenery().CountRecords(segment);
    EXPECT_EQ(records, 3u) << "recorded afresh where the scenery has passed to";
}

TEST_F(BrVanInteriorIntroTest, ALaterTouchChangesNothing)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    game.Frames(intro, 30);
    // Turns on what the set-up turns off. At frame 30 the story has not yet handed the controls
    // back, so if they stay on, the second touch did not repeat the set-up.
    hero->SetEnableControls(true);
    intro->Triggered(hero);
    EXPECT_TRUE(hero->GetEnableControls()) << "the set-up runs on the first touch only";
    EXPECT_EQ(CountBars(), 2);
}
} // namespace
