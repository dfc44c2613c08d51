/*
 * Fires the opening scripts of five scenes in the headless game and checks the frame in which
 * their effects come. Four of them share one table of expected frames; the fifth, with the Schuld,
 * has its own fixture because its course also depends on where he stands and on the game mode. A
 * test places its actors, fires the script by hand and then runs frames. Fades, sounds and changes
 * of controls are read back from the game's noted events, while the clock and the AI are asked
 * directly.
 */
#include "BrSchuld.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0203Start.h"
#include "BrScriptTrigger0204Start.h"
#include "BrScriptTrigger0302Start.h"
#include "BrScriptTrigger0402Start.h"
#include "BrScriptTrigger0502Start.h"

#include <gtest/gtest.h>

namespace
{
// Frames of 0.125 s from the firing: the 3-second hold ends after frame 24 and a fade lasts 8 frames.
struct StartRow
{
    char const* name;
    BrScriptTestGame::Maker<> make;
    char const* music;
    int fadeIn;
    int clock;    // the frame the time-attack clock is running from
    int controls; // the frame both heroes get their controls
    // The frame the music is asked for. It is kept apart from the controls because 0502Start plays
    // it with the fade in frame 25, the other three in frame 34.
    int music_;
};

TEST(BrSceneStartScriptTest, EachOpeningFadesStartsTheClockGivesControlsAndMusicInItsOwnFrames)
{
    StartRow const rows[] = {
        {"0302Start", BrScriptTestGame::MakerOf<BrScriptTrigger0302Start, BrScriptTrigger0302StartDesc>(), "Niveau3_SousScene2.wav", 25,
         25, 34, 34},
        {"0402Start", BrScriptTestGame::MakerOf<BrScriptTrigger0402Start, BrScriptTrigger0402StartDesc>(), "Niveau4_SousScene2.wav", 25,
         25, 34, 34},
        {"0203Start", BrScriptTestGame::MakerOf<BrScriptTrigger0203Start, BrScriptTrigger0203StartDesc>(), "Niveau2_SousScene3.wav", 26,
         26, 34, 34},
        {"0502Start", BrScriptTestGame::MakerOf<BrScriptTrigger0502Start, BrScriptTrigger0502StartDesc>(), "Niveau5_SousScene2.wav", 25,
         25, 34, 25},
    };
    for (StartRow const& row : rows)
    {
        BrScriptTestGame game;
        BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
        BrPlayer* first = game.AddHero("Razad");
        // The second hero never fires the script, yet must get his controls in the same frame as
        // the first.
        game.AddHero("Dozi");
        BrScriptTrigger* script = row.make(game);
        script->Triggered(first);
        int clockFrame = -1;
        for (int frame = 1; frame <= 40; ++frame)
        {
            game.Frame(script);
            // The clock leaves no event, so it is asked after each frame and the first running
            // frame is kept. UseProfile stopped it, so only the script can have started it.
            if (clockFrame < 0 && profile->GetTimer()->IsRunning())
                clockFrame = frame;
        }
        EXPECT_EQ(game.FrameOf("fade in"), row.fadeIn) << row.name << "\n" << game.Timeline();
        EXPECT_EQ(clockFrame, row.clock) << row.name;
        EXPECT_EQ(game.FrameOf("controls on 0"), row.controls) << row.name;
        EXPECT_EQ(game.FrameOf("controls on 1"), row.controls) << row.name;
        EXPECT_EQ(game.FrameOf(std::string("sound ") + row.music), row.music_) << row.name;
        // The four are the fade, the music and one "controls on" for each hero.
        EXPECT_EQ(game.app.events.size(), 4u) << row.name << ": nothing more\n" << game.Timeline();
    }
}

TEST(BrSceneStartScriptTest, StoryGamesLeaveTheClockAlone)
{
    BrScriptTestGame game;
    BrProfile* profile = game.UseProfile(GAME_MODE_STORY);
    BrScriptTrigger* script = game.AddScript<BrScriptTrigger0302Start, BrScriptTrigger0302StartDesc>();
    script->Triggered(game.AddHero("Razad"));
    for (int frame = 0; frame < 40; ++frame)
    {
        // Asked in each frame, since a clock started and stopped again would not show at the end.
        game.Frame(script);
        EXPECT_FALSE(profile->GetTimer()->IsRunning());
    }
}

TEST(BrSceneStartScriptTest, AnEnemyTouchingTheZoneStartsNothing)
{
    BrScriptTestGame game;
    // Far from the script at 0, so that no hero in the zone fires it during the 60 frames.
    game.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
    BrScriptTrigger* script = game.AddScript<BrScriptTrigger0402Start, BrScriptTrigger0402StartDesc>();
    script->Triggered(game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f)));
    game.Frames(script, 60);
    EXPECT_TRUE(game.app.events.empty()) << game.Timeline();
}

// The Schuld's scene

class BrSchuldSceneTest : public ::testing::Test
{
protected:
    BrSchuldSceneTest()
    {
        hero = game.AddHero("Razad");
        script = game.AddScript<BrScriptTrigger0204Start, BrScriptTrigger0204StartDesc>();
    }

    BrSchuld* AddSchuld(float x) { return game.AddEnemy<BrSchuld>(NoxVector3D(x, 0.0f, 0.0f), 20, "Schuld"); }

    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    BrScriptRecorder<BrScriptTrigger0204Start>* script = nullptr;
};

TEST_F(BrSchuldSceneTest, TheHeroesWalkUntilTheSchuldIsInViewThenTheFightStartsAfterHisLines)
{
    game.UseProfile(GAME_MODE_STORY);
    BrSchuld* schuld = AddSchuld(3000.0f);
    // Switched on first, so that the check after the firing proves that the script switched it
    // off.
    schuld->SetIsAIActive(true);
    script->Triggered(hero);
    EXPECT_FALSE(schuld->GetIsAIActive());
    game.Frames(script, 40);
    EXPECT_EQ(game.FrameOf("fade in"), 25);
    EXPECT_EQ(game.FrameOf("sound Niveau2_SousScene4.wav"), 33);
    // The fade asked for in frame 25 has run its 8 frames in frame 33.
    EXPECT_EQ(game.FrameOf("controls on 0"), 33) << "the heroes walk to him";
    schuld->SetPosition(NoxVector3D(300.0f, 0.0f, 0.0f));
    game.Frame(script);
    EXPECT_EQ(game.FrameOf("controls off 0"), 41) << game.Timeline();
    EXPECT_FALSE(schuld->GetIsAIActive());
    // Without a dialog box on the HUD the three lines pass at once, a frame each.
    game.Frames(script, 4);
    EXPECT_EQ(game.Count("controls on 0"), 2) << game.Timeline();
    // The Schuld came into view in frame 41; four frames later the second "controls on" is the
    // last event.
    EXPECT_EQ(game.app.events.back().first, 45);
    EXPECT_TRUE(schuld->GetIsAIActive());
}

TEST_F(BrSchuldSceneTest, TimeAttackSkipsTheLinesAndStartsTheFightTheFrameAfterTheFade)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
    BrSchuld* schuld = AddSchuld(3000.0f);
    script->Triggered(hero);
    game.Frames(script, 34);
    EXPECT_TRUE(profile->GetTimer()->IsRunning());
    // One frame later than in a story game, and the Schuld still stands at 3000: nobody waits for
    // him to come into view.
    EXPECT_EQ(game.FrameOf("controls on 0"), 34) << game.Timeline();
    EXPECT_TRUE(schuld->GetIsAIActive());
    EXPECT_EQ(game.Count("controls off 0"), 0);
}

TEST_F(BrSchuldSceneTest, ASchuldWhoNeverComesIntoViewDoesNotHoldTheFightBack)
{
    game.UseProfile(GAME_MODE_STORY);
    BrSchuld* schuld = AddSchuld(3000.0f);
    script->Triggered(hero);
    // Holds a number of frames, not seconds: a time-out of 10 s would give 10 / 0.125 = 80.
    int const seconds = static_cast<int>(BrScriptTrigger0204Start::SCHULD_IN_VIEW_TIME_OUT / BrScriptTestGame::STEP);
    // The wait begins once the fade ends in frame 33; the 5 frames after the time-out leave room
    // for the lines and the start of the fight.
    game.Frames(script, 33 + seconds + 5);
    EXPECT_EQ(game.FrameOf("controls off 0"), 33 + seconds) << game.Timeline();
    EXPECT_TRUE(schuld->GetIsAIActive());
    EXPECT_TRUE(hero->GetEnableControls());
}

TEST_F(BrSchuldSceneTest, WithoutASchuldTheHeroesGetTheirControlsAfterTheFade)
{
    game.UseProfile(GAME_MODE_STORY);
    script->Triggered(hero);
    game.Frames(script, 40);
    EXPECT_EQ(game.FrameOf("controls on 0"), 34) << game.Timeline();
    EXPECT_EQ(game.Count("controls off 0"), 0);
}

TEST_F(BrSchuldSceneTest, TheHeroesWeaponsGoWithTheirWeaponObjects)
{
    BrGameAsset* weapon = game.AddCarriedWeapon();
    // Taken now, because the object must not be used after the clean-up.
    int const id = weapon->GetID();
    hero->SetWeaponID(id);
    script->Triggered(hero);
    // No frame has run yet: the firing itself takes the weapon from the hero.
    EXPECT_EQ(hero->GetWeaponID(), 0);
    game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(game.app.GetGameAssetManager()->GetGameAssetByID(id), nullptr);
}
} // namespace
