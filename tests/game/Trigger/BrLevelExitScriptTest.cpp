/*
 * Checks how four level-exit scripts leave a level, measured in frames on a test game whose
 * timeline notes each request. In a story game an exit fades out and asks for the next scene; in
 * time attack it stops the clock, shows a recap and then asks for the level selection. Two tests
 * run one table of expected frames down both roads. The fixture's tests set up a profile and two
 * heroes before they add and fire a script, then look at the recap's text, the heroes' state, the
 * confirm press and the fifth level's bonus.
 */
#include "BrAchievementInt.h"
#include "BrHelico.h"
#include "BrHud.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0203End.h"
#include "BrScriptTrigger0302End.h"
#include "BrScriptTrigger0401End.h"
#include "BrScriptTrigger0501End.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

namespace
{
// Frames of 0.125 s from the firing, every enemy down and the heroes (controls on) in the zone.
struct ExitRow
{
    // Printed on failure, and compared with "0501End" to choose the scroll expectation, so
    // renaming a row can change what is checked.
    char const* name;
    // Builds the row's script in a given game and hands it back as the common base type, so one
    // loop can drive four script classes.
    BrScriptTestGame::Maker<BrScriptTriggerLevelExit> make;
    // Story road.
    int controlsOff;
    int fadeOut;
    // In these rows the request comes 8 frames, 1 s, after the fade out.
    int nextScene;
    // Time-attack road.
    int recap;          // the frame the run is finished and the recap shown
    // 10 s are 80 frames and the request follows one frame later: 3 + 80 + 1 = 84, or 7 + 80 + 1 =
    // 88 for 0501End.
    int levelSelection; // after the recap's 10 s
};

// The story test also takes 0203End by its index 2, so the order of the rows matters. That row
// takes the controls away with the fade, in frame 3; the others do so with the scene request, in
// frame 11.
ExitRow const kExits[] = {
    {"0302End", BrScriptTestGame::MakerOf<BrScriptTrigger0302End, BrScriptTrigger0302EndDesc, BrScriptTriggerLevelExit>(), 11, 3, 11, 3, 84},
    {"0401End", BrScriptTestGame::MakerOf<BrScriptTrigger0401End, BrScriptTrigger0401EndDesc, BrScriptTriggerLevelExit>(), 11, 3, 11, 3, 84},
    {"0203End", BrScriptTestGame::MakerOf<BrScriptTrigger0203End, BrScriptTrigger0203EndDesc, BrScriptTriggerLevelExit>(), 3, 3, 11, 3, 84},
    {"0501End", BrScriptTestGame::MakerOf<BrScriptTrigger0501End, BrScriptTrigger0501EndDesc, BrScriptTriggerLevelExit>(), 11, 3, 11, 7, 88},
};

class BrLevelExitScriptTest : public ::testing::Test
{
protected:
    // Two heroes with their controls, standing in the zone at the origin.
    void AddHeroes()
    {
        // The order fixes the indexes the tests rely on: Razad is heroes[0], Dozi heroes[1].
        for (char const* type : {"Razad", "Dozi"})
        {
            BrPlayer* hero = game.AddHero(type);
            game.GiveControls(hero);
            heroes.push_back(hero);
        }
    }

    BrScriptTestGame game;
    std::vector<BrPlayer*> heroes;
};

TEST(BrLevelExitStoryTest, InAStoryGameEachExitEndsTheSceneInItsOwnFrames)
{
    for (ExitRow const& row : kExits)
    {
        // A new game for each row starts the frame count and the timeline afresh, so one exit's
        // notes cannot answer for another's.
        BrScriptTestGame game;
        BrProfile* profile = game.UseProfile(GAME_MODE_STORY);
        BrPlayer* hero = game.AddHero("Razad");
        game.GiveControls(hero);
        BrScriptTriggerLevelExit* script = row.make(game);
        script->Triggered(hero);
        // 100 frames reach past the latest frame in the table, 88, so a -1 below means the request
        // did not come late either.
        game.Frames(script, 100);
        EXPECT_EQ(game.FrameOf("controls off 0"), row.controlsOff) << row.name << "\n" << game.Timeline();
        EXPECT_EQ(game.FrameOf("fade out"), row.fadeOut) << row.name;
        EXPECT_EQ(game.FrameOf("next scene"), row.nextScene) << row.name;
        EXPECT_EQ(game.FrameOf("level selection"), -1) << row.name;
        EXPECT_FALSE(script->GetRecap().IsCreated()) << row.name;
        EXPECT_FALSE(profile->GetTimer()->IsRunning());
        EXPECT_EQ(hero->GetCurrentHitPoints(), 100) << row.name << ": nobody is healed";
    }
    // A separate run for what the table has no column for: frame 11 is also the row's next-scene
    // frame.
    BrScriptTestGame game;
    game.UseProfile(GAME_MODE_STORY);
    BrScriptTriggerLevelExit* script = kExits[2].make(game);
    script->Triggered(game.AddHero("Razad"));
    game.Frames(script, 20);
    EXPECT_EQ(game.FrameOf("scroll speed 0"), 11) << "0203End stops the scrolling with its request";
}

TEST(BrLevelExitTimeAttackTest, InTimeAttackEachExitShowsTheRecapThenTheLevelSelection)
{
    for (ExitRow const& row : kExits)
    {
        BrScriptTestGame game;
        BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
        // Started by hand, so that finding it stopped at the end is the exit's doing.
        profile->GetTimer()->Start();
        BrPlayer* hero = game.AddHero("Razad");
        game.GiveControls(hero);
        BrScriptTriggerLevelExit* script = row.make(game);
        script->Triggered(hero);
        int recap = -1;
        for (int frame = 1; frame <= 100; ++frame)
        {
            game.Frame(script);
            // Keeps the first frame that has a recap. The recap is read from the script itself, so
            // the frames are stepped one by one here.
            if (recap < 0 && script->GetRecap().IsCreated())
                recap = frame;
        }
        EXPECT_EQ(recap, row.recap) << row.name << "\n" << game.Timeline();
        EXPECT_FALSE(profile->GetTimer()->IsRunning()) << row.name;
        EXPECT_EQ(game.FrameOf("level selection"), row.levelSelection) << row.name;
        EXPECT_EQ(game.FrameOf("next scene"), -1) << row.name;
        EXPECT_EQ(game.FrameOf("fade out"), -1) << row.name;
        EXPECT_FALSE(hero->GetEnableControls()) << row.name;
        // The fifth level's exit is expected to leave no "scroll free" note at all; the others
        // free the scrolling in the frame their recap appears.
        bool const freesScroll = std::string(row.name) != "0501End";
        EXPECT_EQ(game.FrameOf("scroll free"), freesScroll ? row.recap : -1) << row.name;
    }
}

TEST_F(BrLevelExitScriptTest, TheRecapShowsTheLevelsTitleAndTheTimeLeftFromTheLanguageFile)
{
    // The title's %d is filled with the level's number, 3 for 0302End, and the second text is put
    // in front of what the clock label shows.
    testfiles::WriteText(game.app.data.File("En.xml"),
                         "<LocKit><Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>"
                         "<Entry><ID>LOC20020</ID><Text>Time left: </Text></Entry></LocKit>");
    BrLocKit kit(game.app.GetFileManager());
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    game.app.SetLocKit(&kit);
    game.app.GetHud()->Init();
    NoxLabel* clock = game.app.GetHud()->GetTimeLabel();
    // The HUD must be initialised before its label is fetched; the text is set by hand so that the
    // expected time is fixed.
    clock->SetText(NoxUnicode("01.23.45"));
    game.UseProfile(GAME_MODE_TIME_ATTACK);
    AddHeroes();
    auto* script = game.AddScript<BrScriptTrigger0302End, BrScriptTrigger0302EndDesc>();
    script->Triggered(heroes[0]);
    game.Frames(script, 3);
    ASSERT_TRUE(script->GetRecap().IsCreated());
    EXPECT_EQ(script->GetRecap().GetTitleLabel()->GetText().ToUTF8(), "Level 3 complete");
    EXPECT_EQ(script->GetRecap().GetDescLabel()->GetText().ToUTF8(), "Time left: 01.23.45");
    EXPECT_FALSE(clock->GetRender());
    // The kit is a local and dies before the fixture's game, so the application must let go of it
    // first.
    game.app.SetLocKit(nullptr);
}

TEST_F(BrLevelExitScriptTest, TheRunFreezesHealsAndDisarmsBothHeroesAndBooksTheLevel)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK, 2);
    auto* all = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_ALL_TIME_ATTACK));
    all->Reset();
    // Starting from 2 shows that the run adds exactly one level to what was there: 3 at the end.
    all->Add(2);
    AddHeroes();
    std::vector<int> weapons;
    for (BrPlayer* hero : heroes)
    {
        // Well below the initial hit points, so that the healing shows.
        hero->SetCurrentHitPoints(17);
        BrGameAsset* weapon = game.AddCarriedWeapon();
        hero->SetWeaponID(weapon->GetID());
        // The hero's own weapon ID is expected to be 0 afterwards, so the IDs are kept here to
        // look the weapons up.
        weapons.push_back(weapon->GetID());
    }
    auto* script = game.AddScript<BrScriptTrigger0302End, BrScriptTrigger0302EndDesc>();
    // The second hero fires the exit, yet both are expected to be frozen, healed and disarmed.
    script->Triggered(heroes[1]);
    game.Frames(script, 3);
    // The weapons are looked up after the manager's clean-up, when a deleted asset is no longer
    // found by its ID.
    game.app.GetGameAssetManager()->CleanUp();
    for (unsigned int i = 0; i < heroes.size(); ++i)
    {
        EXPECT_FALSE(heroes[i]->GetEnableControls());
        EXPECT_EQ(heroes[i]->GetCurrentHitPoints(), heroes[i]->GetInitialHitPoints());
        EXPECT_EQ(heroes[i]->GetWeaponID(), 0);
        EXPECT_EQ(game.app.GetGameAssetManager()->GetGameAssetByID(weapons[i]), nullptr);
    }
    EXPECT_EQ(all->GetCount(), 3);
}

TEST_F(BrLevelExitScriptTest, OnlyTheActiveHerosConfirmCutsTheRecapShortAfterItsFirstMoments)
{
    game.UseProfile(GAME_MODE_TIME_ATTACK);
    AddHeroes();
    // Held from before the firing through frame 20, well after the moment from which the active
    // hero's press would count.
    heroes[1]->SetControlMapValue(ACTION_USE, 1.0f);
    auto* script = game.AddScript<BrScriptTrigger0401End, BrScriptTrigger0401EndDesc>();
    script->Triggered(heroes[0]);
    game.Frames(script, 20);
    EXPECT_EQ(game.FrameOf("level selection"), -1) << "the passive hero's press";
    heroes[0]->SetControlMapValue(ACTION_USE, 1.0f);
    // Frame 21 takes the press and frame 22 asks for the level selection.
    game.Frames(script, 2);
    EXPECT_EQ(game.FrameOf("level selection"), 22) << game.Timeline();

    // A second game, where the press is already down when the recap opens.
    BrScriptTestGame early;
    early.UseProfile(GAME_MODE_TIME_ATTACK);
    BrPlayer* hero = early.AddHero("Razad");
    hero->SetControlMapValue(ACTION_USE, 1.0f);
    auto* other = early.AddScript<BrScriptTrigger0401End, BrScriptTrigger0401EndDesc>();
    other->Triggered(hero);
    early.Frames(other, 10);
    // The recap starts in frame 3 with 10 s; frame 4 leaves 9.875 (held), frame 5 leaves 9.75 (cut).
    EXPECT_EQ(early.FrameOf("level selection"), 6) << early.Timeline();
}

TEST_F(BrLevelExitScriptTest, TheFifthLevelsExitIgnoresAHelicopterAndTurnsLivesIntoScoreBeforeTheRecap)
{
    game.UseProfile(GAME_MODE_TIME_ATTACK);
    AddHeroes();
    // A living helicopter inside the zone: the exit must run as if the street were clear.
    game.AddEnemy<BrHelico>(NoxVector3D(0.0f, 0.0f, 0.0f), 50, "Grunt");
    int const scoreBefore = heroes[0]->GetScore();
    auto* script = game.AddScript<BrScriptTrigger0501End, BrScriptTrigger0501EndDesc>();
    script->Triggered(heroes[0]);
    game.Frames(script, 2);
    EXPECT_FALSE(heroes[0]->GetEnableControls()) << "the bonus pause freezes the active hero";
    EXPECT_TRUE(heroes[1]->GetEnableControls());
    // Frame 7 in all, the recap frame of the 0501End row.
    game.Frames(script, 5);
    EXPECT_EQ(game.FrameOf("silence"), 7) << game.Timeline();
    // The amount is left open; the test asks just that the score grows.
    EXPECT_GT(heroes[0]->GetScore(), scoreBefore);
    EXPECT_TRUE(script->GetRecap().IsCreated());
}
} // namespace
