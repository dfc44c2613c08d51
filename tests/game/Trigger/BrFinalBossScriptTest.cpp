#include "BrAchievementBool.h"
#include "BrBossFight.h"
#include "BrScriptTrigger0603Start.h"
#include "BrSheperd.h"
#include "BrZEV.h"
#include "NoxButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The final script with its closing text noted instead of handed to a menu.
class FinalScriptUnderTest : public BrScriptTrigger0603Start
{
protected:
    void ShowClosingText(NoxUnicode const& text) override
    {
        if (auto* app = dynamic_cast<BrScriptTestApp*>(GetEngine()))
            app->Note("closing text " + text.ToUTF8());
    }
};

// The third scene of the sixth level: the heroes at the left, Sheperd and his two guards at the right, the
// script fired by the first hero. Each key's text is the key itself.
class BrFinalFight : public BrBossFight<FinalScriptUnderTest, BrScriptTrigger0603StartDesc>
{
public:
    BrFinalFight(BrGameMode mode, std::vector<char const*> const& types)
        : BrBossFight(
              mode, types,
              KeyEntries({"LOC01305", "LOC01501", "LOC01502", "LOC20007", "LOC20020", "LOC20021"}) +
                  KeyEntries(1120, 1149) + "<Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>",
              "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                  BrStateTestWorld::Entry("Dozi", 3, 4, 2) + BrStateTestWorld::Entry("Sheperd", 1, 1, 2) +
                  BrStateTestWorld::Entry("ZEV", 1, 1, 2) + "</Characters>")
    {
        sheperd = game.AddEnemy<BrSheperd>(NoxVector3D(300.0f, -200.0f, 0.0f), 20, "Sheperd");
        guards[0] = game.AddEnemy<BrZEV>(NoxVector3D(400.0f, -150.0f, 0.0f), 20, "ZEV");
        guards[1] = game.AddEnemy<BrZEV>(NoxVector3D(400.0f, -250.0f, 0.0f), 20, "ZEV");
        game.app.SetFriendlyFire(false);
        Fire();
    }

    // Through the talk and the guards' fight to the fight against Sheperd.
    void RunToFight()
    {
        ASSERT_GE(lines.RunUntil(script, "controls on 0"), 0) << game.Timeline();
        for (BrZEV* guard : guards)
            guard->SetCurrentLifeCount(0);
        ASSERT_GE(lines.RunUntil(script, "sound Niveau6_SousScene3.wav"), 0) << game.Timeline();
    }
    // Sheperd beaten, up to the question's panels.
    void RunToPanels()
    {
        RunToFight();
        sheperd->SetCurrentHitPoints(0);
        for (int i = 0; i < 400 && !script->GetPanel(0).IsShown(); ++i)
            lines.Frame(script);
        ASSERT_TRUE(script->GetPanel(0).IsShown()) << game.Timeline();
        asked = game.app.frame;
    }
    // The panels up and stood for as long as the keys wait.
    void RunToQuestion()
    {
        RunToPanels();
        Frames(static_cast<int>(std::ceil(BrAnswerPanel::KEYS_WAIT / BrScriptTestGame::STEP)));
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            lines.Frame(script);
    }
    // The hero's key pressed for a frame, then let go for a frame.
    void Press(BrPlayer* hero, BrAction action)
    {
        hero->SetControlMapValue(action, 1.0f);
        lines.Frame(script);
        hero->SetControlMapValue(action, 0.0f);
        lines.Frame(script);
    }
    // The hero answers with his keys: left for Yes or right for No, then confirm.
    void Answer(BrPlayer* hero, int answer)
    {
        Press(hero, answer == 1 ? ACTION_LEFT : ACTION_RIGHT);
        Press(hero, ACTION_USE);
    }
    bool Accomplished(BrAchievementType type) const
    {
        auto* achievement = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(type));
        return achievement != nullptr && achievement->IsAccomplished();
    }

    BrSheperd* sheperd = nullptr;
    BrZEV* guards[2] = {nullptr, nullptr};
    int asked = -1; // the frame the panels came
};

// The answers model: one entry per hero, a second answer replaces the first, a third hero finds no room.
TEST(BrFinalBossScriptTest, TheAnswersTableHoldsOneAnswerPerHero)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad", "Dozi"});
    BrPlayer* third = f.game.AddHero("Razad");
    EXPECT_EQ(f.script->GetPlayerAnswer(nullptr), -1);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), -1);
    EXPECT_FALSE(f.script->SetPlayerAnswer(nullptr, 1));
    EXPECT_TRUE(f.script->SetPlayerAnswer(f.heroes[0], 1));
    EXPECT_TRUE(f.script->SetPlayerAnswer(f.heroes[0], 0));
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), 0);
    EXPECT_TRUE(f.script->SetPlayerAnswer(f.heroes[1], 1));
    EXPECT_FALSE(f.script->SetPlayerAnswer(third, 1));
    EXPECT_EQ(f.script->GetPlayerAnswer(third), -1);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), 1);
}

// The talk runs its lines in order, the guards fight while Sheperd cannot be hurt, and the start jingle
// plays once before his fight.
TEST(BrFinalBossScriptTest, TheTalkAndTheGuardsFightLeadToSheperdsFight)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad"});
    ASSERT_GE(f.lines.RunUntil(f.script, "controls on 0"), 0) << f.game.Timeline();
    std::vector<std::string> expected = {"line 1 Sheperd LOC01120", "line 2 Razad LOC01121",
                                         "line 1 Sheperd LOC01122"};
    for (int key = 1123; key <= 1130; ++key)
        expected.push_back(std::string(key % 2 == 1 ? "line 2 Razad" : "line 1 Sheperd") + " LOC0" +
                           std::to_string(key));
    std::vector<std::string> shown;
    for (auto const& event : f.game.app.events)
        if (event.second.compare(0, 5, "line ") == 0)
            shown.push_back(event.second);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(f.guards[0]->GetIsAIActive());
    EXPECT_FALSE(f.sheperd->GetIsAIActive());
    f.Frames(10);
    EXPECT_GT(f.sheperd->GetInvincibleTime(), 9.0f) << "Sheperd out of reach while a guard stands";
    f.guards[0]->SetCurrentLifeCount(0);
    f.Frames(10);
    EXPECT_EQ(f.game.Count("controls off 0"), 1) << "one guard still stands";
    f.guards[1]->SetCurrentLifeCount(0);
    ASSERT_GE(f.lines.RunUntil(f.script, "sound Niveau6_SousScene3.wav"), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.Count("sound Niveau6_Start.wav"), 1);
    EXPECT_TRUE(f.sheperd->GetIsAIActive());
    EXPECT_FALSE(f.sheperd->GetIsScriptPuppet());
}

// Every ending by the heroes' answers: one hero or two, agreeing or not; when they disagree they fight and
// the one left standing decides.
TEST(BrFinalBossScriptTest, TheAnswersChooseTheEnding)
{
    struct Row
    {
        std::vector<char const*> heroes;
        std::vector<int> answers;
        int loser; // the hero knocked out in the duel, -1 without one
        bool yes;  // the Yes ending, else the No ending
    };
    Row const rows[] = {
        {{"Razad"}, {1}, -1, true},
        {{"Razad"}, {0}, -1, false},
        {{"Razad", "Dozi"}, {1, 1}, -1, true},
        {{"Razad", "Dozi"}, {0, 0}, -1, false},
        {{"Razad", "Dozi"}, {1, 0}, 1, true},
        {{"Razad", "Dozi"}, {1, 0}, 0, false},
    };
    for (Row const& row : rows)
    {
        std::string const name = std::to_string(row.heroes.size()) + " heroes, answers " +
                                 std::to_string(row.answers[0]) +
                                 (row.answers.size() > 1 ? std::to_string(row.answers[1]) : "") + ", loser " +
                                 std::to_string(row.loser);
        BrFinalFight f(GAME_MODE_STORY, row.heroes);
        f.RunToQuestion();
        for (unsigned int i = 0; i < row.answers.size(); ++i)
            f.Answer(f.heroes[i], row.answers[i]);
        if (row.loser >= 0)
        {
            for (int i = 0; i < 200 && !f.game.app.GetFriendlyFire(); ++i)
                f.lines.Frame(f.script);
            ASSERT_TRUE(f.game.app.GetFriendlyFire()) << name << f.game.Timeline();
            EXPECT_TRUE(f.heroes[1]->GetEnableControls()) << name;
            f.Frames(10);
            EXPECT_EQ(f.game.FrameOf("sound Jingle_Mauvaise_Fin.wav"), -1) << name << ": both still stand";
            f.heroes[static_cast<unsigned int>(row.loser)]->SetCurrentLifeCount(0);
        }
        std::string const end = row.yes ? "closing text LOC20007" : "next scene";
        ASSERT_GE(f.lines.RunUntil(f.script, end, 2000), 0) << name << f.game.Timeline();
        EXPECT_EQ(f.game.FrameOf(row.yes ? "next scene" : "closing text LOC20007"), -1) << name;
        EXPECT_EQ(f.Accomplished(ACHIEVEMENT_NOT_TO_BE), row.yes) << name;
        EXPECT_EQ(f.Accomplished(ACHIEVEMENT_TO_BE), !row.yes) << name;
        EXPECT_EQ(f.game.FrameOf("sound Jingle_Final_Brawling.wav") >= 0, !row.yes) << name;
        EXPECT_FALSE(f.game.app.GetFriendlyFire()) << name << ": friendly fire left on";
        EXPECT_FALSE(f.game.app.GetForceToRenderCursor()) << name;
        EXPECT_GE(f.game.FrameOf("scroll free"), 0) << name;
        if (row.yes && row.heroes.size() == 2 && row.loser < 0)
        {
            EXPECT_EQ(f.heroes[1]->GetPosition(), NoxVector3D(-50.0f, -100.0f, 0.0f)) << name;
        }
    }
}

// Each hero answers on his own panel only: the other hero's keys, a key still held when the panels come
// and, with two heroes, the mouse on the second hero's panel answer nothing.
TEST(BrFinalBossScriptTest, EachHeroAnswersOnlyForHimself)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad", "Dozi"});
    f.heroes[1]->SetControlMapValue(ACTION_USE, 1.0f);
    f.RunToQuestion();
    EXPECT_EQ(f.script->GetPanelOfPlayer(0), 0);
    EXPECT_EQ(f.script->GetPanelOfPlayer(1), 1);
    EXPECT_TRUE(f.game.app.GetForceToRenderCursor());
    EXPECT_FLOAT_EQ(f.script->GetPanel(0).GetBox()->GetPosition().GetX(), -400.0f);
    EXPECT_FLOAT_EQ(f.script->GetPanel(1).GetBox()->GetPosition().GetX(), 400.0f);
    f.heroes[1]->SetControlMapValue(ACTION_LEFT, 1.0f);
    f.Frames(3);
    f.heroes[1]->SetControlMapValue(ACTION_LEFT, 0.0f);
    f.heroes[1]->SetControlMapValue(ACTION_USE, 0.0f);
    f.Frames(2);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), -1) << "keys held from before answer nothing";
    BrScriptTrigger0603Start::OnPlayer2YesPressedAndReleased(f.script->GetPanel(1).GetYes(), nullptr,
                                                             f.script);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), -1) << "the mouse is the first player's";
    f.Answer(f.heroes[1], 0);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), 0);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), -1);
    EXPECT_FALSE(f.script->GetPanel(1).IsShown());
    EXPECT_TRUE(f.script->GetPanel(0).IsShown());
    BrScriptTrigger0603Start::OnPlayer1NoPressedAndReleased(f.script->GetPanel(0).GetNo(), nullptr, f.script);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), 0);
    EXPECT_FALSE(f.script->GetPanel(0).IsShown());
}

// Two heroes still fighting as the panels come, each tapping his keys as they were: a direction and a
// confirm in the panels' first second answer nothing; once they have stood, the same keys answer.
TEST(BrFinalBossScriptTest, KeysInTheQuestionsFirstSecondAnswerNothing)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad", "Dozi"});
    f.RunToPanels();
    f.Answer(f.heroes[0], 1);
    f.Answer(f.heroes[1], 0);
    ASSERT_LE((f.game.app.frame - f.asked) * BrScriptTestGame::STEP, BrAnswerPanel::KEYS_WAIT);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), -1);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), -1);
    EXPECT_EQ(f.script->GetPanel(0).GetMark(), -1);
    EXPECT_TRUE(f.script->GetPanel(1).IsShown());
    f.Frames(4);
    f.Answer(f.heroes[0], 1);
    f.Answer(f.heroes[1], 0);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), 1);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[1]), 0);
}

// One hero clicks his answer with the mouse.
TEST(BrFinalBossScriptTest, OneHeroAnswersWithTheMouse)
{
    BrFinalFight f(GAME_MODE_STORY, {"Dozi"});
    f.RunToQuestion();
    EXPECT_FLOAT_EQ(f.script->GetPanel(0).GetBox()->GetPosition().GetX(), 0.0f);
    BrScriptTrigger0603Start::OnPlayer1YesPressedAndReleased(f.script->GetPanel(0).GetYes(), nullptr,
                                                             f.script);
    EXPECT_GE(f.lines.RunUntil(f.script, "sound Jingle_Mauvaise_Fin.wav", 5), 0) << f.game.Timeline();
    EXPECT_FALSE(f.game.app.GetForceToRenderCursor());
}

// A hero who joins while the question shows is asked too: he gets his own panel, his answer decides with the
// first hero's, and his silence is taken as No only once the whole answer time has run from his joining.
TEST(BrFinalBossScriptTest, AHeroWhoJoinsWhileTheQuestionShowsIsAskedToo)
{
    struct Row
    {
        char const* name;
        int answer; // the newcomer's, -1 for none
    };
    Row const rows[] = {{"he answers Yes as the first hero does", 1}, {"he says nothing", -1}};
    int const timeOut = static_cast<int>(BrScriptTrigger0603Start::ANSWER_TIME_OUT / BrScriptTestGame::STEP);
    for (Row const& row : rows)
    {
        BrFinalFight f(GAME_MODE_STORY, {"Razad"});
        f.RunToQuestion();
        f.Frames(timeOut / 3);
        BrPlayer* joined = f.game.AddHero("Dozi", NoxVector3D(-300.0f, -200.0f, 0.0f));
        f.game.GiveControls(joined);
        f.heroes.push_back(joined);
        int const join = f.game.app.frame;
        f.Frames(static_cast<int>(std::ceil(BrAnswerPanel::KEYS_WAIT / BrScriptTestGame::STEP)));
        EXPECT_EQ(f.script->GetPanelOfPlayer(1), 1) << row.name;
        EXPECT_TRUE(f.script->GetPanel(1).IsShown()) << row.name;
        f.Answer(f.heroes[0], 1);
        if (row.answer >= 0)
        {
            f.Answer(joined, row.answer);
            EXPECT_EQ(f.script->GetPlayerAnswer(joined), row.answer) << row.name;
            EXPECT_GE(f.lines.RunUntil(f.script, "closing text LOC20007", 2000), 0)
                << row.name << f.game.Timeline();
            continue;
        }
        int taken = -1;
        for (int i = 0; i < 2 * timeOut && taken < 0; ++i)
        {
            f.lines.Frame(f.script);
            if (f.script->GetPlayerAnswer(joined) >= 0)
                taken = f.game.app.frame;
        }
        EXPECT_EQ(f.script->GetPlayerAnswer(joined), 0) << row.name;
        EXPECT_NEAR(taken - join, timeOut, 2) << row.name;
    }
}

// A question nobody answers does not hold the story: after the time-out the silent hero says No.
TEST(BrFinalBossScriptTest, AnUnansweredQuestionTimesOutAsNo)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad"});
    f.RunToQuestion();
    int const brawl = f.lines.RunUntil(f.script, "sound Jingle_Final_Brawling.wav", 1000);
    ASSERT_GE(brawl, 0) << f.game.Timeline();
    EXPECT_NEAR((brawl - f.asked) * BrScriptTestGame::STEP, BrScriptTrigger0603Start::ANSWER_TIME_OUT, 1.0f);
    EXPECT_EQ(f.script->GetPlayerAnswer(f.heroes[0]), 0);
}

// The No ending: the finisher's comments change with the time left, the bonus and the recap, then the
// next scene; one jingle at a time.
TEST(BrFinalBossScriptTest, TheNoEndingBrawlsCommentsAndHandsOver)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad"});
    f.RunToQuestion();
    f.Answer(f.heroes[0], 0);
    int const brawl = f.lines.RunUntil(f.script, "sound Jingle_Final_Brawling.wav", 10);
    ASSERT_GE(brawl, 0) << f.game.Timeline();
    EXPECT_GE(f.game.FrameOf("silence"), 0);
    EXPECT_TRUE(f.profile->IsBrawling() || f.game.FrameOf("next scene") < 0);
    EXPECT_GE(f.lines.RunUntil(f.script, "next scene", 1000), 0) << f.game.Timeline();
    EXPECT_FALSE(f.profile->IsBrawling());
}

// Time attack: no talk, no guards' fight, no question; the clock stops at Sheperd's defeat and the recap
// card ends the run on the level selection rather than in the story's last scene.
TEST(BrFinalBossScriptTest, InTimeAttackTheRunEndsOnTheLevelSelection)
{
    BrFinalFight f(GAME_MODE_TIME_ATTACK, {"Razad"});
    ASSERT_GE(f.lines.RunUntil(f.script, "sound Niveau6_SousScene3.wav"), 0) << f.game.Timeline();
    EXPECT_TRUE(f.profile->GetTimer()->IsRunning());
    EXPECT_FALSE(f.guards[0]->GetIsAIActive());
    f.sheperd->SetCurrentHitPoints(0);
    f.lines.Frame(f.script);
    f.lines.Frame(f.script);
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.lines.RunUntil(f.script, "level selection", 400), 0) << f.game.Timeline();
    EXPECT_FALSE(f.script->GetPanel(0).IsShown());
    EXPECT_EQ(f.game.FrameOf("next scene"), -1);
    EXPECT_EQ(f.game.FrameOf("line 1 Sheperd LOC01120"), -1);
}
} // namespace

namespace
{
// A game whose rules already let the heroes hurt each other keeps that rule after their duel.
TEST(BrFinalBossScriptTest, TheDuelGivesBackTheGamesFriendlyFireRule)
{
    BrFinalFight f(GAME_MODE_STORY, {"Razad", "Dozi"});
    f.game.app.SetFriendlyFire(true);
    f.RunToQuestion();
    f.Answer(f.heroes[0], 0);
    f.Answer(f.heroes[1], 1);
    f.Frames(40);
    f.heroes[1]->SetCurrentLifeCount(0);
    ASSERT_GE(f.lines.RunUntil(f.script, "next scene", 2000), 0) << f.game.Timeline();
    EXPECT_TRUE(f.game.app.GetFriendlyFire());
}
} // namespace
