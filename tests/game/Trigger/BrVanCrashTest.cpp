#include "BrScriptTestGame.h"
#include "BrScriptTrigger0202End.h"

#include <gtest/gtest.h>

namespace
{
using Crash = BrScriptRecorder<BrScriptTrigger0202End>;

class BrVanCrashTest : public ::testing::Test
{
protected:
    BrVanCrashTest()
    {
        hero = game.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        game.GiveControls(hero);
        crash = game.AddScript<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>();
    }

    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    Crash* crash = nullptr;
};

// The line's eight seconds (cut short by confirm after 0.2 s), the fade-out, six seconds of black, the next
// scene; time attack skips the line and stops the clock as the fade begins.
TEST_F(BrVanCrashTest, EachModeRunsItsStepsInTheirFrames)
{
    struct Row
    {
        char const* what;
        BrGameMode mode;
        bool confirm;
        int fadeOut; // frames
        int nextScene;
    };
    Row const rows[] = {
        {"story", GAME_MODE_STORY, false, 66, 123},
        {"story, confirm held", GAME_MODE_STORY, true, 4, 61},
        {"time attack", GAME_MODE_TIME_ATTACK, false, 2, 59},
    };
    for (Row const& row : rows)
    {
        BrScriptTestGame local;
        BrPlayer* first = local.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        local.GiveControls(first);
        BrPlayer* second = local.AddHero("Dozi", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        local.GiveControls(second);
        BrProfile* profile = local.UseProfile(row.mode);
        profile->GetTimer()->Start();
        first->SetControlMapValue(ACTION_USE, row.confirm ? 1.0f : 0.0f);
        auto* script = local.AddScript<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>();
        script->Triggered(first);
        local.Frames(script, 130);
        EXPECT_EQ(local.FrameOf("fade out"), row.fadeOut) << row.what << "\n" << local.Timeline();
        EXPECT_EQ(local.FrameOf("controls off 0"), row.fadeOut) << row.what;
        EXPECT_EQ(local.FrameOf("controls off 1"), row.fadeOut) << row.what;
        EXPECT_EQ(local.FrameOf("silence"), row.fadeOut + 8) << row.what;
        EXPECT_EQ(local.FrameOf("sound Niveau2_FourgonCrash.wav"), row.fadeOut + 8) << row.what;
        EXPECT_EQ(local.FrameOf("scroll speed 0"), row.nextScene) << row.what;
        EXPECT_EQ(local.FrameOf("next scene"), row.nextScene) << row.what;
        EXPECT_EQ(local.Count("next scene"), 1) << row.what;
        EXPECT_EQ(profile->GetTimer()->IsRunning(), row.mode != GAME_MODE_TIME_ATTACK) << row.what;
    }
}

// The road speeds up by 500 units a second through the line and the fade-out, then stops with the crash.
TEST_F(BrVanCrashTest, TheRoadSpeedsUpUntilTheScreenIsBlack)
{
    game.UseProfile(GAME_MODE_STORY);
    game.app.scrollSpeed = 1600.0f;
    crash->Triggered(hero);
    game.Frames(crash, 74);
    // 65 frames of the line's step (the last ends it) and 7 of the fade.
    EXPECT_FLOAT_EQ(game.app.scrollSpeed, 1600.0f + 500.0f * 0.125f * (65 + 7));
    game.Frames(crash, 60);
    EXPECT_FLOAT_EQ(game.app.scrollSpeed, 0.0f);
}

// The van's sound once swelled by a step a frame, without end: its rise is now per second, up to full gain.
TEST_F(BrVanCrashTest, TheVanSoundSwellsPerSecondUpToFullGain)
{
    struct Row
    {
        float dt;   // seconds a frame
        int frames; // one second of them
    };
    Row const rows[] = {{0.125f, 8}, {0.01f, 100}, {0.001f, 1000}};
    for (Row const& row : rows)
    {
        BrScriptTestGame local;
        BrPlayer* first = local.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        local.UseProfile(GAME_MODE_STORY);
        local.app.gains[BrScriptTrigger0202End::VAN_SOUND] = 0.2f;
        auto* script = local.AddScript<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>();
        script->Triggered(first);
        local.Frame(script, row.dt); // the line
        local.Frames(script, row.frames, row.dt);
        EXPECT_NEAR(local.app.gains[BrScriptTrigger0202End::VAN_SOUND],
                    0.2f + BrScriptTrigger0202End::GAIN_RISE, 0.01f)
            << row.dt;
        local.Frames(script, 8 * row.frames, row.dt);
        EXPECT_FLOAT_EQ(local.app.gains[BrScriptTrigger0202End::VAN_SOUND], 1.0f) << row.dt;
    }
}

TEST_F(BrVanCrashTest, ALaterTouchDoesNotStartItAgain)
{
    game.UseProfile(GAME_MODE_STORY);
    crash->Triggered(hero);
    game.Frames(crash, 130);
    crash->Triggered(hero);
    game.Frames(crash, 130);
    EXPECT_EQ(game.Count("next scene"), 1);
}
} // namespace
