#include "BrBossFight.h"
#include "BrFRedore.h"
#include "BrScriptTrigger0602End.h"

#include <gtest/gtest.h>

namespace
{
// The end of level six's second scene: FRedore out of view at the right, the heroes at the left, the script
// fired by the first hero. Each key's text is the key itself; Zerido joins the test's heroes.
class BrFRedoreFight : public BrBossFight<BrScriptTrigger0602End, BrScriptTrigger0602EndDesc>
{
public:
    BrFRedoreFight(BrGameMode mode, std::vector<char const*> const& types, bool withFRedore = true)
        : BrBossFight(mode, types, KeyEntries(1114, 1119),
                      "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                          BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                          BrStateTestWorld::Entry("Zerido", 3, 4, 2) +
                          BrStateTestWorld::Entry("Grunt", 1, 1, 2) + "</Characters>")
    {
        if (withFRedore)
            fRedore = game.AddEnemy<BrFRedore>(NoxVector3D(900.0f, -200.0f, 0.0f));
        Fire();
    }

    // The level scrolls FRedore into view.
    void BringIn() { fRedore->SetPosition(NoxVector3D(400.0f, -200.0f, 0.0f)); }

    BrFRedore* fRedore = nullptr;
};

// The introduction by the heroes in play: Zerido, active or passive, adds his exchange with FRedore,
// spoken by the active hero; then the fight, the finisher, the counting recap and the next scene.
TEST(BrLevelSixBossScriptTest, TheLinesFollowTheHeroesInPlayAndTheSceneHandsOver)
{
    struct Row
    {
        std::vector<char const*> heroes;
        std::vector<std::string> intro;
    };
    Row const rows[] = {
        {{"Razad"},
         {"line 1 Grunt LOC01114", "line 2 Razad LOC01115", "line 1 Grunt LOC01118",
          "line 2 Razad LOC01119"}},
        {{"Zerido"},
         {"line 1 Grunt LOC01114", "line 2 Zerido LOC01115", "line 2 Zerido LOC01116",
          "line 1 Grunt LOC01117", "line 1 Grunt LOC01118", "line 2 Zerido LOC01119"}},
        {{"Dozi", "Zerido"},
         {"line 1 Grunt LOC01114", "line 2 Dozi LOC01115", "line 2 Dozi LOC01116", "line 1 Grunt LOC01117",
          "line 1 Grunt LOC01118", "line 2 Dozi LOC01119"}},
    };
    for (Row const& row : rows)
    {
        BrFRedoreFight f(GAME_MODE_STORY, row.heroes);
        f.game.Frames(f.script, 10);
        EXPECT_TRUE(f.Lines().empty()) << "FRedore still out of view";
        EXPECT_TRUE(f.heroes[0]->GetEnableControls());
        f.BringIn();
        ASSERT_GE(f.lines.RunUntil(f.script, "sound Niveau6_Boss.wav"), 0) << f.game.Timeline();
        EXPECT_EQ(f.Lines(), row.intro) << row.heroes[0];
        EXPECT_EQ(f.game.Count("sound Niveau1_Break.wav"), 1);
        EXPECT_TRUE(f.fRedore->GetIsAIActive());
        EXPECT_TRUE(f.heroes[0]->GetEnableControls());
        f.fRedore->SetCurrentHitPoints(0);
        ASSERT_GE(f.lines.RunUntil(f.script, "next scene", 2000), 0) << f.game.Timeline();
        EXPECT_GE(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), 0);
        EXPECT_GE(f.game.FrameOf("scroll free"), 0);
    }
}

// The fight starts three seconds after the last line has been typed out, not after the firing.
TEST(BrLevelSixBossScriptTest, TheFightStartsThreeSecondsAfterTheLastLine)
{
    BrFRedoreFight f(GAME_MODE_STORY, {"Razad"});
    f.game.Frames(f.script, 40);
    f.BringIn();
    f.lines.RunUntil(f.script, "line 2 Razad LOC01119");
    int lastTyped = -1;
    for (int frame = 0; frame < 400 && f.game.FrameOf("sound Niveau6_Boss.wav") < 0; ++frame)
    {
        f.lines.Frame(f.script);
        if (lastTyped < 0 && !f.script->HudDialogTyping())
            lastTyped = f.game.app.frame;
    }
    int const hold = static_cast<int>(BrScriptTrigger0602End::HOLD / BrScriptTestGame::STEP);
    EXPECT_EQ(f.game.FrameOf("sound Niveau6_Boss.wav"), lastTyped + hold) << f.game.Timeline();
}

// Time attack: no line and no finisher; the fight starts three seconds after FRedore comes into view and
// the card ends the run on the level selection.
TEST(BrLevelSixBossScriptTest, TimeAttackFightsAtOnceAndEndsOnTheLevelSelection)
{
    BrFRedoreFight f(GAME_MODE_TIME_ATTACK, {"Razad"});
    f.profile->GetTimer()->Start();
    f.BringIn();
    int const fight = f.lines.RunUntil(f.script, "sound Niveau6_Boss.wav");
    ASSERT_GE(fight, 0);
    EXPECT_EQ(fight, static_cast<int>(BrScriptTrigger0602End::HOLD / BrScriptTestGame::STEP) + 2);
    EXPECT_TRUE(f.Lines().empty());
    f.fRedore->SetCurrentHitPoints(0);
    f.lines.Frame(f.script);
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.lines.RunUntil(f.script, "level selection", 400), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), -1);
    EXPECT_EQ(f.game.FrameOf("next scene"), -1);
}

// Kept short of his place in view (the heroes hold the view still), FRedore is taken as there once he has
// come no nearer for the stall's seconds, long before the time-out; one still coming nearer is waited for
// until he is there.
TEST(BrLevelSixBossScriptTest, AFRedoreWhoCannotReachHisPlaceInViewGoesOnAfterTheStall)
{
    NoxVector3D const still(0.0f, 0.0f, 0.0f);
    BrBossKeptRow const rows[] = {
        {"held in view, right of his place",
         {NoxVector3D(560.0f, -200.0f, 0.0f), still, still},
         BossStallFrames() + 2},
        {"still coming nearer",
         {NoxVector3D(560.0f, -200.0f, 0.0f), NoxVector3D(-1.5f, 0.0f, 0.0f), still},
         43},
    };
    for (BrBossKeptRow const& row : rows)
    {
        BrFRedoreFight f(GAME_MODE_STORY, {"Razad"});
        BrScriptTestGame const& game = f.game;
        ExpectBossKeptShort(f.lines, f.script, f.fRedore, row, game,
                            [&game] { return game.FrameOf("line 1 Grunt LOC01114") >= 0; });
    }
}

// FRedore who never comes into view, or a scene without him, does not hold the heroes: the scene still
// goes on to its end.
TEST(BrLevelSixBossScriptTest, AMissingOrDistantFRedoreDoesNotHoldTheScene)
{
    BrFRedoreFight distant(GAME_MODE_STORY, {"Razad"});
    int const timeOut = static_cast<int>(BrScriptTrigger0602End::APPROACH_TIME_OUT / BrScriptTestGame::STEP);
    distant.lines.RunUntil(distant.script, "line 1 Grunt LOC01114", timeOut + 10);
    EXPECT_EQ(distant.game.FrameOf("line 1 Grunt LOC01114"), timeOut + 1) << distant.game.Timeline();

    BrFRedoreFight missing(GAME_MODE_STORY, {"Razad"}, false);
    EXPECT_GE(missing.lines.RunUntil(missing.script, "next scene", 2000), 0) << missing.game.Timeline();
    EXPECT_TRUE(missing.heroes[0]->GetEnableControls() || missing.game.FrameOf("controls on 0") >= 0);
}
} // namespace
