/*
 * Plays the closing scene script frame by frame in a test game and checks the log it leaves, event
 * by event and frame by frame. The fixture puts a hero, a Doze, an FRedore, a standing enemy and
 * one without lives into the world, then adds the script, so the actors are there when Triggered
 * sets the scene up. Frame and Frames move the script on, and FrameOf reads back when something
 * was noted. The recorder's playing list holds the scene at its jingle, so a test has to empty
 * that list to reach the end.
 */
#include "BrAchievementBool.h"
#include "BrDoze.h"
#include "BrDozeDesc.h"
#include "BrFRedore.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0701Start.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

namespace
{
using Final = BrScriptRecorder<BrScriptTrigger0701Start>;

class BrFinalSceneTest : public ::testing::Test
{
protected:
    // Characters.xml is written before the first character is created, and the script is added
    // last, once its actors stand in the world. The raw pointers are handles to objects made
    // through the game; the fixture deletes none of them.
    BrFinalSceneTest()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Doze", 1, 1, 2) +
                                 BrStateTestWorld::Entry("FRedore", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Grunt", 1, 1, 2) + "</Characters>");
        hero = game.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        // The hero starts with his controls, so that the scene taking them away shows in the log
        // as a change.
        game.GiveControls(hero);
        BrDozeDesc dozeDesc;
        dozeDesc.m_Mouse = false;
        dozeDesc.m_Type = "Doze";
        doze = game.app.GetGameAssetManager()->CreateGameAsset<BrDoze, BrDozeDesc>(&dozeDesc);
        game.app.AddWorldChild(doze);
        fredore = game.AddEnemy<BrFRedore>(NoxVector3D(300.0f, 0.0f, 0.0f), 20, "FRedore");
        left = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
        knockedOut = game.AddEnemy(NoxVector3D(-200.0f, 0.0f, 0.0f), 0);
        // With no lives left he is the counter-case of the walk-off: the scene must pass him by
        // while the two standing enemies get their orders.
        knockedOut->SetCurrentLifeCount(0);
        script = game.AddScript<BrScriptTrigger0701Start, BrScriptTrigger0701StartDesc>();
    }

    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    BrDoze* doze = nullptr;
    BrFRedore* fredore = nullptr;
    BrEnemy* left = nullptr;
    BrEnemy* knockedOut = nullptr;
    Final* script = nullptr;
};

TEST_F(BrFinalSceneTest, TheSceneRunsItsStepsInTheirFrames)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_STORY);
    // Switched on first, so that the check after Triggered proves the scene switched it off.
    fredore->SetIsAIActive(true);
    script->Triggered(hero);
    EXPECT_EQ(script->GetDoze(), doze);
    EXPECT_EQ(script->GetFRedore(), fredore);
    EXPECT_FALSE(fredore->GetIsAIActive());
    // Frame 0 means before the first Frame call: Triggered turns damage off at once.
    EXPECT_EQ(game.FrameOf("damage off"), 0);
    game.Frames(script, 40);
    EXPECT_EQ(game.FrameOf("controls off 0"), 1) << "noted with the first frame";
    EXPECT_EQ(game.FrameOf("fade in"), 25) << game.Timeline();
    // The five lines a frame each without a dialog box, the walk off, FRedore's line, then the jingle.
    EXPECT_EQ(game.FrameOf("sound Jingle_Final_Shoot.wav"), 40) << game.Timeline();
    // By frame 45 the jingle has been in the playing list for five frames, and the achievement
    // must still wait for it.
    game.Frames(script, 5);
    EXPECT_FALSE(
        dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_BRAWLER))->IsAccomplished())
        << "the jingle plays on";
    // Emptying the list lets the jingle end; the very next frame grants the achievement.
    script->playing.clear();
    game.Frame(script);
    EXPECT_TRUE(
        dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_BRAWLER))->IsAccomplished());
    // FrameOf gives -1 for an event that was not logged.
    EXPECT_EQ(game.FrameOf("damage on"), -1) << "damage stays off";
    EXPECT_EQ(game.FrameOf("controls on 0"), -1);
}

// The enemies still standing walk 550 units towards the middle's other side; the knocked-out stay.
TEST_F(BrFinalSceneTest, TheEnemiesStandingWalkOffBySideOfTheirX)
{
    game.UseProfile(GAME_MODE_STORY);
    // The counts are compared with a snapshot, not with zero, so the test holds whatever number of
    // behaviours an enemy starts with.
    unsigned int const before[3] = {left->GetSteeringBehaviors()->GetSteeringBehaviorCount(),
                                    fredore->GetSteeringBehaviors()->GetSteeringBehaviorCount(),
                                    knockedOut->GetSteeringBehaviors()->GetSteeringBehaviorCount()};
    script->Triggered(hero);
    // The walk is ordered in frame 38: after 37 frames the counts are still the old ones, and one
    // frame more adds a single behaviour to each of the two standing enemies.
    game.Frames(script, 37);
    EXPECT_EQ(left->GetSteeringBehaviors()->GetSteeringBehaviorCount(), before[0])
        << "not before the last line";
    game.Frame(script);
    EXPECT_EQ(left->GetSteeringBehaviors()->GetSteeringBehaviorCount(), before[0] + 1) << game.Timeline();
    EXPECT_EQ(fredore->GetSteeringBehaviors()->GetSteeringBehaviorCount(), before[1] + 1);
    EXPECT_EQ(knockedOut->GetSteeringBehaviors()->GetSteeringBehaviorCount(), before[2]);
}

TEST_F(BrFinalSceneTest, AWalkerThatNeverStopsDoesNotHoldTheSceneBack)
{
    game.UseProfile(GAME_MODE_STORY);
    script->Triggered(hero);
    game.Frames(script, 38);
    // Set right after frame 38 has ordered the walk. Nothing in the test brings the speed back to
    // zero, so only the time-out can end the wait.
    left->SetVelocity(NoxVector3D(300.0f, 0.0f, 0.0f));
    // Seconds become frames by dividing by the step, and the cast drops any fraction. An ordinary
    // run waits one frame for the walk and has its jingle at 39 + 1 = 40; a full wait moves it to
    // 39 + timeOut. The five extra frames run past that point, so a slightly late jingle would
    // still be logged.
    int const timeOut = static_cast<int>(BrScriptTrigger0701Start::WALK_TIME_OUT / BrScriptTestGame::STEP);
    game.Frames(script, timeOut + 5);
    EXPECT_EQ(game.FrameOf("sound Jingle_Final_Shoot.wav"), 39 + timeOut) << game.Timeline();
}

// The run's achievements by difficulty and continue; one earned before is never taken away.
TEST_F(BrFinalSceneTest, TheRunsAchievementsAreGrantedAndNeverTakenAway)
{
    // One run and its expected result: toughGuyBefore is set ahead of the run, the last three
    // flags are read after it. ACHIEVEMENT_BRAWLER has no flag because each row expects it.
    struct Row
    {
        BrDifficulty difficulty;
        bool usedContinue;
        bool toughGuyBefore;
        bool chief, supreme, toughGuy;
    };
    // Chief is expected on hard and extreme, supreme on extreme, and the last row keeps both
    // despite its continue. Tough guy is expected in the rows without a continue; in the last row
    // it is true just because it was held before.
    Row const rows[] = {
        {DIFFICULTY_EASY, false, false, false, false, true},
        {DIFFICULTY_NORMAL, true, false, false, false, false},
        {DIFFICULTY_HARD, false, false, true, false, true},
        {DIFFICULTY_EXTREME, false, false, true, true, true},
        {DIFFICULTY_EXTREME, true, true, true, true, true},
    };
    for (Row const& row : rows)
    {
        // A game for each row keeps frame counts and profile apart, and the fixture's own game
        // stays idle. No Doze, FRedore or enemy is added here, so the scene must also reach its
        // end without them.
        BrScriptTestGame local;
        BrPlayer* first = local.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        BrProfile* profile = local.UseProfile(GAME_MODE_STORY);
        profile->SetDifficulty(row.difficulty);
        profile->SetUseContinue(row.usedContinue);
        auto accomplished = [profile](BrAchievementType type)
        { return dynamic_cast<BrAchievementBool*>(profile->GetAchievement(type))->IsAccomplished(); };
        // All four are cleared first, so that one found true later comes from this run or from
        // toughGuyBefore just below.
        for (BrAchievementType type : {ACHIEVEMENT_BRAWLER, ACHIEVEMENT_BRAWLER_CHIEF,
                                       ACHIEVEMENT_BRAWLER_SUPREME, ACHIEVEMENT_TOUGH_GUY})
            dynamic_cast<BrAchievementBool*>(profile->GetAchievement(type))->SetAccomplished(false);
        if (row.toughGuyBefore)
            dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_TOUGH_GUY))
                ->SetAccomplished(true);
        auto* last = local.AddScript<BrScriptTrigger0701Start, BrScriptTrigger0701StartDesc>();
        last->Triggered(first);
        local.Frames(last, 40);
        last->playing.clear();
        local.Frames(last, 2);
        EXPECT_TRUE(accomplished(ACHIEVEMENT_BRAWLER)) << row.difficulty;
        EXPECT_EQ(accomplished(ACHIEVEMENT_BRAWLER_CHIEF), row.chief) << row.difficulty;
        EXPECT_EQ(accomplished(ACHIEVEMENT_BRAWLER_SUPREME), row.supreme) << row.difficulty;
        EXPECT_EQ(accomplished(ACHIEVEMENT_TOUGH_GUY), row.toughGuy)
            << row.difficulty << " " << row.usedContinue;
    }
}

TEST_F(BrFinalSceneTest, ALaterTouchChangesNothing)
{
    game.UseProfile(GAME_MODE_STORY);
    script->Triggered(hero);
    game.Frames(script, 10);
    // The first touch switched this AI off. Switching it on by hand leaves a trace: if the second
    // touch ran the set-up again, it would be off.
    fredore->SetIsAIActive(true);
    script->Triggered(hero);
    EXPECT_TRUE(fredore->GetIsAIActive());
}
} // namespace
