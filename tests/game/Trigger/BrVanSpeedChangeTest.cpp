/*
 * Checks the script that speeds up the road under the van and raises the pitch of the roof's music
 * with it. A firing starts a ramp of three seconds, and each frame adds its share to the scroll
 * speed and pitch held by the test's application, where the tests read them. The script's custom
 * value sets the gain and has to be in place before the firing; step 1 marks the end of the ramp.
 */
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0202Speed.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using SpeedChange = BrScriptRecorder<BrScriptTrigger0202Speed>;
constexpr char const* kRoofMusic = "Niveau2_SousScene2.wav";

// Starts from a scroll speed of 1600 and a pitch of 1, the values that the expected results build
// on.
struct RoadUnderTheVan
{
    explicit RoadUnderTheVan(float customValue)
    {
        game.app.scrollSpeed = 1600.0f;
        game.app.pitches[kRoofMusic] = 1.0f;
        hero = game.AddHero("Razad");
        speed = game.AddScript<BrScriptTrigger0202Speed, BrScriptTrigger0202SpeedDesc>();
        speed->SetCustomValue(customValue);
    }

    float Pitch() { return game.app.pitches[kRoofMusic]; }

    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    SpeedChange* speed = nullptr;
};

TEST(BrVanSpeedChangeTest, TheRoadGainsAFifthOfTheValueEachSecondForThreeSecondsAndTheMusicRises)
{
    RoadUnderTheVan road(500.0f);
    road.speed->Triggered(road.hero);
    // A value of 500 adds 500 / 5 = 100 a second: 1700 after one second and 1900 after three. The
    // pitch gains 0.018 a second in the same time.
    road.game.Frames(road.speed, 8); // one second
    EXPECT_NEAR(road.game.app.scrollSpeed, 1700.0f, 0.01f);
    EXPECT_NEAR(road.Pitch(), 1.018f, 1e-5f);
    road.game.Frames(road.speed, 16);
    EXPECT_NEAR(road.game.app.scrollSpeed, 1900.0f, 0.01f);
    EXPECT_NEAR(road.Pitch(), 1.054f, 1e-5f);
    // After 24 frames the time is used up, but the step changes only in the frame after that,
    // which adds nothing more.
    EXPECT_EQ(road.speed->GetStep(), 0);
    road.game.Frame(road.speed);
    EXPECT_EQ(road.speed->GetStep(), 1);
    road.game.Frames(road.speed, 10);
    // The new speed and pitch stay.
    EXPECT_NEAR(road.game.app.scrollSpeed, 1900.0f, 0.01f);
    EXPECT_NEAR(road.Pitch(), 1.054f, 1e-5f);
}

TEST(BrVanSpeedChangeTest, EachFrameAddsInProportionToItsLengthAndALongLastFrameOvershoots)
{
    RoadUnderTheVan road(100.0f);
    road.speed->Triggered(road.hero);
    // A value of 100 adds 20 a second: 10 in the first half second and 40 in the next two seconds.
    // The last frame is counted in full although only 0.5 s remain, so the sum is 70 instead of 60
    // and the time left ends at -0.5.
    road.game.Frame(road.speed, 0.5f);
    EXPECT_NEAR(road.speed->GetAddedSpeed(), 10.0f, 1e-4f);
    road.game.Frame(road.speed, 2.0f);
    EXPECT_NEAR(road.speed->GetAddedSpeed(), 50.0f, 1e-4f);
    road.game.Frame(road.speed, 1.0f);
    EXPECT_NEAR(road.speed->GetTimeLeft(), -0.5f, 1e-5f);
    EXPECT_NEAR(road.game.app.scrollSpeed, 1670.0f, 0.01f);
    road.game.Frame(road.speed);
    EXPECT_EQ(road.speed->GetStep(), 1);
}

TEST(BrVanSpeedChangeTest, AValueOfZeroOrLessFinishesAtOnceWithoutAChange)
{
    // A negative value does not slow the road; like zero, it goes to step 1 in the first frame.
    for (float value : {0.0f, -200.0f})
    {
        RoadUnderTheVan road(value);
        road.speed->Triggered(road.hero);
        road.game.Frame(road.speed);
        EXPECT_EQ(road.speed->GetStep(), 1) << value;
        EXPECT_FLOAT_EQ(road.game.app.scrollSpeed, 1600.0f) << value;
        EXPECT_FLOAT_EQ(road.Pitch(), 1.0f) << value;
    }
}

// A wave fires it once per object: only the first firing starts a ramp; a Reset allows a new one on top.
TEST(BrVanSpeedChangeTest, LaterFiringsDoNotRestartTheRampButAResetDoes)
{
    RoadUnderTheVan road(100.0f);
    road.speed->Triggered(road.hero);
    // The repeats come halfway, after 1.5 s. Twelve more frames complete the ramp and the
    // thirteenth changes the step, so a restarted ramp would still be at step 0. The repeats are
    // counted all the same.
    road.game.Frames(road.speed, 12);
    road.speed->Triggered(road.hero);
    road.speed->Triggered(road.hero);
    EXPECT_EQ(road.speed->GetTriggeredCount(), 3u);
    road.game.Frames(road.speed, 13);
    EXPECT_EQ(road.speed->GetStep(), 1);
    EXPECT_NEAR(road.game.app.scrollSpeed, 1660.0f, 0.01f);
    // The reset does not take back the first 60 units, so the second ramp goes from 1660 to 1720.
    road.speed->Reset();
    road.speed->Triggered(road.hero);
    road.game.Frames(road.speed, 30);
    EXPECT_NEAR(road.game.app.scrollSpeed, 1720.0f, 0.01f);
}

// Without the roof music playing the road still speeds up.
TEST(BrVanSpeedChangeTest, TheRoadSpeedsUpWhetherOrNotTheMusicPlays)
{
    RoadUnderTheVan road(100.0f);
    // With no entry for the music there is no pitch to raise, and the road must still gain its
    // full 60.
    road.game.app.pitches.clear();
    road.speed->Triggered(road.hero);
    road.game.Frames(road.speed, 30);
    EXPECT_NEAR(road.game.app.scrollSpeed, 1660.0f, 0.01f);
}
} // namespace
