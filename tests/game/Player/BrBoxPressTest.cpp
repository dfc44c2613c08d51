#include "../Hud/BrHudTestApplication.h"
#include "../PowerUp/BrItemTestWorld.h"
#include "BrCharacterStateIdle.h"
#include "BrControlMap.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrProfile.h"
#include "NoxInputListner.h"
#include "NoxInputManager.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxKeyboardEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Stands for a box over the game that the press closes: it resumes the paused game as the pause box's
// answers do, ahead of the hero among the listeners.
class BrBoxClosedByAPress : public NoxInputListner
{
public:
    explicit BrBoxClosedByAPress(NoxApplication& app) : m_App(app) {}
    void ProcessInputEvent(NoxInputEvent const& event) override
    {
        if (event.GetType() == NOX_EVENT_KEY_DOWN && m_App.GetPaused())
            m_App.SetPaused(false);
    }

private:
    NoxApplication& m_App;
};

// The items' world with the HUD made: Big as player 1 on the default keys, with his controls, on a golf club.
class BrBoxPress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testfiles::WriteText(world.app.data.File("SpriteSets.xml"), "<SpriteSets>\n</SpriteSets>\n");
        world.app.AddMenuFont(); // and the textures the HUD's pictures need
        for (char const* gauge :
             {"HUD_BarreVieJaunePerso", "HUD_BarreVieBleuePerso", "HUD_BarreVieJauneEnnemi", "HUD_BarreVieJauneBoss"})
            testfiles::WriteTGA(world.app.data.File(std::string(gauge) + ".tga"), 4, 4, 32,
                                std::vector<unsigned char>(4 * 4 * 4, 255));
        for (std::string const& name : BrHudTestApplication::HudAnimations())
            world.MakeAnimation(name, 1, 0.1f, true);
        world.app.GetHud()->Init();
        closer.AddInputDevice(world.app.keyboard);
        world.app.GetInputManager()->AddListner(&closer);
        world.app.LoadProfiles(); // the hero listens to the device his profile names
        world.app.SetCurrentProfile(0);
        hero = world.AddHero("Big", 0, NoxVector3D(0, 0, 0));
        world.app.RegisterPlayer(hero);
        hero->SetEnableControls(true);
        club = world.AddWeapon("Golf", NoxVector3D(-10, 0, 0));
    }
    void TearDown() override { world.app.GetInputManager()->RemoveListner(&closer); }

    // The use key (L) pressed and let go, handed to every listener as the game's input comes.
    void PressUse()
    {
        NoxInputManager* input = world.app.GetInputManager();
        input->Capture();
        for (NoxInputEventType type : {NOX_EVENT_KEY_DOWN, NOX_EVENT_KEY_UP})
        {
            world.app.keyboard->SetKeyState(NOX_KEY_L, type == NOX_EVENT_KEY_DOWN);
            input->ProcessEvent(NoxKeyboardEvent(type, world.app.keyboard, NOX_KEY_L, ""));
        }
    }

    bool PicksUp() { return BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero) != nullptr; }

    BrItemTestWorld world;
    BrBoxClosedByAPress closer{world.app};
    BrStateHero* hero = nullptr;
    BrWeapon* club = nullptr;
};
} // namespace

// One press, one action: the use key that answers the dialog box (shows its line whole) or the pause box (a
// press read while the game is paused, or the one that resumes it) does not also pick up the club at the
// hero's feet; with no box it does.
TEST_F(BrBoxPress, APressThatAnswersABoxIsNotAlsoAMoveInTheStreet)
{
    BrHudDialog* dialog = world.app.GetHud()->GetHudDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetDialog(1, "TV", "Next: the line the press shows whole at once");
    ASSERT_NE(dialog->GetTypedText(0), dialog->GetFullText(0));
    PressUse();
    EXPECT_EQ(dialog->GetTypedText(0), dialog->GetFullText(0)) << "the dialog took the press";
    world.Step(0.1f);
    EXPECT_FALSE(PicksUp()) << "the dialog's press";
    dialog->Clear();
    dialog->SetRender(false, true);

    world.app.SetPaused(true);
    PressUse();
    EXPECT_FALSE(world.app.GetPaused()) << "the press closed the box";
    world.Step(0.1f);
    EXPECT_FALSE(PicksUp()) << "the press that resumed the game";

    world.app.GetInputManager()->RemoveListner(&closer);
    world.app.SetPaused(true);
    PressUse();
    world.app.SetPaused(false);
    world.Step(0.1f);
    EXPECT_FALSE(PicksUp()) << "a press in the pause box";

    PressUse();
    world.Step(0.1f);
    EXPECT_TRUE(PicksUp()) << "no box: the press is the hero's";
}

// While the box is on screen its key is its own, the box hiding included (it looks as when it holds its
// line): a press on a hiding box does not pick up the club, and the box shows it took it: it goes at once.
// A use key pressed for the box and held on once the box is gone stays the box's until let go: it is not
// held for play; the next press is the hero's.
TEST_F(BrBoxPress, TheBoxsKeyStaysItsOwnWhileTheBoxShowsAndUntilLetGo)
{
    BrHudDialog* dialog = world.app.GetHud()->GetHudDialog();
    dialog->SetDialog(1, "TV", "Hi");
    PressUse(); // shows the line whole
    PressUse(); // cuts its hold: the box hides
    ASSERT_GT(dialog->GetHideTime(), 0.0f);
    ASSERT_TRUE(dialog->GetRender());
    PressUse();
    EXPECT_TRUE(dialog->GetRender()) << "gone while its press was still read";
    world.Step(0.1f);
    EXPECT_FALSE(PicksUp()) << "a press on the hiding box";
    EXPECT_FALSE(dialog->GetRender()) << "the box took the press and shows it: it goes at once";

    dialog->SetDialog(1, "TV", "Hi again");
    NoxInputManager* input = world.app.GetInputManager();
    input->Capture();
    world.app.keyboard->SetKeyState(NOX_KEY_L, true);
    input->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, world.app.keyboard, NOX_KEY_L, ""));
    dialog->Clear();
    dialog->SetRender(false, true);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(hero->TestControlMap(ACTION_USE), 0.0f) << "the box's key held on reads as held for play";
    EXPECT_FALSE(PicksUp());
    input->Capture();
    world.app.keyboard->SetKeyState(NOX_KEY_L, false);
    input->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_UP, world.app.keyboard, NOX_KEY_L, ""));
    PressUse();
    world.Step(0.1f);
    EXPECT_TRUE(PicksUp()) << "the next press, the box gone";
}

// The box's hold on its key lasts until the key is let go, whatever else the player does meanwhile: with L
// still held from the box, a step to the right (D down and up) moves the hero and leaves L the box's.
TEST_F(BrBoxPress, TheBoxsHoldOnItsKeyOutlastsOtherKeysPressedMeanwhile)
{
    BrHudDialog* dialog = world.app.GetHud()->GetHudDialog();
    dialog->SetDialog(1, "TV", "Hi");
    NoxInputManager* input = world.app.GetInputManager();
    auto send = [&](NoxKey key, bool down)
    {
        input->Capture();
        world.app.keyboard->SetKeyState(key, down);
        input->ProcessEvent(
            NoxKeyboardEvent(down ? NOX_EVENT_KEY_DOWN : NOX_EVENT_KEY_UP, world.app.keyboard, key, ""));
    };
    send(NOX_KEY_L, true); // shows the line whole, and is held on
    dialog->Clear();
    dialog->SetRender(false, true);
    world.Step(0.1f);
    for (bool down : {true, false})
    {
        send(NOX_KEY_D, down);
        if (down)
        {
            EXPECT_GT(hero->TestControlMap(ACTION_RIGHT), 0.0f) << "the step is the hero's";
        }
        world.Step(0.1f);
        EXPECT_EQ(hero->TestControlMap(ACTION_USE), 0.0f)
            << "the box's key held on reads as held for play once D went " << (down ? "down" : "up");
        EXPECT_FALSE(PicksUp()) << "D " << (down ? "down" : "up");
    }
    send(NOX_KEY_L, false);
    club->SetPosition(hero->GetPosition()); // where the step took him
    world.Step(0.1f);
    PressUse();
    world.Step(0.1f);
    EXPECT_TRUE(PicksUp()) << "the next press, the box gone";
}

namespace
{
// A state that counts the input events it is handed.
class BrCountingIdle : public BrCharacterStateIdle
{
public:
    using BrCharacterStateIdle::BrCharacterStateIdle;
    void ProcessInputEvent(NoxInputEvent const& event) override
    {
        ++handed;
        BrCharacterStateIdle::ProcessInputEvent(event);
    }
    int handed = 0;
};

// The hero on pad 1 with a new profile's pad bindings (the left stick's sides, A, B, X, Start).
void PlayOnThePad(BrItemTestWorld& world)
{
    BrControlMap* map = world.app.GetCurrentProfile()->GetControlMap(0);
    map->SetInputDevice(DEVICE_JOYPAD1);
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        auto const action = static_cast<BrAction>(a);
        BrControlMapInfo const binding = BrControlMap::DefaultBinding(DEVICE_JOYPAD1, 0, action);
        map->SetControlMapInfo(action, binding.m_EventType, binding.m_CustomData, binding.m_ValidValue);
    }
}

// The left stick across to `to` as the pad's device hands it over.
void MoveStick(BrItemTestWorld& world, BrPlayer* hero, float to)
{
    float const from = world.app.joypad1->GetAxisValue(NOX_JOYPAD_LEFT_X);
    world.app.joypad1->SetAxisValue(NOX_JOYPAD_LEFT_X, to);
    hero->ProcessInputEvent(
        NoxJoypadAxisEvent(NOX_EVENT_JOYPAD_AXIS_MOVED, world.app.joypad1, NOX_JOYPAD_LEFT_X, to - from));
}
} // namespace

// Paused, nothing of the pad reaches the hero's state, a stick's move that is no press included.
TEST_F(BrBoxPress, WhilePausedNoStickMoveReachesTheHero)
{
    PlayOnThePad(world);
    auto* idle = new BrCountingIdle(hero);
    world.Enter(hero, idle);
    ASSERT_EQ(BrStateTestWorld::StateOf<BrCountingIdle>(hero), idle);
    world.app.SetPaused(true);
    for (float to : {0.3f, 0.6f, 1.0f, 0.4f, 0.0f})
        MoveStick(world, hero, to);
    EXPECT_EQ(idle->handed, 0);
    world.app.SetPaused(false);
    MoveStick(world, hero, 0.3f);
    EXPECT_EQ(idle->handed, 1) << "in play the state hears the stick";
}

// The run's double tap on a stick counts pushes across half-way, as every press does: two half pushes in
// the window start a run; a push that never reaches half-way is no tap.
TEST_F(BrBoxPress, TheRunTapTakesAStickPushedPastHalfWay)
{
    PlayOnThePad(world);
    // Well past the taps the hero's creation timed on the real clock, however long the run has gone on.
    double now = BrPlayer::Now() + 10.0;
    BrPlayer::SetClock([&now] { return now; });
    hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    for (float to : {0.6f, 0.0f})
        MoveStick(world, hero, to);
    now += 0.1;
    for (float to : {0.4f, 0.0f})
        MoveStick(world, hero, to);
    EXPECT_FALSE(hero->GetRunTime() > 0.0f) << "a push short of half-way tapped";
    now += 0.1;
    for (float to : {0.6f, 0.0f})
        MoveStick(world, hero, to);
    EXPECT_GT(hero->GetRunTime(), 0.0f) << "two half pushes in the window";
    BrPlayer::SetClock(nullptr);
}
