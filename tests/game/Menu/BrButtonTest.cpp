/*
 * Tests BrButton from spawning to deletion, with its label and background as companions that have
 * to follow it. Spawn makes a button that belongs to no menu; AddToMenu and RemoveFromMenu move it
 * and its background in and out of the HUD together. The cursor calls are made directly with a
 * null cursor, and their effect is read from the background's frame, the label's colour, the noted
 * sounds or a callback. Deletion only marks objects, so the tests can still inspect them
 * afterwards.
 */
#include "BrMenuTestApplication.h"

#include "BrButton.h"
#include "BrButtonDesc.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "NoxLabel.h"
#include "NoxSpriteAnimationPlayer.h"
#include "TestClicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A button that notes the sounds it is asked to play.
class BrSoundNotingButton : public BrButton
{
public:
    // The base version is not called: the name is recorded in order instead of a sound being
    // played.
    void PlayBrSound(NoxUnicode const& sound) override { sounds.push_back(sound.ToUTF8()); }
    std::vector<std::string> sounds;
};

class BrButtonTest : public ::testing::Test
{
protected:
    BrButtonTest()
    {
        // Two frames give a normal look and a hover look; the one-frame animation leaves the
        // highlight no second frame to show.
        app.AddAnimation("TwoLooks", 2);
        app.AddAnimation("OneLook", 1);
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01209", "Play"}});
    }

    BrButton* Spawn(char const* text, char const* background = "TwoLooks")
    {
        BrTextDesc_struct const style = {nullptr, NOX_FONT_ALIGN_CENTER, 0.5f};
        return BrButton::Spawn(*app.menu, text, style, NoxVector3D(10.0f, 20.0f, -0.1f), background);
    }

    static unsigned int Frame(BrButton* button)
    {
        // This goes through the background without a null check, so it suits buttons made by Spawn
        // with a valid animation.
        return button->GetBackground()->GetSpriteAnimationPlayer()->GetCurrentFrameIndex();
    }

    BrMenuTestApplication app;
};
} // namespace

TEST_F(BrButtonTest, TheTextIsLookedUpOnlyForTheExactKeyShape)
{
    // A text without the exact key shape is shown as it stands, even when one digit off. LOC01999
    // has the shape but no entry, so it is looked up and shows the not-found message.
    struct
    {
        char const* text;
        char const* shown;
    } const cases[] = {
        {"LOC01209", "Play"},         {"LOC0120", "LOC0120"}, {"LOC012090", "LOC012090"},
        {"loc01209", "loc01209"},     {"    ", "    "},       {"English", "English"},
        {"LOC01999", "String not found : LOC01999"},
    };
    for (auto const& c : cases)
    {
        BrButton* button = Spawn(c.text);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel()->GetText(), c.shown) << c.text;
    }
}

TEST_F(BrButtonTest, ASpawnedButtonStandsOutsideTheHudWithItsBackgroundOnTheFirstFrame)
{
    BrButton* button = Spawn("LOC01209");
    EXPECT_EQ(button->GetType(), "BrButton");
    EXPECT_EQ(button->GetLabel()->GetType(), "BrButtonLabel");
    ASSERT_NE(button->GetBackground(), nullptr);
    EXPECT_EQ(button->GetBackground()->GetType(), "BrButtonBackground");
    EXPECT_EQ(button->GetBackground()->GetPosition(), NoxVector3D(10.0f, 20.0f, -0.1f));
    EXPECT_EQ(button->GetParent(), nullptr);
    EXPECT_EQ(button->GetBackground()->GetParent(), nullptr);
    EXPECT_EQ(button->GetMenu(), nullptr);
    EXPECT_TRUE(button->GetEnabled());
    EXPECT_EQ(Frame(button), 0u);
    EXPECT_FALSE(button->GetBackground()->GetSpriteAnimationPlayer()->GetIsPlaying());
}

TEST_F(BrButtonTest, JoiningAMenuPutsTheBackgroundBehindTheButtonInTheHudOnce)
{
    BrButton* button = Spawn("A");
    button->AddToMenu(app.menu);
    int const background = app.HudIndexOf(button->GetBackground());
    ASSERT_GE(background, 0);
    // The background must come directly before the button among the HUD's children, so that it
    // lies behind the button's text.
    EXPECT_EQ(app.HudIndexOf(button), background + 1);
    unsigned int const children = app.GetHUDRoot()->GetChildCount();
    // Joining the same menu again and joining a null one both change nothing: the child count and
    // the menu stay as they were.
    button->AddToMenu(app.menu);
    button->AddToMenu(nullptr);
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children);
    EXPECT_EQ(button->GetMenu(), app.menu);

    button->RemoveFromMenu();
    EXPECT_EQ(app.HudIndexOf(button), -1);
    EXPECT_EQ(app.HudIndexOf(button->GetBackground()), -1);
    EXPECT_EQ(button->GetMenu(), nullptr);
    // A second removal is harmless, and joining again afterwards restores the same order of
    // background and button.
    button->RemoveFromMenu();
    button->AddToMenu(app.menu);
    EXPECT_EQ(app.HudIndexOf(button), app.HudIndexOf(button->GetBackground()) + 1);

    // Another menu of the same application: the button leaves the first before joining.
    BrMainMenu other(&app);
    button->AddToMenu(&other);
    EXPECT_EQ(button->GetMenu(), &other);
    // The count equals that of the first menu, so the button and its background were moved rather
    // than added a second time.
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children);
    // The second menu is a local that dies at the end of the test, before the application does;
    // the button must not keep a pointer to it.
    button->RemoveFromMenu();
}

TEST_F(BrButtonTest, TheCursorHighlightsTheBackgroundAndTheTextAndPlaysTheInterfaceSounds)
{
    BrButtonDesc desc;
    auto* button = app.Create<BrSoundNotingButton>(desc);
    BrButton* spawned = Spawn("A");
    // The spawned button's background shows the frames; the noting button the sounds.
    spawned->CursorEntered(nullptr);
    EXPECT_EQ(Frame(spawned), 1u);
    EXPECT_EQ(ColorText(spawned->GetLabel()->GetFontColor()), ColorText(NoxColor(0.5f, 0.5f, 0.5f, 1.0f)));
    // Pressing keeps the hover frame; it takes the cursor's exit to bring the normal one back.
    spawned->CursorPressed(nullptr);
    EXPECT_EQ(Frame(spawned), 1u);
    spawned->CursorExit(nullptr);
    EXPECT_EQ(Frame(spawned), 0u);
    EXPECT_EQ(ColorText(spawned->GetLabel()->GetFontColor()), ColorText(NoxColor(1.0f, 1.0f, 1.0f, 1.0f)));
    spawned->CursorEntered(nullptr);
    spawned->CursorPressed(nullptr);
    spawned->CursorReleased(nullptr); // a click leaves the hover look, and the screen goes away
    spawned->SetEnabled(false);
    EXPECT_EQ(Frame(spawned), 0u) << "enabling or disabling shows the normal look";
    EXPECT_EQ(ColorText(spawned->GetLabel()->GetFontColor()), ColorText(NoxColor(1.0f, 1.0f, 1.0f, 1.0f)))
        << "no hover grey when the screen comes back";
    spawned->SetEnabled(true);
    EXPECT_EQ(Frame(spawned), 0u);
    EXPECT_EQ(ColorText(spawned->GetLabel()->GetFontColor()), ColorText(NoxColor(1.0f, 1.0f, 1.0f, 1.0f)));

    BrButton* single = Spawn("B", "OneLook");
    // With a single frame the highlight must stay on frame 0 instead of asking for a frame that
    // does not exist.
    single->CursorEntered(nullptr);
    EXPECT_EQ(Frame(single), 0u);

    button->CursorEntered(nullptr);
    button->CursorExit(nullptr);
    button->CursorPressed(nullptr);
    button->CursorReleased(nullptr);
    // Four cursor calls leave two sounds, so two of the calls are silent.
    EXPECT_EQ(button->sounds, (std::vector<std::string>{"UI_Select.wav", "UI_Navig.wav"}));
}

TEST_F(BrButtonTest, ADeletedButtonNoLongerCallsBackAndGoesWithItsLabelAndBackground)
{
    BrButton* button = Spawn("A");
    button->AddToMenu(app.menu);
    int clicks = 0;
    button->SetPressedAndReleasedCallback(CountClick, &clicks);
    button->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(clicks, 1);
    // Both pointers are fetched before the deletion, because a deleted button may no longer hand
    // them out.
    NoxLabel* label = button->GetLabel();
    BrGameAsset* background = button->GetBackground();
    BrButton::DeleteGameAssets(button);
    EXPECT_FALSE(button->GetEnabled());
    EXPECT_EQ(app.HudIndexOf(button), -1);
    // The object still exists, as it is merely marked for deletion, so this call is valid; the
    // count staying at 1 shows that the callback was dropped.
    button->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(clicks, 1) << "nothing reaches the screen that owned it";
    EXPECT_TRUE(button->GetToDelete());
    EXPECT_TRUE(label->GetToDelete());
    EXPECT_TRUE(background->GetToDelete());
    // A null button is accepted, so an owner can call this without checking whether its button was
    // ever made.
    BrButton::DeleteGameAssets(nullptr);
}

TEST_F(BrButtonTest, DeleteThisGameAssetForgetsTheLabelAndTheBackground)
{
    BrButton* button = Spawn("A");
    BrGameAsset* background = button->GetBackground();
    EXPECT_TRUE(button->DeleteThisGameAsset());
    // The button drops its pointers to both companions at once, though all are still waiting to be
    // removed.
    EXPECT_EQ(button->GetLabel(), nullptr);
    EXPECT_EQ(button->GetBackground(), nullptr);
    EXPECT_TRUE(background->GetToDelete());
    EXPECT_TRUE(button->GetToDelete());
}

TEST_F(BrButtonTest, DeclareServesAGameObjectWithoutAMenu)
{
    BrGameAssetDesc ownerDesc;
    auto* owner = app.Create<BrGameAsset>(ownerDesc);
    BrButton* button = nullptr;
    // Being static, it can be written by the lambda without a capture.
    static void* s_Data = nullptr;
    auto note = [](NoxWidget*, NoxCursor*, void* data) { s_Data = data; };
    BrButton::Declare(*owner, button, "LOC01209", "TwoLooks", note, NoxVector3D());
    ASSERT_NE(button, nullptr);
    BrButton* const first = button;
    // Disabled on purpose: the second Declare finds the pointer already set, keeps that button and
    // enables it again.
    button->SetEnabled(false);
    BrButton::Declare(*owner, button, "LOC01209", "TwoLooks", note, NoxVector3D());
    EXPECT_EQ(button, first);
    EXPECT_TRUE(button->GetEnabled());
    EXPECT_EQ(button->GetMenu(), nullptr);
    EXPECT_EQ(button->GetLabel()->GetText(), "Play");
    button->CursorPressedAndReleased(nullptr);
    // The data handed to the callback is the owner given to Declare, which lets the callback find
    // its object without a menu.
    EXPECT_EQ(s_Data, owner);
}
