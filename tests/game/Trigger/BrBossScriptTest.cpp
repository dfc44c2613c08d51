/*
 * Runs the shared steps of a boss script one at a time in a small test game and compares what they
 * did with what the boss scripts rely on. The probe makes the steps callable, BrBossSequenceGame
 * sets up heroes, boss and probe, and a table gives each step its call, its event list and a
 * closer check. A row calls its step directly, then plays one frame so that changed controls are
 * noted, and then compares. The other tests cover the counted score, the recap card over several
 * frames and the question whether a boss is beaten.
 */
#include "BrBossScript.h"
#include "BrAchievementBool.h"
#include "BrAchievementType.h"
#include "BrHud.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The shared sequences, reached as a boss script's steps reach them.
class BrBossProbe : public BrBossScript
{
public:
    using BrBossScript::AfterDefeat;
    using BrBossScript::BeginIntroduction;
    using BrBossScript::CountRecap;
    using BrBossScript::HandOver;
    using BrBossScript::ScoreBonus;
    using BrBossScript::ShowBrawlingSign;
    using BrBossScript::ShowStoryRecap;
    using BrBossScript::ShowTimeAttackCard;
    using BrBossScript::StartBrawling;
    using BrBossScript::StartFight;
};
using Probe = BrScriptRecorder<BrBossProbe>;

// A game with one or two heroes (controls as asked), the boss and the probe; the texts from a small
// language file.
class BrBossSequenceGame
{
public:
    // At most two players: the names come from a table of two, and a third would read past its
    // end. The heroes stand at x 0 and 100, the boss at x 300.
    BrBossSequenceGame(BrGameMode mode, int players, bool controls)
    {
        testfiles::WriteText(game.app.data.File("En.xml"),
                             "<LocKit><Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>"
                             "<Entry><ID>LOC20020</ID><Text>Time left: </Text></Entry>"
                             "<Entry><ID>LOC20021</ID><Text>SCORE: </Text></Entry></LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
        profile = game.UseProfile(mode);
        char const* const types[2] = {"Razad", "Dozi"};
        for (int i = 0; i < players; ++i)
        {
            heroes.push_back(
                game.AddHero(types[i], NoxVector3D(100.0f * static_cast<float>(i), -200.0f, 0.0f)));
            // Rows that expect "controls off" start with controls, the fight start without them,
            // so the noted event marks a real change. Giving them here adds no event: the defeat
            // rows start with controls and expect an empty list.
            if (controls)
                game.GiveControls(heroes.back());
        }
        boss = game.AddEnemy(NoxVector3D(300.0f, -200.0f, 0.0f), 20, "Schuld");
        // With his AI off from the start, the fight-start row can tell that StartFight switched it
        // on.
        boss->SetIsAIActive(false);
        probe = game.AddScript<BrBossProbe, BrScriptTriggerDesc>();
    }
    // Members are destroyed in reverse order, so kit goes before game. Without this the app would
    // still point at the deleted kit during its own teardown.
    ~BrBossSequenceGame() { game.app.SetLocKit(nullptr); }

    // The events in the order noted, the controls' changes after the sequence's own.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> out;
        for (auto const& event : game.app.events)
            out.push_back(event.second);
        return out;
    }

    BrScriptTestGame game;
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrEnemy* boss = nullptr;
    Probe* probe = nullptr;
};

// One step with its expected outcome. The events must match in full and in order, so an extra
// event fails the row too; check may be nullptr where the events say enough.
struct SequenceRow
{
    char const* name;
    BrGameMode mode;
    int players;
    bool controls; // the heroes' controls before the sequence
    std::function<void(BrBossSequenceGame&)> run;
    std::vector<std::string> events;
    std::function<void(BrBossSequenceGame&)> check;
};

// Makes one string of a list, so a failed comparison prints both sequences whole. {"silence",
// "scroll free"} becomes "silence; scroll free; ", and an empty list an empty string.
std::string Joined(std::vector<std::string> const& events)
{
    std::string text;
    for (std::string const& event : events)
        text += event + "; ";
    return text;
}

TEST(BrBossSequenceTest, EachSequenceActsOnTheHeroesTheBossAndTheGameAsTheScriptsExpect)
{
    NoxVector3D const place(-450.0f, -150.0f, 0.0f);
    SequenceRow const rows[] = {
        {"introduction with scroll block and music",
         GAME_MODE_STORY,
         2,
         true,
         [](BrBossSequenceGame& g) { g.probe->BeginIntroduction(true, true); },
         {"scroll blocked", "sound Niveau1_Break.wav", "controls off 0", "controls off 1"},
         nullptr},
        {"introduction of one hero, nothing else",
         GAME_MODE_STORY,
         1,
         true,
         [](BrBossSequenceGame& g) { g.probe->BeginIntroduction(false, false); },
         {"controls off 0"},
         nullptr},
        {"fight start in an AI mode",
         GAME_MODE_STORY,
         2,
         false,
         [](BrBossSequenceGame& g) { g.probe->StartFight(g.boss, 1, "Niveau2_Boss.wav", true); },
         {"silence", "sound Niveau2_Boss.wav", "scroll blocked", "controls on 0", "controls on 1"},
         [](BrBossSequenceGame& g)
         {
             EXPECT_TRUE(g.boss->GetIsAIActive());
             EXPECT_EQ(g.boss->GetAIMode(), 1);
         }},
        {"defeat in a story game",
         GAME_MODE_STORY,
         1,
         true,
         [](BrBossSequenceGame& g) { EXPECT_TRUE(g.probe->AfterDefeat()) << "the finisher follows"; },
         {},
         [](BrBossSequenceGame& g) { EXPECT_FLOAT_EQ(g.probe->GetTimer(), BrBossScript::DEFEAT_PAUSE); }},
        {"defeat in time attack",
         GAME_MODE_TIME_ATTACK,
         1,
         true,
         [](BrBossSequenceGame& g)
         {
             // Started first, or the check that the clock has stopped could hold without
             // AfterDefeat doing anything.
             g.profile->GetTimer()->Start();
             EXPECT_FALSE(g.probe->AfterDefeat()) << "no finisher";
         },
         {},
         [](BrBossSequenceGame& g) { EXPECT_FALSE(g.profile->GetTimer()->IsRunning()) << "clock stopped"; }},
        {"brawling-time sign",
         GAME_MODE_STORY,
         2,
         true,
         [](BrBossSequenceGame& g) { g.probe->ShowBrawlingSign(); },
         {"silence", "sound Jingle_Final_Brawling.wav", "controls off 0", "controls off 1"},
         [](BrBossSequenceGame& g)
         {
             // An ASSERT in these lambdas leaves just the lambda: a null sign is not used below,
             // and the loop still goes on to the next row.
             ASSERT_NE(g.probe->GetSign(), nullptr);
             EXPECT_EQ(g.probe->GetSign()->GetType().ToUTF8(), "BrawlingTime1");
             EXPECT_FLOAT_EQ(g.probe->GetTimer(), BrBossScript::SIGN);
         }},
        {"brawling countdown",
         GAME_MODE_STORY,
         2,
         true,
         [place](BrBossSequenceGame& g) { g.probe->StartBrawling(g.heroes[0], g.boss, place, 10.0f); },
         {"silence"},
         [place](BrBossSequenceGame& g)
         {
             EXPECT_TRUE(g.profile->IsBrawling());
             EXPECT_TRUE(g.profile->GetTimer()->IsRunning());
             EXPECT_FLOAT_EQ(g.profile->GetTimer()->GetTimeLimit(), 10.0f);
             EXPECT_FLOAT_EQ(g.probe->GetTimer(), 10.0f);
             EXPECT_TRUE(g.game.app.GetHud()->GetTimeLabel()->GetRender());
             // StartBrawling was given heroes[0], so it is heroes[1] who is moved, from (100,
             // -200) to (-450, -150).
             EXPECT_EQ(g.heroes[1]->GetPosition(), place) << "the other hero waits at his place";
             EXPECT_NE(g.heroes[0]->GetPosition(), place);
         }},
        {"score bonus of two heroes",
         GAME_MODE_STORY,
         2,
         true,
         [](BrBossSequenceGame& g)
         {
             // No countdown ran in this row, so the flag is set by hand to give ScoreBonus a brawl
             // to end.
             g.profile->SetIsBrawling(true);
             g.probe->ScoreBonus();
         },
         {"silence"},
         [](BrBossSequenceGame& g)
         {
             EXPECT_GT(g.heroes[0]->GetScore(), 0);
             EXPECT_GT(g.heroes[1]->GetScore(), 0);
             EXPECT_FALSE(g.profile->IsBrawling());
             EXPECT_FALSE(g.game.app.GetHud()->GetTimeLabel()->GetRender());
         }},
        {"story recap",
         GAME_MODE_STORY,
         1,
         true,
         [](BrBossSequenceGame& g) { g.probe->ShowStoryRecap(2); },
         {},
         [](BrBossSequenceGame& g)
         {
             ASSERT_TRUE(g.probe->GetRecap().IsCreated());
             EXPECT_EQ(g.probe->GetRecap().GetTitleLabel()->GetText().ToUTF8(), "Level 2 complete");
             EXPECT_EQ(g.probe->GetRecap().GetDescLabel()->GetText().ToUTF8(), "SCORE: 0");
             EXPECT_FLOAT_EQ(g.probe->GetTimer(), BrBossScript::RECAP);
         }},
        {"time-attack card",
         GAME_MODE_TIME_ATTACK,
         2,
         true,
         [](BrBossSequenceGame& g)
         {
             // The card takes the time from the text of this label, not from a clock, so the label
             // is filled first and the same digits must come back.
             g.game.app.GetHud()->GetTimeLabel()->SetText(NoxUnicode("00.12.50"));
             g.heroes[1]->SetCurrentHitPoints(3);
             g.probe->ShowTimeAttackCard(1);
         },
         {"scroll free", "controls off 0", "controls off 1"},
         [](BrBossSequenceGame& g)
         {
             EXPECT_EQ(g.probe->GetRecap().GetDescLabel()->GetText().ToUTF8(), "Time left: 00.12.50");
             // The cast gives null for an absent achievement and for one of another type, so the
             // ASSERT below covers both.
             auto* first =
                 dynamic_cast<BrAchievementBool*>(g.profile->GetAchievement(ACHIEVEMENT_FIRST_TIME_ATTACK));
             ASSERT_NE(first, nullptr);
             EXPECT_TRUE(first->IsAccomplished());
             EXPECT_EQ(g.heroes[1]->GetCurrentHitPoints(), g.heroes[1]->GetInitialHitPoints());
         }},
        {"hand-over",
         GAME_MODE_STORY,
         2,
         true,
         [](BrBossSequenceGame& g) { g.probe->HandOver(false); },
         {"silence", "scroll free", "next scene", "controls off 0", "controls off 1"},
         nullptr},
    };
    for (SequenceRow const& row : rows)
    {
        // A new game for each row, so no events, scores or controls carry over from the step
        // before.
        BrBossSequenceGame g(row.mode, row.players, row.controls);
        row.run(g);
        g.game.Frame(g.probe);
        EXPECT_EQ(Joined(g.Events()), Joined(row.events)) << row.name;
        if (row.check)
        {
            SCOPED_TRACE(row.name);
            row.check(g);
        }
    }
}

TEST(BrBossSequenceTest, TheCountedScoreClimbsInTheFirstHalfThenStands)
{
    struct Row
    {
        int score;
        float timer;
        int shown;
    };
    // The timer is the time left, from 10 down. The share shown is (10 - timer) / 5, at most 1,
    // with fractions cut off: 12345 at 7.5 gives 6172.5, shown as 6172, and 7 at 9.5 gives 0.7,
    // shown as 0. From 5.0 down the full score stands.
    Row const rows[] = {{12345, 10.0f, 0}, {12345, 7.5f, 6172}, {12345, 5.0f, 12345}, {12345, 0.5f, 12345},
                        {7, 9.5f, 0},      {0, 6.0f, 0},        {1000, 9.0f, 200}};
    for (Row const& row : rows)
        EXPECT_EQ(BrBossScript::CountedScore(row.score, row.timer), row.shown)
            << row.score << " at " << row.timer;
}

// The count shows the recap hero's score in both halves, never the other hero's; the confirm action jumps
// to the full score after 0.2 s and closes the card 0.2 s into the second half; the texts come from the
// language file.
TEST(BrBossSequenceTest, TheStoryRecapCountsTheRecapHerosScoreAndTheConfirmActionHurriesIt)
{
    BrBossSequenceGame g(GAME_MODE_STORY, 2, true);
    g.heroes[0]->AddToScore(1000);
    // Far above the first hero's score, so a count of the wrong hero or of both together would
    // show at once.
    g.heroes[1]->AddToScore(99999);
    g.probe->ShowStoryRecap(1);
    float const dt = BrScriptTestGame::STEP;
    // One step is 0.125 s of the 5 s half, a share of 0.025, so 1000 points show as 25.
    EXPECT_FALSE(g.probe->CountRecap(dt, g.heroes[0]));
    EXPECT_EQ(g.probe->GetRecap().GetDescLabel()->GetText().ToUTF8(), "SCORE: 25");
    // The action stays held to the end of the test, so the waits that follow come from the card's
    // own 0.2 s limits: 0.125 s is too early, 0.25 s is enough.
    g.heroes[0]->SetControlMapValue(ACTION_USE, 1.0f);
    EXPECT_FALSE(g.probe->CountRecap(dt, g.heroes[0]));
    EXPECT_EQ(g.probe->GetRecap().GetDescLabel()->GetText().ToUTF8(), "SCORE: 1000")
        << "0.25 s: the count ends";
    EXPECT_FALSE(g.probe->CountRecap(dt, g.heroes[0]));
    EXPECT_GT(g.probe->GetTimer(), 0.0f) << "0.125 s into the second half";
    EXPECT_FALSE(g.probe->CountRecap(dt, g.heroes[0]));
    EXPECT_FLOAT_EQ(g.probe->GetTimer(), 0.0f) << "0.25 s into the second half: closed";
    // The timer is at 0 but the card is still drawn. Hiding it and returning true take one more
    // call, so a caller has to go on until it gets true.
    EXPECT_TRUE(g.probe->GetRecap().GetBox()->GetRender());
    EXPECT_EQ(g.probe->GetRecap().GetDescLabel()->GetText().ToUTF8(), "SCORE: 1000");
    EXPECT_TRUE(g.probe->CountRecap(dt, g.heroes[0])) << "hidden the frame after";
    EXPECT_FALSE(g.probe->GetRecap().GetBox()->GetRender());
}

TEST(BrBossSequenceTest, AMissingBossCountsAsBeaten)
{
    BrBossSequenceGame g(GAME_MODE_STORY, 1, true);
    EXPECT_TRUE(BrBossScript::IsBeaten(nullptr));
    // The living boss is asked about first, so the last check shows that his hit points reaching 0
    // make him beaten.
    EXPECT_FALSE(BrBossScript::IsBeaten(g.boss));
    g.boss->SetCurrentHitPoints(0);
    EXPECT_TRUE(BrBossScript::IsBeaten(g.boss));
}
} // namespace
