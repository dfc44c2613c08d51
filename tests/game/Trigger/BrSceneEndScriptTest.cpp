#include "BrScriptTestGame.h"
#include "BrScriptTrigger0101End.h"
#include "BrScriptTrigger0102End.h"
#include "BrScriptTrigger0201End.h"
#include "BrScriptTrigger0301End.h"
#include "BrScriptTrigger0402End.h"
#include "BrScriptTrigger0601End.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Frames of 0.125 s from the firing, with every enemy down and both heroes (controls on) standing in the
// zone: a fade lasts 8 frames.
struct EndRow
{
    char const* name;
    BrScriptTestGame::Maker<> make;
    int controlsOff; // the frame the heroes lose their controls
    int fadeOut;
    int nextScene;
    int clockStop; // -1: the clock runs on
};

EndRow const kEnds[] = {
    {"0101End", BrScriptTestGame::MakerOf<BrScriptTrigger0101End, BrScriptTrigger0101EndDesc>(), 1, 1, 9, 1},
    {"0102End", BrScriptTestGame::MakerOf<BrScriptTrigger0102End, BrScriptTrigger0102EndDesc>(), 67, 67, 75,
     -1},
    {"0201End", BrScriptTestGame::MakerOf<BrScriptTrigger0201End, BrScriptTrigger0201EndDesc>(), 11, 3, 11,
     3},
    {"0301End", BrScriptTestGame::MakerOf<BrScriptTrigger0301End, BrScriptTrigger0301EndDesc>(), 11, 3, 11,
     3},
    {"0402End", BrScriptTestGame::MakerOf<BrScriptTrigger0402End, BrScriptTrigger0402EndDesc>(), 11, 3, 11,
     3},
    {"0601End", BrScriptTestGame::MakerOf<BrScriptTrigger0601End, BrScriptTrigger0601EndDesc>(), 11, 3, 11,
     3},
};

TEST(BrSceneEndScriptTest, EachSceneEndFadesStopsTheClockAndAsksForTheNextSceneInItsOwnFrames)
{
    for (EndRow const& row : kEnds)
    {
        BrScriptTestGame game;
        BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
        profile->GetTimer()->Start();
        BrPlayer* heroes[] = {game.AddHero("Razad"), game.AddHero("Dozi")};
        BrScriptTrigger* script = row.make(game);
        for (BrPlayer* hero : heroes)
            game.GiveControls(hero);
        script->Triggered(heroes[0]);
        int clockStop = -1;
        for (int frame = 1; frame <= 80; ++frame)
        {
            game.Frame(script);
            if (clockStop < 0 && !profile->GetTimer()->IsRunning())
                clockStop = frame;
        }
        EXPECT_EQ(game.FrameOf("controls off 0"), row.controlsOff) << row.name << "\n" << game.Timeline();
        EXPECT_EQ(game.FrameOf("controls off 1"), row.controlsOff) << row.name;
        EXPECT_EQ(game.FrameOf("fade out"), row.fadeOut) << row.name;
        EXPECT_EQ(game.FrameOf("silence"), row.nextScene) << row.name;
        EXPECT_EQ(game.FrameOf("next scene"), row.nextScene) << row.name;
        EXPECT_EQ(game.Count("next scene"), 1) << row.name;
        EXPECT_EQ(clockStop, row.clockStop) << row.name;
    }
}

TEST(BrSceneEndScriptTest, AStandingEnemyHoldsTheExitAndAHiddenOneDoesNot)
{
    for (EndRow const& row : kEnds)
    {
        if (std::string(row.name) == "0101End")
            continue;
        BrScriptTestGame game;
        game.UseProfile(GAME_MODE_STORY);
        BrPlayer* hero = game.AddHero("Razad");
        BrEnemy* standing = game.AddEnemy(NoxVector3D(300.0f, 0.0f, 0.0f));
        BrEnemy* held = game.AddEnemy(NoxVector3D(300.0f, 0.0f, 0.0f));
        held->SetRender(false, true);
        BrScriptTrigger* script = row.make(game);
        script->Triggered(hero);
        game.Frames(script, 100);
        EXPECT_EQ(game.FrameOf("fade out"), -1) << row.name;
        standing->SetCurrentHitPoints(0);
        game.Frames(script, 100);
        EXPECT_EQ(game.Count("next scene"), 1) << row.name << "\n" << game.Timeline();
    }
}

// The exit waits for a hero in its zone. The view lets the heroes walk on beyond an exit short of the
// street's end: one who stands past it, further along the street, has reached it too; one short of it has not.
TEST(BrSceneEndScriptTest, TheExitWaitsForAHeroInTheZoneOrPastIt)
{
    struct
    {
        char const* name;
        float x; // where the hero goes once the wait has run
    } const cases[] = {{"in the zone", 0.0f}, {"past the exit, further along", 600.0f}};
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrScriptTestGame game;
        game.UseProfile(GAME_MODE_STORY);
        BrPlayer* hero = game.AddHero("Razad", NoxVector3D(-1000.0f, 0.0f, 0.0f));
        BrScriptTrigger* script = game.AddScript<BrScriptTrigger0201End, BrScriptTrigger0201EndDesc>();
        script->Triggered(hero);
        game.Frames(script, 50);
        EXPECT_EQ(game.FrameOf("fade out"), -1) << "short of the exit";
        hero->SetPosition(NoxVector3D(c.x, 0.0f, 0.0f));
        game.Frames(script, 2);
        EXPECT_EQ(game.FrameOf("fade out"), 52) << game.Timeline();
    }
}

// The first street's end, which the meeting with Doze places on the street, fires by itself: by a hero in
// its zone, and by one who stands past it (the view may have let the heroes walk to the street's end before
// the meeting), whichever player he is; a hero short of it fires nothing.
TEST(BrSceneEndScriptTest, TheFirstStreetsEndFiresForAHeroInItsZoneOrPastIt)
{
    struct
    {
        char const* name;
        std::vector<float> xs; // each hero's place along the street; the end stands at 0
        bool fires;
    } const cases[] = {
        {"one hero short of it", {-1000.0f}, false},
        {"one hero in its zone", {0.0f}, true},
        {"one hero past it", {600.0f}, true},
        {"two heroes short of it", {-1000.0f, -900.0f}, false},
        {"the first short of it, the second past it", {-1000.0f, 600.0f}, true},
        {"both past it", {600.0f, 560.0f}, true},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrScriptTestGame game;
        game.UseProfile(GAME_MODE_STORY);
        char const* const types[] = {"Razad", "Dozi"};
        for (size_t i = 0; i < c.xs.size(); ++i)
            game.GiveControls(game.AddHero(types[i], NoxVector3D(c.xs[i], 0.0f, 0.0f)));
        BrScriptTrigger* end = game.AddScript<BrScriptTrigger0101End, BrScriptTrigger0101EndDesc>();
        game.Frames(end, 20);
        EXPECT_EQ(game.Count("next scene"), c.fires ? 1 : 0) << game.Timeline();
        EXPECT_EQ(game.FrameOf("controls off 0") >= 0, c.fires);
    }
}

TEST(BrSceneEndScriptTest, TheConfirmActionCutsTheFirstLevelsPauseOnlyAfterItsFirstMoments)
{
    BrScriptTestGame game;
    game.UseProfile(GAME_MODE_STORY);
    BrPlayer* hero = game.AddHero("Razad");
    hero->SetControlMapValue(ACTION_USE, 1.0f);
    BrScriptTrigger* script = game.AddScript<BrScriptTrigger0102End, BrScriptTrigger0102EndDesc>();
    script->Triggered(hero);
    game.Frames(script, 20);
    // The pause starts in frame 3 (8 s); its second frame leaves 7.75 s, below 7.8: cut.
    EXPECT_EQ(game.FrameOf("fade out"), 5) << game.Timeline();
    EXPECT_EQ(game.FrameOf("next scene"), 13);
}

TEST(BrSceneEndScriptTest, AResetSceneEndStartsAgainWithoutASecondRequest)
{
    BrScriptTestGame game;
    game.UseProfile(GAME_MODE_STORY);
    BrPlayer* hero = game.AddHero("Razad");
    BrScriptTrigger* script = game.AddScript<BrScriptTrigger0301End, BrScriptTrigger0301EndDesc>();
    script->Triggered(hero);
    game.Frames(script, 4);
    // Out of the zone, so that the trigger does not fire again by itself.
    hero->SetPosition(NoxVector3D(-3000.0f, 0.0f, 0.0f));
    script->Reset();
    game.app.fadeLeft = 0.0f;
    game.Frames(script, 20);
    EXPECT_EQ(game.Count("next scene"), 0) << "untriggered until a hero fires it again";
    hero->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
    game.Frames(script, 20);
    EXPECT_EQ(game.Count("next scene"), 1) << "fired again by the hero in the zone\n" << game.Timeline();
}
} // namespace
