#include "BrAgent.h"
#include "BrObstacle.h"
#include "BrScriptScene.h"
#include "BrScriptTrigger0301Start.h"
#include "BrScriptTrigger0401Start.h"
#include "BrScriptTrigger0501Start.h"
#include "BrScriptTrigger0601Start.h"
#include "BrYuppie.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kIntroHoldFrames = 24; // 3.0 s of black screen at the test's step
constexpr int kIntroFadeFrames = 8;  // 1.0 s of fade-in

enum class IntroLevel
{
    THREE,
    FOUR,
    FIVE,
    SIX
};

// A level's first scene: the heroes at the left, the level's enemies (two agents, a yuppie and a grunt,
// each in view unless moved), the opening fired by the first hero. Each key's text is the key itself.
class BrIntroScene : public BrScriptScene
{
public:
    BrIntroScene(IntroLevel level, BrGameMode mode, std::vector<char const*> const& heroTypes)
        : BrScriptScene(mode, heroTypes,
                        "<Entry><ID>LOC20004</ID><Text>Level %d</Text></Entry>" +
                            KeyEntries({"LOC02005", "LOC01331", "LOC01332", "LOC01333", "LOC01334"}) +
                            KeyEntries(1070, 1113),
                        "", false)
    {
        agents[0] = game.AddEnemy<BrAgent>(NoxVector3D(200.0f, -200.0f, 0.0f));
        agents[1] = game.AddEnemy<BrAgent>(NoxVector3D(250.0f, -150.0f, 0.0f));
        yuppie = game.AddEnemy<BrYuppie>(NoxVector3D(200.0f, -250.0f, 0.0f));
        grunt = game.AddEnemy(NoxVector3D(500.0f, -200.0f, 0.0f));
        switch (level)
        {
        case IntroLevel::THREE:
            script = game.AddScript<BrScriptTrigger0301Start, BrScriptTrigger0301StartDesc>();
            break;
        case IntroLevel::FOUR:
            script = game.AddScript<BrScriptTrigger0401Start, BrScriptTrigger0401StartDesc>();
            break;
        case IntroLevel::FIVE:
            script = game.AddScript<BrScriptTrigger0501Start, BrScriptTrigger0501StartDesc>();
            break;
        case IntroLevel::SIX:
            script = game.AddScript<BrScriptTrigger0601Start, BrScriptTrigger0601StartDesc>();
            break;
        }
    }

    void Fire() { script->Triggered(heroes[0]); }

    // Frames until the fight sound, at most maxFrames.
    int RunToFight(int maxFrames = 600) { return lines.RunUntil(script, "sound Gen_Fight.wav", maxFrames); }

    BrAgent* agents[2] = {nullptr, nullptr};
    BrYuppie* yuppie = nullptr;
    BrEnemy* grunt = nullptr;
    BrLevelIntro* script = nullptr;
};

struct IntroRow
{
    char const* name;
    IntroLevel level;
    std::vector<char const*> heroes;
    char const* music;   // of the hold's end, null for none
    bool walkDuringCard; // the heroes' controls while the card shows
    std::vector<std::string> lines;
};

// The story opening of each level: the hold, the music and the fade-in in the same frame, the controls
// while the card shows, the lines in order by their speakers with the solo or the duo wording, then the
// fight with the controls, damage and the frozen enemies back.
TEST(BrLevelIntroScriptTest, EachOpeningPlaysItsLinesInOrderAndGivesTheFightBack)
{
    IntroRow const rows[] = {
        {"3 solo",
         IntroLevel::THREE,
         {"Razad"},
         "Niveau3_SousScene1.wav",
         true,
         {"line 1 Razad LOC01070", "line 2 Grunt LOC01072"}},
        {"3 duo",
         IntroLevel::THREE,
         {"Dozi", "Razad"},
         "Niveau3_SousScene1.wav",
         true,
         {"line 1 Dozi LOC01071", "line 2 Grunt LOC01072"}},
        {"4 solo",
         IntroLevel::FOUR,
         {"Dozi"},
         "Niveau4_SousScene1.wav",
         true,
         {"line 1 Grunt LOC01083", "line 2 Dozi LOC01084", "line 1 Grunt LOC01086"}},
        {"4 duo",
         IntroLevel::FOUR,
         {"Razad", "Dozi"},
         "Niveau4_SousScene1.wav",
         true,
         {"line 1 Grunt LOC01083", "line 2 Razad LOC01085", "line 1 Grunt LOC01086"}},
        {"5 solo",
         IntroLevel::FIVE,
         {"Razad"},
         nullptr,
         false,
         {"line 1 Razad LOC01103", "line 2 Grunt LOC01104", "line 1 Razad LOC01106", "line 2 Grunt LOC01107",
          "line 2 Grunt LOC01109", "line 1 Razad LOC01110"}},
        {"5 duo",
         IntroLevel::FIVE,
         {"Razad", "Dozi"},
         nullptr,
         false,
         {"line 1 Razad LOC01103", "line 2 Grunt LOC01105", "line 1 Razad LOC01106", "line 2 Grunt LOC01108",
          "line 2 Grunt LOC01109", "line 1 Razad LOC01111"}},
        {"6 solo",
         IntroLevel::SIX,
         {"Dozi"},
         "Niveau6_SousScene1.wav",
         false,
         {"line 1 ZEV LOC01112", "line 2 Dozi LOC01113"}},
    };
    for (IntroRow const& row : rows)
    {
        BrIntroScene s(row.level, GAME_MODE_STORY, row.heroes);
        for (BrPlayer* hero : s.heroes)
            s.game.GiveControls(hero);
        s.Fire();
        int const fight = s.RunToFight();
        ASSERT_GE(fight, 0) << row.name << "\n" << s.game.Timeline();
        int const fadeIn = kIntroHoldFrames + 1;
        EXPECT_EQ(s.game.FrameOf("fade in"), fadeIn) << row.name;
        if (row.music != nullptr)
        {
            EXPECT_EQ(s.game.FrameOf(std::string("sound ") + row.music), fadeIn) << row.name;
        }
        int const controls = fadeIn + kIntroFadeFrames;
        // The heroes walk while the card shows in levels three and four, until the first line.
        int const controlsOff = row.walkDuringCard ? s.game.FrameOf(row.lines[0]) : controls;
        EXPECT_EQ(s.game.FrameOf("controls off 0"), controlsOff) << row.name;
        EXPECT_EQ(s.Lines(), row.lines) << row.name;
        EXPECT_GE(s.game.FrameOf("damage on"), 0) << row.name;
        EXPECT_TRUE(s.heroes[0]->GetEnableControls()) << row.name;
        EXPECT_TRUE(s.heroes.back()->GetEnableControls()) << row.name;
        s.lines.Frame(s.script);
        BrEnemy const* speaker = row.level == IntroLevel::FOUR  ? static_cast<BrEnemy*>(s.yuppie)
                                 : row.level == IntroLevel::SIX ? s.grunt
                                                                : s.agents[0];
        EXPECT_TRUE(speaker->GetIsAIActive()) << row.name;
        if (row.level == IntroLevel::FIVE)
        {
            EXPECT_TRUE(s.agents[1]->GetIsAIActive());
            // The level's music follows the fight sound once it has stopped.
            EXPECT_EQ(s.game.FrameOf("sound Niveau5_SousScene1.wav"), -1);
            dynamic_cast<BrScriptRecorder<BrScriptTrigger0501Start>*>(s.script)->playing.clear();
            s.lines.Frame(s.script);
            EXPECT_EQ(s.game.FrameOf("sound Niveau5_SousScene1.wav"), s.game.app.frame);
        }
    }
}

// Levels three and four without a hero in the way: the card ends, the enemy is still out of view, the
// heroes keep walking; the lines start in the first frame the enemy stands at x 300.
TEST(BrLevelIntroScriptTest, TheLinesWaitForTheEnemyInViewWithTheHeroesFree)
{
    for (IntroLevel level : {IntroLevel::THREE, IntroLevel::FOUR})
    {
        BrIntroScene s(level, GAME_MODE_STORY, {"Razad"});
        BrEnemy* speaker = level == IntroLevel::THREE ? static_cast<BrEnemy*>(s.agents[0]) : s.yuppie;
        speaker->SetPosition(NoxVector3D(800.0f, -200.0f, 0.0f));
        s.Fire();
        for (int i = 0; i < 100; ++i)
            s.lines.Frame(s.script);
        EXPECT_FALSE(s.script->GetTitle().IsCreated());
        EXPECT_TRUE(s.Lines().empty());
        EXPECT_TRUE(s.heroes[0]->GetEnableControls());
        speaker->SetPosition(NoxVector3D(300.0f, -200.0f, 0.0f));
        s.lines.Frame(s.script);
        EXPECT_EQ(s.Lines().size(), 1u) << s.game.Timeline();
        EXPECT_FALSE(s.heroes[0]->GetEnableControls());
    }
}

// An enemy that never comes into view does not hold the opening: the lines start after the time-out.
TEST(BrLevelIntroScriptTest, AnEnemyThatNeverComesIntoViewDoesNotHoldTheOpening)
{
    BrIntroScene s(IntroLevel::FOUR, GAME_MODE_STORY, {"Razad"});
    s.yuppie->SetPosition(NoxVector3D(5000.0f, -200.0f, 0.0f));
    s.Fire();
    int const cardShown = kIntroHoldFrames + kIntroFadeFrames + 2;
    int const cardGone = cardShown + 24 + 1;
    int const timeOut = static_cast<int>(BrLevelIntro::APPROACH_TIME_OUT / BrScriptTestGame::STEP);
    s.lines.RunUntil(s.script, "line 1 Grunt LOC01083", cardGone + timeOut + 10);
    EXPECT_EQ(s.game.FrameOf("line 1 Grunt LOC01083"), cardGone + timeOut - 1) << s.game.Timeline();
    EXPECT_GE(s.RunToFight(), 0);
}

// Time attack in levels three to five: the short card with the time-attack text, no line, the clock
// running from the frame the card goes and the fight in the next frame. Level six keeps its lines and
// leaves the clock to the next scene.
TEST(BrLevelIntroScriptTest, TimeAttackSkipsTheLinesAndStartsTheClockWithTheCardsEnd)
{
    for (IntroLevel level : {IntroLevel::THREE, IntroLevel::FOUR, IntroLevel::FIVE})
    {
        BrIntroScene s(level, GAME_MODE_TIME_ATTACK, {"Razad"});
        s.Fire();
        int cardFrame = -1, clockFrame = -1;
        std::string description;
        for (int frame = 1; frame <= 80 && s.game.FrameOf("sound Gen_Fight.wav") < 0; ++frame)
        {
            s.lines.Frame(s.script);
            if (cardFrame < 0 && s.script->GetTitle().IsCreated())
            {
                cardFrame = frame;
                description = s.script->GetTitle().GetDescLabel()->GetText().ToUTF8();
            }
            if (clockFrame < 0 && s.profile->GetTimer()->IsRunning())
                clockFrame = frame;
        }
        int const cardFrames = static_cast<int>(BrLevelIntro::TIME_ATTACK_TITLE / BrScriptTestGame::STEP);
        EXPECT_EQ(description, "LOC02005");
        EXPECT_EQ(clockFrame, cardFrame + cardFrames + 1);
        EXPECT_FALSE(s.script->GetTitle().IsCreated());
        EXPECT_TRUE(s.Lines().empty());
        EXPECT_EQ(s.game.FrameOf("damage on"), clockFrame + 1) << s.game.Timeline();
        EXPECT_TRUE(s.heroes[0]->GetEnableControls());
    }
    BrIntroScene six(IntroLevel::SIX, GAME_MODE_TIME_ATTACK, {"Razad"});
    six.Fire();
    ASSERT_GE(six.RunToFight(), 0);
    EXPECT_EQ(six.Lines(), (std::vector<std::string>{"line 1 ZEV LOC01112", "line 2 Razad LOC01113"}));
    EXPECT_FALSE(six.profile->GetTimer()->IsRunning());
}

// With the first player out of lives the second is the active hero: he speaks, in the solo wording.
TEST(BrLevelIntroScriptTest, TheSecondPlayerSpeaksAloneWhenTheFirstIsOut)
{
    BrIntroScene s(IntroLevel::THREE, GAME_MODE_STORY, {"Razad", "Dozi"});
    s.heroes[0]->SetCurrentLifeCount(0);
    s.Fire();
    ASSERT_GE(s.RunToFight(), 0);
    EXPECT_EQ(s.Lines().at(0), "line 1 Dozi LOC01070");
}

// A scene without the enemy an opening looks for still opens: the enemy's lines are left out and the
// heroes get their controls and damage back.
TEST(BrLevelIntroScriptTest, AnOpeningWithoutItsEnemyStillGivesTheControlsBack)
{
    for (IntroLevel level : {IntroLevel::THREE, IntroLevel::FOUR, IntroLevel::FIVE})
    {
        BrIntroScene s(level, GAME_MODE_STORY, {"Razad"});
        for (BrEnemy* enemy : {static_cast<BrEnemy*>(s.agents[0]), static_cast<BrEnemy*>(s.agents[1]),
                               static_cast<BrEnemy*>(s.yuppie)})
            enemy->SetRender(false, true); // hidden enemies are not taken
        s.Fire();
        ASSERT_GE(s.RunToFight(), 0) << s.game.Timeline();
        for (std::string const& line : s.Lines())
            EXPECT_EQ(line.find("Grunt"), std::string::npos) << line;
        EXPECT_TRUE(s.heroes[0]->GetEnableControls());
        EXPECT_GE(s.game.FrameOf("damage on"), 0);
    }
}

// Level six freezes every enemy and wakes only those shown and enabled at the fight.
TEST(BrLevelIntroScriptTest, LevelSixWakesOnlyTheEnemiesInPlay)
{
    BrIntroScene s(IntroLevel::SIX, GAME_MODE_STORY, {"Razad"});
    s.Fire();
    EXPECT_FALSE(s.grunt->GetIsAIActive());
    EXPECT_FALSE(s.agents[0]->GetIsAIActive());
    s.agents[1]->SetRender(false, true);
    s.yuppie->SetEnabled(false, true);
    ASSERT_GE(s.RunToFight(), 0);
    s.lines.Frame(s.script);
    EXPECT_TRUE(s.grunt->GetIsAIActive());
    EXPECT_TRUE(s.agents[0]->GetIsAIActive());
    EXPECT_FALSE(s.agents[1]->GetIsAIActive());
    EXPECT_FALSE(s.yuppie->GetIsAIActive());
}

// The props that make the ambient sounds are found by their names: the small fountains, then the large,
// in the world's order; the incinerators and the torture-room windows.
TEST(BrLevelIntroScriptTest, TheAmbientPropsAreFoundByTheirNames)
{
    auto addProp = [](BrScriptTestGame& game, char const* type)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        auto* prop = game.app.GetGameAssetManager()->CreateGameAsset<BrObstacle, BrGameAssetDesc>(&desc);
        game.app.AddWorldChild(prop);
    };
    BrIntroScene three(IntroLevel::THREE, GAME_MODE_STORY, {"Razad"});
    for (char const* type : {"L31_FontaineG_01", "L31_FontaineP_01", "L31_FontaineP_01", "Banc"})
        addProp(three.game, type);
    three.Fire();
    EXPECT_EQ(dynamic_cast<BrScriptTrigger0301Start*>(three.script)->GetFountainCount(), 3u);

    BrIntroScene six(IntroLevel::SIX, GAME_MODE_STORY, {"Razad"});
    for (char const* type : {"L61_P2_Incinerateur", "L61_P2_BaieVitreStores", "L61_P2_Incinerateur"})
        addProp(six.game, type);
    six.Fire();
    auto const* sixScript = dynamic_cast<BrScriptTrigger0601Start*>(six.script);
    EXPECT_EQ(sixScript->GetIncineratorCount(), 2u);
    EXPECT_EQ(sixScript->GetWindowCount(), 1u);
    // The ambient step runs with them for the rest of the scene.
    ASSERT_GE(six.RunToFight(), 0);
    six.game.Frames(six.script, 5);
    EXPECT_EQ(six.script->GetStep(), 7);
}

// An opening no hero touches never clears the screen nor shows its card.
TEST(BrLevelIntroScriptTest, AnUntouchedOpeningDoesNothing)
{
    BrIntroScene s(IntroLevel::FIVE, GAME_MODE_STORY, {"Razad"});
    s.heroes[0]->SetPosition(NoxVector3D(5000.0f, -200.0f, 0.0f));
    s.game.Frames(s.script, 100);
    EXPECT_TRUE(s.game.app.events.empty()) << s.game.Timeline();
    EXPECT_FALSE(s.script->GetTitle().IsCreated());
}
} // namespace
