#include "../Hud/BrHudTestApplication.h"
#include "../PowerUp/BrItemTestWorld.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "NoxInputListner.h"
#include "NoxInputManager.h"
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
