#include "BrBossFight.h"
#include "BrSchuld.h"
#include "BrSchuldDesc.h"
#include "BrScriptTrigger0204End.h"

#include <gtest/gtest.h>

namespace
{
// The fourth street of the second level: the Schuld in view, the heroes at the left, the script fired by
// the first hero. Each key's text is the key itself.
class BrSchuldFight : public BrBossFight<BrScriptTrigger0204End, BrScriptTrigger0204EndDesc>
{
public:
    BrSchuldFight(BrGameMode mode, std::vector<char const*> const& types)
        : BrBossFight(mode, types, KeyEntries(1056, 1069))
    {
        schuld = AddBoss<BrSchuld, BrSchuldDesc>("Schuld", NoxVector3D(400.0f, -200.0f, 0.0f));
        schuld->SetCurrentHitPoints(20);
        Fire();
    }

    BrSchuld* schuld = nullptr;
};

// The story's lines by hero and player count: the longer exchange for Razad, the epilogue's question for
// one hero or two, the TV's news; then the next scene.
TEST(BrLevelTwoBossScriptTest, TheStorysLinesFollowTheHeroesInPlayAndTheLevelHandsOver)
{
    struct Row
    {
        std::vector<char const*> heroes;
        std::vector<std::string> intro;
        char const* question;
    };
    Row const rows[] = {
        {{"Razad"},
         {"line 1 Schuld LOC01056", "line 2 Razad LOC01057", "line 1 Schuld LOC01058",
          "line 2 Razad LOC01059"},
         "line 2 Razad LOC01061"},
        {{"Dozi"}, {"line 1 Schuld LOC01056", "line 2 Dozi LOC01059"}, "line 2 Dozi LOC01061"},
        {{"Dozi", "Razad"}, {"line 1 Schuld LOC01056", "line 2 Dozi LOC01059"}, "line 2 Dozi LOC01062"},
    };
    for (Row const& row : rows)
    {
        BrSchuldFight f(GAME_MODE_STORY, row.heroes);
        ASSERT_GE(f.lines.RunUntil(f.script, "sound Niveau2_Boss.wav"), 0) << f.game.Timeline();
        EXPECT_EQ(f.Lines(), row.intro) << row.heroes[0];
        EXPECT_TRUE(f.schuld->GetIsAIActive());
        EXPECT_EQ(f.schuld->GetAIMode(), 1);
        f.schuld->SetCurrentHitPoints(0);
        int const next = f.lines.RunUntil(f.script, "next scene", 2000);
        ASSERT_GE(next, 0) << f.game.Timeline();
        EXPECT_GE(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), 0);
        std::vector<std::string> const all = f.Lines();
        std::vector<std::string> const epilogue(all.begin() + static_cast<long>(row.intro.size()), all.end());
        std::string const hero = std::string(" ") + row.heroes[0] + " ";
        std::vector<std::string> const expected = {"line 1 Schuld LOC01060",    row.question,
                                                   "line 1 Schuld LOC01063",    "line 2" + hero + "LOC01064",
                                                   "line 1 Schuld LOC01065",    "line 2 TV LOC01066",
                                                   "line 2 TV LOC01067",        "line 1 Schuld LOC01068",
                                                   "line 2" + hero + "LOC01069"};
        EXPECT_EQ(epilogue, expected) << row.heroes[0];
    }
}

// A Schuld who never comes to rest in view does not hold the scene: the lines start after the time-out.
TEST(BrLevelTwoBossScriptTest, ASchuldThatNeverStopsInViewDoesNotHoldTheScene)
{
    BrSchuldFight f(GAME_MODE_STORY, {"Dozi"});
    f.schuld->SetPosition(NoxVector3D(5000.0f, -200.0f, 0.0f));
    int const faded = f.lines.RunUntil(f.script, "fade in");
    int const timeOut = static_cast<int>(BrScriptTrigger0204End::APPROACH_TIME_OUT / BrScriptTestGame::STEP);
    f.lines.RunUntil(f.script, "line 1 Schuld LOC01056", timeOut + 10);
    EXPECT_EQ(f.game.FrameOf("line 1 Schuld LOC01056"), faded + timeOut) << f.game.Timeline();
}

// Kept short of his place in view (the heroes hold the view still, something keeps him moving), the Schuld
// is taken as there once he has come no nearer for the stall's seconds, long before the time-out; one still
// coming nearer is waited for until he is there.
TEST(BrLevelTwoBossScriptTest, ASchuldWhoCannotReachHisPlaceInViewGoesOnAfterTheStall)
{
    NoxVector3D const still(0.0f, 0.0f, 0.0f);
    BrBossKeptRow const rows[] = {
        {"at rest in view, right of his place",
         {NoxVector3D(620.0f, -200.0f, 0.0f), still, still},
         BossStallFrames() + 1},
        {"at his place, never at rest",
         {NoxVector3D(400.0f, -200.0f, 0.0f), still, NoxVector3D(200.0f, 0.0f, 0.0f)},
         BossStallFrames() + 1},
        {"still coming nearer",
         {NoxVector3D(640.0f, -200.0f, 0.0f), NoxVector3D(-1.5f, 0.0f, 0.0f), still},
         28},
    };
    for (BrBossKeptRow const& row : rows)
    {
        BrSchuldFight f(GAME_MODE_STORY, {"Dozi"});
        f.schuld->SetPosition(NoxVector3D(5000.0f, -200.0f, 0.0f));
        ASSERT_GE(f.lines.RunUntil(f.script, "fade in"), 0) << row.name << "\n" << f.game.Timeline();
        BrScriptTestGame const& game = f.game;
        ExpectBossKeptShort(f.lines, f.script, f.schuld, row, game,
                            [&game] { return game.FrameOf("line 1 Schuld LOC01056") >= 0; });
    }
}

// The Schuld beaten before his fight began ends it: on his way into view, or in the middle of his lines.
TEST(BrLevelTwoBossScriptTest, ASchuldBeatenBeforeHisFightBeganEndsIt)
{
    struct Row
    {
        char const* moment;
        char const* until;
        NoxVector3D place;
    };
    Row const rows[] = {
        {"on his way into view", "fade in", NoxVector3D(5000.0f, -200.0f, 0.0f)},
        {"in his lines", "line 2 Razad LOC01057", NoxVector3D(400.0f, -200.0f, 0.0f)},
    };
    for (Row const& row : rows)
    {
        BrSchuldFight f(GAME_MODE_STORY, {"Razad"});
        f.schuld->SetPosition(row.place);
        ASSERT_GE(f.lines.RunUntil(f.script, row.until), 0) << f.game.Timeline();
        f.ExpectBeatenBossEndsHisFight(f.schuld, row.moment);
    }
}

// Time attack: the clock stops at the defeat, no finisher, no epilogue; the recap card ends the run on the
// level selection.
TEST(BrLevelTwoBossScriptTest, InTimeAttackTheClockStopsAtTheDefeatAndTheCardEndsTheRun)
{
    BrSchuldFight f(GAME_MODE_TIME_ATTACK, {"Razad"});
    f.profile->GetTimer()->Start();
    ASSERT_GE(f.lines.RunUntil(f.script, "sound Niveau2_Boss.wav"), 0);
    f.schuld->SetCurrentHitPoints(0);
    f.lines.Frame(f.script);
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.lines.RunUntil(f.script, "level selection", 400), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), -1);
    EXPECT_EQ(f.game.FrameOf("line 1 Schuld LOC01060"), -1);
    EXPECT_EQ(f.game.FrameOf("next scene"), -1);
}
} // namespace
