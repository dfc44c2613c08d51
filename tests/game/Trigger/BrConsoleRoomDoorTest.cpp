#include "BrFRedore.h"
#include "BrGoWatch.h"
#include "BrObstacle.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0602Start.h"

#include <gtest/gtest.h>

namespace
{
using DoorScript = BrScriptRecorder<BrScriptTrigger0602Start>;

constexpr int kDoorHoldFrames = 24; // 3.0 s at the test's step
constexpr int kDoorFadeFrames = 8;  // 1.0 s of fade-in

// The console room: consoles with hit points, the closed door and the two pieces of the open one, FRedore
// further on; the script fired by the first hero.
struct ConsoleRoom
{
    ConsoleRoom(BrGameMode mode, unsigned int consoleCount, bool withDoors = true)
    {
        profile = game.UseProfile(mode);
        heroes[0] = game.AddHero("Razad");
        heroes[1] = game.AddHero("Dozi");
        for (unsigned int i = 0; i < consoleCount; ++i)
        {
            consoles.push_back(AddProp(BrScriptTrigger0602Start::CONSOLE));
            consoles.back()->SetCurrentHitPoints(10.0f);
        }
        if (withDoors)
        {
            closed = AddProp(BrScriptTrigger0602Start::CLOSED_DOOR);
            back = AddProp(BrScriptTrigger0602Start::OPEN_DOOR_BACK);
            front = AddProp(BrScriptTrigger0602Start::OPEN_DOOR_FRONT);
        }
        fRedore = game.AddEnemy<BrFRedore>(NoxVector3D(4000.0f, -200.0f, 0.0f));
        script = game.AddScript<BrScriptTrigger0602Start, BrScriptTrigger0602StartDesc>();
    }

    BrObstacle* AddProp(char const* type)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        auto* prop = game.app.GetGameAssetManager()->CreateGameAsset<BrObstacle, BrGameAssetDesc>(&desc);
        game.app.AddWorldChild(prop);
        return prop;
    }

    bool Open() const
    {
        return !closed->GetRender() && !closed->GetEnabled() && front->GetRender() && front->GetEnabled() &&
               back->GetRender() && back->GetEnabled();
    }

    BrScriptTestGame game;
    BrProfile* profile = nullptr;
    BrPlayer* heroes[2] = {nullptr, nullptr};
    std::vector<BrObstacle*> consoles;
    BrObstacle* closed = nullptr;
    BrObstacle* back = nullptr;
    BrObstacle* front = nullptr;
    BrFRedore* fRedore = nullptr;
    DoorScript* script = nullptr;
};

// Into the room: FRedore frozen and the open door hidden at the firing; silence, the scene's music and the
// fade-in after the hold; every player's controls once the picture is clear, the out-of-lives one too.
TEST(BrConsoleRoomDoorTest, TheRoomOpensOnTheMusicAndEveryPlayerGetsTheControls)
{
    ConsoleRoom room(GAME_MODE_STORY, 1);
    room.heroes[1]->SetCurrentLifeCount(0);
    room.script->Triggered(room.heroes[0]);
    EXPECT_FALSE(room.fRedore->GetIsAIActive());
    EXPECT_FALSE(room.front->GetRender());
    EXPECT_FALSE(room.back->GetEnabled());
    EXPECT_TRUE(room.closed->GetRender());
    room.game.Frames(room.script, 40);
    int const fadeIn = kDoorHoldFrames + 1;
    EXPECT_EQ(room.game.FrameOf("silence"), fadeIn) << room.game.Timeline();
    EXPECT_EQ(room.game.FrameOf("sound Niveau6_SousScene2.wav"), fadeIn);
    EXPECT_EQ(room.game.FrameOf("fade in"), fadeIn);
    EXPECT_EQ(room.game.FrameOf("controls on 0"), fadeIn + kDoorFadeFrames + 1);
    EXPECT_EQ(room.game.FrameOf("controls on 1"), fadeIn + kDoorFadeFrames + 1);
    EXPECT_FALSE(room.profile->GetTimer()->IsRunning()) << "no clock in a story game";
    EXPECT_FALSE(room.fRedore->GetIsAIActive()) << "FRedore waits for his own script";
}

// The door stays closed while one console stands, whatever the order they fall in, and opens in the frame
// the last one is down; without consoles it opens in the frame after the controls came.
TEST(BrConsoleRoomDoorTest, TheDoorOpensInTheFrameTheLastConsoleIsDown)
{
    struct Row
    {
        unsigned int consoles;
        std::vector<unsigned int> order; // of the consoles' falls
    };
    Row const rows[] = {{0, {}}, {1, {0}}, {3, {2, 0, 1}}, {3, {0, 1, 2}}};
    for (Row const& row : rows)
    {
        ConsoleRoom room(GAME_MODE_STORY, row.consoles);
        room.script->Triggered(room.heroes[0]);
        room.game.Frames(room.script, kDoorHoldFrames + kDoorFadeFrames + 2);
        ASSERT_EQ(room.game.FrameOf("controls on 0"), room.game.app.frame);
        for (unsigned int index : row.order)
        {
            room.game.Frames(room.script, 3);
            EXPECT_FALSE(room.Open()) << row.consoles;
            room.consoles[index]->SetCurrentHitPoints(index == row.order.back() ? 0.0f : -2.0f);
        }
        room.game.Frame(room.script);
        EXPECT_TRUE(room.Open()) << row.consoles;
        // It never closes again.
        if (!room.consoles.empty())
            room.consoles[0]->SetCurrentHitPoints(5.0f);
        room.game.Frames(room.script, 3);
        EXPECT_TRUE(room.Open()) << row.consoles;
    }
}

// The door sends nobody on: while a console stands the Go arrow's way is held, from the scene's start (the
// bot of a play test saw the arrow lead to the shut door), and it is open again once the door is.
TEST(BrConsoleRoomDoorTest, TheWayOnIsHeldUntilTheConsolesAreDown)
{
    ConsoleRoom room(GAME_MODE_STORY, 2);
    room.script->Triggered(room.heroes[0]);
    room.game.Frame(room.script);
    EXPECT_TRUE(room.script->HoldsTheWayOn());
    EXPECT_FALSE(BrGoWatch::IsWayOpen(room.game.app, 1));
    room.game.Frames(room.script, kDoorHoldFrames + kDoorFadeFrames + 2);
    room.consoles[0]->SetCurrentHitPoints(0.0f);
    room.game.Frames(room.script, 2);
    EXPECT_FALSE(BrGoWatch::IsWayOpen(room.game.app, 1)) << "one console stands";
    room.consoles[1]->SetCurrentHitPoints(0.0f);
    room.game.Frame(room.script);
    ASSERT_TRUE(room.Open());
    EXPECT_FALSE(room.script->HoldsTheWayOn());
    EXPECT_TRUE(BrGoWatch::IsWayOpen(room.game.app, 1));
}

// Time attack: the clock starts in the frame of the fade-in, before the controls come.
TEST(BrConsoleRoomDoorTest, TimeAttacksClockStartsWithTheFadeIn)
{
    ConsoleRoom room(GAME_MODE_TIME_ATTACK, 1);
    room.script->Triggered(room.heroes[0]);
    int clockFrame = -1;
    for (int frame = 1; frame <= 40; ++frame)
    {
        room.game.Frame(room.script);
        if (clockFrame < 0 && room.profile->GetTimer()->IsRunning())
            clockFrame = frame;
    }
    EXPECT_EQ(clockFrame, room.game.FrameOf("fade in"));
    EXPECT_LT(clockFrame, room.game.FrameOf("controls on 0"));
}

// A room without its door pieces still gives the controls and goes on; a console deleted from the world
// counts as down; a second set-up after a reset finds the same consoles, not twice as many.
TEST(BrConsoleRoomDoorTest, MissingPiecesAndResetsDoNotHoldTheRoom)
{
    ConsoleRoom bare(GAME_MODE_STORY, 2, false);
    bare.script->Triggered(bare.heroes[0]);
    EXPECT_EQ(bare.script->GetConsoleCount(), 2u);
    bare.game.Frames(bare.script, kDoorHoldFrames + kDoorFadeFrames + 3);
    EXPECT_GE(bare.game.FrameOf("controls on 0"), 0);
    bare.consoles[0]->SetCurrentHitPoints(0.0f);
    bare.consoles[1]->DeleteThisGameAsset();
    bare.game.app.GetGameAssetManager()->CleanUp();
    bare.game.Frames(bare.script, 2);
    EXPECT_EQ(bare.script->GetStep(), 4);

    ConsoleRoom room(GAME_MODE_STORY, 2);
    room.script->Triggered(room.heroes[0]);
    room.script->Reset();
    room.script->Triggered(room.heroes[0]);
    EXPECT_EQ(room.script->GetConsoleCount(), 2u);
}
} // namespace
