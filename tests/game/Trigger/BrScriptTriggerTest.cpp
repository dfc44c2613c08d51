/*
 * Checks what the level scripts share in their base class: the sound queue, the firing, the choice
 * of heroes and enemies, the time attack, the waits, the texts and the walks. Two probe scripts
 * bring the base's inner calls into reach and keep what a test wants to read afterwards. Some
 * tests call the base directly; those on queued sounds and on waits for walks go through
 * game.Frame, which updates the script alone, so actors stay where the test puts them. A sound
 * counts as playing until the test clears the probe's playing set.
 */
#include "BrAchievementBool.h"
#include "BrAchievementInt.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"

#include <gtest/gtest.h>

namespace
{
// The base with its waits in reach of the tests, counting its first firings.
class ProbeScript : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;
    using BrScriptTrigger::GoToStep;
    using BrScriptTrigger::WaitFor;
    using BrScriptTrigger::WaitSkippable;

    // Counts over the probe's whole life; a Reset does not clear it here.
    int firstFirings = 0;

protected:
    void OnFirstFiring(BrPlayer*) override { ++firstFirings; }
};

using Probe = BrScriptRecorder<ProbeScript>;

// GoogleTest builds a new fixture for each test, so events, players and frame numbers start from
// nothing every time.
class BrScriptTriggerTest : public ::testing::Test
{
protected:
    // Each call places one more script in the same game, which gives every row of a table a probe
    // with fresh waits.
    Probe* MakeProbe() { return game.AddScript<ProbeScript, BrScriptTriggerDesc>(); }

    BrScriptTestGame game;
};

// Sound queue

TEST_F(BrScriptTriggerTest, QueuesAtMostFourSoundsOnceInItsLife)
{
    Probe* script = MakeProbe();
    static char const* const five[] = {"A.wav", "B.wav", "C.wav", "D.wav", "E.wav"};
    static char const* const other[] = {"X.wav"};
    // Five are offered and four kept: E.wav is dropped without an error.
    script->QueueSounds(five, 5);
    EXPECT_EQ(script->GetQueuedSoundCount(), 4u);
    script->QueueSounds(other, 1);
    EXPECT_EQ(script->GetQueuedSoundCount(), 4u);
    for (char const* name : {"A.wav", "B.wav", "C.wav", "D.wav"})
    {
        game.Frame(script);
        EXPECT_EQ(std::string(script->GetCurrentQueuedSound()), name);
        // Stops the sound, so that the next frame may start the following one.
        script->playing.clear();
    }
    // The queue has run out; three more frames would bring out a fifth sound if one had been kept.
    game.Frames(script, 3);
    EXPECT_EQ(game.Count("sound E.wav") + game.Count("sound X.wav"), 0) << game.Timeline();
}

TEST_F(BrScriptTriggerTest, PlaysEachQueuedSoundTheFrameAfterTheOneBeforeHasStopped)
{
    Probe* script = MakeProbe();
    static char const* const table[] = {"Gen_Fight.wav", "Niveau1_SousScene1.wav"};
    script->QueueSounds(table, 2);
    game.Frame(script);
    EXPECT_EQ(game.FrameOf("sound Gen_Fight.wav"), 1);
    game.Frames(script, 5);
    EXPECT_EQ(game.FrameOf("sound Niveau1_SousScene1.wav"), -1) << "the fight sound still plays";
    script->playing.clear();
    game.Frame(script);
    // Frame 1 started the first sound, frames 2 to 6 waited on it, and frame 7 is the first after
    // it stopped.
    EXPECT_EQ(game.FrameOf("sound Niveau1_SousScene1.wav"), 7);
    script->playing.clear();
    game.Frames(script, 5);
    EXPECT_EQ(game.app.events.size(), 2u) << "nothing loops\n" << game.Timeline();
}

TEST_F(BrScriptTriggerTest, AResetLeavesTheQueuedSoundsPlayingAndTheStepsAtTheStart)
{
    Probe* script = MakeProbe();
    static char const* const table[] = {"A.wav", "B.wav"};
    script->QueueSounds(table, 2);
    script->Triggered(game.AddHero("Razad"));
    // Leaves step 0, so that the check after the Reset shows a real return to the start.
    script->GoToStep(3);
    game.Frame(script);
    script->Reset();
    EXPECT_FALSE(script->GetIsActive());
    EXPECT_EQ(script->GetStep(), 0);
    script->playing.clear();
    game.Frame(script);
    // The queue moves on although the script is no longer active, so sounds must not be tied to
    // the running of the steps.
    EXPECT_EQ(game.FrameOf("sound B.wav"), 2);
}

// Firing

TEST_F(BrScriptTriggerTest, TwoHeroesInOneFrameRunTheSetUpOnceAndOthersNone)
{
    Probe* script = MakeProbe();
    BrEnemy* enemy = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    script->Triggered(enemy);
    script->Triggered(nullptr);
    EXPECT_FALSE(script->GetIsActive());
    EXPECT_EQ(script->GetTriggeredCount(), 0);
    script->Triggered(game.AddHero("Razad"));
    script->Triggered(game.AddHero("Dozi"));
    EXPECT_TRUE(script->GetIsActive());
    // Every hero's firing is counted, but the set-up belongs to the first alone. No frame runs
    // between the two calls.
    EXPECT_EQ(script->GetTriggeredCount(), 2);
    EXPECT_EQ(script->firstFirings, 1);
}

// Heroes in play

TEST_F(BrScriptTriggerTest, ChoosesTheActiveAndPassiveHeroesByWhoHasLivesLeft)
{
    struct Row
    {
        int players;
        bool firstAlive;
        bool secondAlive;
        int active;  // player index, -1 for none
        int passive; // player index, -1 for none
    };
    // With one of two heroes out of lives, the other is active and nobody is passive. With nobody
    // left the choice falls back on the player order, so a script still gets an active hero: {2,
    // false, false} gives 0 and 1, just as with both alive.
    Row const rows[] = {
        {1, true, false, 0, -1}, {1, false, false, 0, -1}, {2, true, true, 0, 1},
        {2, true, false, 0, -1}, {2, false, true, 1, -1},  {2, false, false, 0, 1},
    };
    for (Row const& row : rows)
    {
        // A game can only gain players, so each row needs its own to have exactly one or two.
        BrScriptTestGame local;
        Probe* script = local.AddScript<ProbeScript, BrScriptTriggerDesc>();
        BrPlayer* heroes[2] = {local.AddHero("Razad"), row.players > 1 ? local.AddHero("Dozi") : nullptr};
        // Lives alone decide here: AddHero gave every hero 100 hit points, and these stay.
        heroes[0]->SetCurrentLifeCount(row.firstAlive ? 1 : 0);
        if (heroes[1] != nullptr)
            heroes[1]->SetCurrentLifeCount(row.secondAlive ? 1 : 0);
        std::string const name = std::to_string(row.players) + " players, alive " +
                                 std::to_string(row.firstAlive) + std::to_string(row.secondAlive);
        EXPECT_EQ(script->GetActivePlayer(), row.active < 0 ? nullptr : heroes[row.active]) << name;
        EXPECT_EQ(script->GetPassivePlayer(), row.passive < 0 ? nullptr : heroes[row.passive]) << name;
        EXPECT_EQ(script->IsMultiPlayers(), row.players > 1) << name;
    }
}

// Enemies

TEST_F(BrScriptTriggerTest, OnlyEnemiesInPlayHoldTheKnockOutTest)
{
    Probe* script = MakeProbe();
    unsigned int const inPlay = BrScriptTrigger::SKIP_HIDDEN | BrScriptTrigger::SKIP_DISABLED;
    // With no enemy at all the test passes, so a script that waits on it goes straight on in an
    // empty street.
    EXPECT_TRUE(script->CheckIfAllEnemiesAreKO(inPlay)) << "no enemy";
    BrEnemy* hidden = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    hidden->SetRender(false, true);
    BrEnemy* disabled = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    disabled->SetEnabled(false, true);
    EXPECT_TRUE(script->CheckIfAllEnemiesAreKO(inPlay)) << "held enemies with hit points";
    // Without the skip flags the hidden and the disabled enemy count too, and both still have
    // their 20 hit points.
    EXPECT_FALSE(script->CheckIfAllEnemiesAreKO(0));
    BrEnemy* standing = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(script->CheckIfAllEnemiesAreKO(inPlay));
    standing->SetCurrentHitPoints(0);
    EXPECT_TRUE(script->CheckIfAllEnemiesAreKO(inPlay));
    EXPECT_TRUE(script->CheckIfAllEnemiesStopedMoving(inPlay));
}

// Time attack

TEST_F(BrScriptTriggerTest, CreditsATimeAttackLevelOnlyWhenTheLevelsBeforeItAreCredited)
{
    struct Row
    {
        int level;
        int countBefore;
        int countAfter;
    };
    // Levels count from 0, and a level is credited only when the count equals its number: level 2
    // turns a count of 2 into 3, but leaves 3 alone (credited before) and level 3 leaves 2 alone
    // (level 2 is missing).
    Row const rows[] = {{2, 3, 3}, {2, 2, 3}, {0, 0, 1}, {6, 0, 0}, {3, 2, 2}};
    for (Row const& row : rows)
    {
        BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK, row.level);
        auto* all = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_ALL_TIME_ATTACK));
        ASSERT_NE(all, nullptr);
        // All rows use the same profile, so the count of the row before must go first.
        all->Reset();
        all->Add(row.countBefore);
        MakeProbe()->FinishTimeAttack();
        EXPECT_EQ(all->GetCount(), row.countAfter) << "level " << row.level << ", count " << row.countBefore;
    }
}

TEST_F(BrScriptTriggerTest, OneLevelReplayedNeverEarnsTheAllLevelsAchievement)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK, 6);
    auto* all = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_ALL_TIME_ATTACK));
    all->Reset();
    Probe* script = MakeProbe();
    for (int run = 0; run < 7; ++run)
        script->FinishTimeAttack();
    // Level 6 needs a count of 6 and finds 0 in each of the seven runs; crediting every run would
    // have made it 7.
    EXPECT_EQ(all->GetCount(), 0);
    EXPECT_FALSE(all->IsAccomplished());
}

TEST_F(BrScriptTriggerTest, AFinishedRunNeverTakesAnEarnedAchievementAway)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK, 0);
    auto* chrono = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_CHRONO));
    ASSERT_NE(chrono, nullptr);
    // The qualified name calls this class's own version even if the achievement's class overrides
    // it, so the state is set directly.
    chrono->BrAchievementBool::SetAccomplished(true);
    // A run whose clock shows too little to earn it again.
    MakeProbe()->FinishTimeAttack();
    EXPECT_TRUE(chrono->IsAccomplished());
}

TEST_F(BrScriptTriggerTest, TheClockRunsOnlyBetweenStartAndStop)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
    Probe* script = MakeProbe();
    EXPECT_TRUE(script->IsTimeAttack());
    script->StartTimeAttack();
    EXPECT_TRUE(profile->GetTimer()->IsRunning());
    script->StopTimeAttack();
    EXPECT_FALSE(profile->GetTimer()->IsRunning());
    game.UseProfile(GAME_MODE_STORY);
    // The same probe answers differently once the profile's mode has changed: the mode is read at
    // each call, not kept from the script's creation.
    EXPECT_FALSE(script->IsTimeAttack());
}

// Waits

TEST_F(BrScriptTriggerTest, TheConfirmActionCutsASkippableWaitOnlyAfterItsFirstFifthOfASecond)
{
    struct Row
    {
        float left; // seconds left when the action is held
        bool cut;
    };
    // The limit lies at 9.8 s left of 10, and that value itself does not cut yet.
    Row const rows[] = {{9.9f, false}, {9.8f, false}, {9.7f, true}, {3.0f, true}};
    for (Row const& row : rows)
    {
        Probe* script = MakeProbe();
        BrPlayer* hero = game.AddHero("Razad");
        // The wait counts this variable down, so it carries the time left from one call to the
        // next.
        float seconds = 10.0f;
        float const frame = 10.0f - row.left;
        // Runs up to 0.01 s before the row's moment with the action not yet held. For 9.7 s left
        // that is a frame of 0.29 s.
        EXPECT_FALSE(script->WaitSkippable(seconds, frame - 0.01f, 10.0f));
        hero->SetControlMapValue(ACTION_USE, 1.0f);
        script->WaitSkippable(seconds, 0.01f, 10.0f);
        // A frame of no length asks again without spending time, so the answer belongs to the
        // seconds left in the row.
        EXPECT_EQ(script->WaitSkippable(seconds, 0.0f, 10.0f), row.cut) << row.left << " s left";
    }
}

TEST_F(BrScriptTriggerTest, AWaitOnTheWorldGivesUpAfterItsTimeOut)
{
    Probe* script = MakeProbe();
    int frames = 0;
    // The limit of 100 ends the loop if the wait never gives up.
    while (!script->WaitFor(false, 0.5f, 3.0f, "a walker") && frames < 100)
        ++frames;
    // Five calls answer false; the sixth brings the waited time to 6 * 0.5 = 3 s and answers true,
    // which is not counted.
    EXPECT_EQ(frames, 5) << "3 seconds of 0.5 s frames";
    script->GoToStep(1);
    EXPECT_FALSE(script->WaitFor(false, 0.5f, 3.0f, "a walker")) << "each step waits afresh";
    // A condition that holds ends the wait at once, long before the 3 seconds are over.
    EXPECT_TRUE(script->WaitFor(true, 0.5f, 3.0f, "a walker"));
}

// Texts

TEST_F(BrScriptTriggerTest, ALanguageTextWithADataConversionIsShownEmpty)
{
    testfiles::WriteText(game.app.data.File("En.xml"),
                         "<LocKit><Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>"
                         "<Entry><ID>LOC20004</ID><Text>Level %s</Text></Entry></LocKit>");
    BrLocKit kit(game.app.GetFileManager());
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    Probe* script = MakeProbe();
    // The world's kit: the application's, set for the test.
    game.app.SetLocKit(&kit);
    EXPECT_EQ(script->GetLoc(32, "LOC20009", 3).ToUTF8(), "Level 3 complete");
    // The argument is a number, and %s would read it as the address of a text. Such an entry gives
    // an empty text instead of being formatted.
    EXPECT_EQ(script->GetLoc(32, "LOC20004", 3).ToUTF8(), "");
    // The kit is a local of this test and goes before the game does, so the application must not
    // keep pointing to it.
    game.app.SetLocKit(nullptr);
}
} // namespace

// Walks

namespace
{
// A script whose every step waits on the walks of two actors.
class WalkProbe : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;
    using BrScriptTrigger::GoToStep;
    using BrScriptTrigger::HasWalked;
    using BrScriptTrigger::StopWalk;
    using BrScriptTrigger::Walk;

    NoxMovingGameAsset const* first = nullptr;
    NoxMovingGameAsset const* second = nullptr;
    // The answer of the latest step; a new walk can turn it back to false.
    bool walked = false;

protected:
    // Never moves to another step itself, so the time-out goes on counting until the test calls
    // GoToStep.
    void RunStep(float) override { walked = WaitWalked({first, second}, 2.0f); }
};
} // namespace

TEST_F(BrScriptTriggerTest, AWalkIsOverWhenItsWalkerStandsNearHisPlace)
{
    auto* script = game.AddScript<WalkProbe, BrScriptTriggerDesc>();
    BrEnemy* walker = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    // An actor who was never sent anywhere counts as arrived, so waiting on him cannot block a
    // script.
    EXPECT_TRUE(script->HasWalked(walker)) << "no walk given";
    script->Walk(walker, NoxVector3D(400.0f, 0.0f, 0.0f));
    EXPECT_EQ(walker->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 1u);
    EXPECT_FALSE(script->HasWalked(walker));
    // A second walk turns the first: the walker keeps one walk, towards the new place.
    script->Walk(walker, NoxVector3D(-400.0f, 0.0f, 0.0f));
    EXPECT_EQ(walker->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 1u);
    walker->SetPosition(NoxVector3D(400.0f, 0.0f, 0.0f));
    EXPECT_FALSE(script->HasWalked(walker)) << "the first place no longer counts";
    // One unit inside the arrival distance: a walker need not stand exactly on his place.
    walker->SetPosition(NoxVector3D(-400.0f + BrScriptTrigger::ARRIVED - 1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(script->HasWalked(walker));
    script->StopWalk(walker);
    // StopWalk takes away the steering that Walk added, so nothing drives the walker on.
    EXPECT_EQ(walker->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u);
}

TEST_F(BrScriptTriggerTest, AWaitOnWalksEndsWhenEachIsOverOrItsWalkerGoneOrAfterItsTimeOut)
{
    auto* script = game.AddScript<WalkProbe, BrScriptTriggerDesc>();
    BrEnemy* near = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrEnemy* far = game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f));
    script->first = near;
    script->second = far;
    // Only 10 units away, which already counts as arrived, so the wait hangs on the far walker
    // alone.
    script->Walk(near, NoxVector3D(10.0f, 0.0f, 0.0f));
    script->Walk(far, NoxVector3D(1000.0f, 0.0f, 0.0f));
    // The steps, and with them the wait, run only after a hero has fired the script.
    script->Triggered(game.AddHero("Razad"));
    game.Frame(script);
    EXPECT_FALSE(script->walked) << "one walker is still far from his place";
    far->SetPosition(NoxVector3D(1000.0f, 0.0f, 0.0f));
    game.Frame(script);
    EXPECT_TRUE(script->walked);

    // A walker deleted on his way holds nothing back.
    script->Walk(far, NoxVector3D(-1000.0f, 0.0f, 0.0f));
    game.Frame(script);
    EXPECT_FALSE(script->walked);
    game.app.GetGameAssetManager()->DeleteGameAssetByID(far->GetID());
    // The deleted walker's pointer must not be used again; null stands for a walker who is gone,
    // and the wait passes over him.
    script->second = nullptr;
    game.Frame(script);
    EXPECT_TRUE(script->walked);

    // A walker who never arrives is given up after the time-out (2 s of 0.125 s frames).
    script->Walk(near, NoxVector3D(-1000.0f, 0.0f, 0.0f));
    // A new step starts the time-out afresh; otherwise the frames already waited above would
    // shorten the count.
    script->GoToStep(1);
    // Starts at 1 because the loop's opening expression already runs a frame.
    int frames = 1;
    for (game.Frame(script); !script->walked && frames < 100; game.Frame(script))
        ++frames;
    // 16 * 0.125 s = 2 s, and the frame that reaches the time-out is counted.
    EXPECT_EQ(frames, 16);
}
