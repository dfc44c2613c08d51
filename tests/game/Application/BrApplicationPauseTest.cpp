/*
 * Tests how pausing the application reaches the callbacks, the world, the HUD, the fade and the
 * profile's clock. The fixture loads the profiles and enters one pause and one resume callback,
 * both with panel1 as data; these write into a global log that the tests compare entry by entry.
 * Update and RunFor then move time on, so that what stands still under SetPaused(true) can be told
 * from what goes on.
 */
#include "BrApplication.h"

#include "BrProfile.h"
#include "BrTestApplication.h"
#include "NoxTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The callbacks are plain functions, so their log is global; it outlives the fixture and SetUp
// empties it before each test.
std::vector<std::string> g_PauseCalls;

void OnPaused(void* owner, void* data)
{
    // A null owner would lengthen the entry and so fail the exact comparisons below.
    g_PauseCalls.push_back(std::string("pause ") + static_cast<char const*>(data) +
                           (owner != nullptr ? "" : " no owner"));
}

void OnResumed(void*, void* data)
{
    g_PauseCalls.push_back(std::string("resume ") + static_cast<char const*>(data));
}

class UpdateCounter : public NoxGameAsset
{
public:
    void Update(float dt) override
    {
        ++updates;
        NoxGameAsset::Update(dt);
    }
    int updates = 0;
};

char panel1[] = "1";

class BrApplicationPause : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PauseCalls.clear();
        app.LoadProfiles();
        app.AddPauseCallback(OnPaused, panel1);
        app.AddResumeCallback(OnResumed, panel1);
    }
    void TearDown() override
    {
        // ALL_DATA takes out the function's entries whatever their data, including those a test
        // added.
        app.RemovePauseCallback(OnPaused, CCallbacksList::ALL_DATA);
        app.RemoveResumeCallback(OnResumed, CCallbacksList::ALL_DATA);
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrApplicationPause, CallbacksRunOncePerChangeOfState)
{
    app.SetPaused(false);
    EXPECT_TRUE(g_PauseCalls.empty());
    app.SetPaused(true);
    app.SetPaused(true);
    EXPECT_TRUE(app.GetPaused());
    EXPECT_EQ(g_PauseCalls, (std::vector<std::string>{"pause 1"}));
    app.SetPaused(false);
    EXPECT_EQ(g_PauseCalls, (std::vector<std::string>{"pause 1", "resume 1"}));
}

TEST_F(BrApplicationPause, ListsHoldFourCallbacks)
{
    char a[] = "a", b[] = "b", c[] = "c", d[] = "d";
    EXPECT_TRUE(app.AddPauseCallback(OnPaused, a));
    EXPECT_TRUE(app.AddPauseCallback(OnPaused, b));
    EXPECT_TRUE(app.AddPauseCallback(OnPaused, c));
    // With panel1 from SetUp, a, b and c fill the four places, so d is refused.
    EXPECT_FALSE(app.AddPauseCallback(OnPaused, d));
    // A pair already entered is accepted even by the full list, but not stored twice: the log
    // below has one "pause a".
    EXPECT_TRUE(app.AddPauseCallback(OnPaused, a));
    EXPECT_TRUE(app.RemovePauseCallback(OnPaused, b));
    EXPECT_FALSE(app.RemovePauseCallback(OnPaused, d));
    app.TriggerPauseCallback();
    EXPECT_EQ(g_PauseCalls, (std::vector<std::string>{"pause 1", "pause a", "pause c"}));
    EXPECT_TRUE(app.RemovePauseCallback(OnPaused, CCallbacksList::ALL_DATA));
    g_PauseCalls.clear();
    app.OnPause();
    EXPECT_TRUE(g_PauseCalls.empty());
    app.AddPauseCallback(OnPaused, panel1);
}

TEST_F(BrApplicationPause, TheWorldStandsStillWhileTheHUDAndTheFadeRun)
{
    NoxGameAssetDesc desc;
    UpdateCounter* world = app.Create<UpdateCounter>(desc);
    UpdateCounter* hud = app.Create<UpdateCounter>(desc);
    app.AddWorldChild(world);
    app.GetHUDRoot()->AddChild(hud);
    app.SetPaused(true);
    // The alpha falls from 1 by 1 per second, so 0.1 s leaves 0.9.
    app.Fade(-1.0f);
    app.Update(0.1f);
    EXPECT_EQ(world->updates, 0);
    EXPECT_EQ(hud->updates, 1);
    EXPECT_NEAR(app.GetFadeAlpha(), 0.9f, 1e-6f);
    app.SetPaused(false);
    app.Update(0.1f);
    EXPECT_EQ(world->updates, 1);
}

TEST_F(BrApplicationPause, TheProfileClockStopsOnlyInTimedPhases)
{
    struct Case
    {
        BrGameMode mode;
        int level;
        bool brawling;
        bool stops;
    };
    Case const cases[] = {
        {GAME_MODE_STORY, 0, false, false},
        {GAME_MODE_TIME_ATTACK, 0, false, true},
        {GAME_MODE_STORY, 6, false, true},
        {GAME_MODE_SURVIVAL, 3, true, true},
    };
    for (Case const& c : cases)
    {
        // The cases share one profile, so each sets all three fields and restarts the clock.
        BrProfile* profile = app.GetCurrentProfile();
        profile->SetGameMode(c.mode);
        profile->SetLevel(c.level);
        profile->SetIsBrawling(c.brawling);
        NoxTimer* timer = profile->GetTimer();
        timer->Restart();
        timer->SetTimeLimit(1000.0f);
        // One second runs before, during and after the pause: 2 s are counted if the clock stops,
        // 3 s if not.
        app.RunFor(1.0f);
        app.SetPaused(true);
        EXPECT_EQ(timer->IsRunning(), !c.stops) << c.mode << " " << c.level;
        app.RunFor(1.0f);
        app.SetPaused(false);
        EXPECT_TRUE(timer->IsRunning());
        app.RunFor(1.0f);
        // Resuming goes on from where the count stopped.
        EXPECT_NEAR(timer->GetCurrentSeconds(), c.stops ? 2.0f : 3.0f, 1e-3f) << c.mode << " " << c.level;
    }
}
