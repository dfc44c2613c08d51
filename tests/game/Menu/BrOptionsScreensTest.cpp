/*
 * Opens the option screens one at a time in an application without a window and works them by
 * keys, pad events and direct calls on their widgets. An action that leaves a screen is checked
 * through the menu's pending request; Settle then lets the switch happen before the next screen is
 * opened. Values that outlast a screen are read from the current profile, and saves are watched
 * through the profiles file itself: its write count, its inode and its content. The tests about a
 * later start build a second application on a copy of that file. Two global flags tell the profile
 * screen whether this is the game's first display.
 */
#include "BrOptionsScreensTestParts.h"

#include "BrAchievement.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrLocKit.h"
#include "BrMainMenuStateAchievementsScreen.h"
#include "BrMainMenuStateCommentJouer.h"
#include "BrMainMenuStateConsoleScreen.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateLanguagesScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateScores.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "NoxAutoTextField.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxLabel.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTextField.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace
{
// One fresh application for each test, with helpers for asking which screen is requested next and
// how the profiles file was written.
class BrOptionsScreens : public ::testing::Test
{
protected:
    BrOptionsScreens()
    {
        // These flags are globals and keep what an earlier test left in them. Tests that need a
        // later display, reached from the options, set them to false themselves.
        g_b_first_menu_display = true;
        g_b_first_profile_select = true;
    }

    template <class T> bool PendingIs() const
    {
        // False as well when nothing is pending, since the cast of a null pointer gives null. It
        // looks at the request and not at the screen still shown, so ask before Settle.
        return dynamic_cast<T*>(app.menu->GetPendingScreen()) != nullptr;
    }

    // How the action wrote the profiles file: "" when it replaced it by one rename, in one write (the old
    // file, held by a second link so its inode cannot be reused, is left whole and the name points at another
    // file), else what it did instead.
    template <class Action> std::string ReplacedByOneRename(Action const& action)
    {
        // Uses the fixture's application; the static form below serves tests that build one of
        // their own.
        return ReplacedByOneRename(app, action);
    }
    template <class Action>
    static std::string ReplacedByOneRename(BrOptionsTestApplication& app, Action const& action)
    {
        // The profiles file has to exist before the action, because linking to a missing file
        // throws.
        std::filesystem::path const file = app.saves.Path() / BrProfilesFile::FILE_NAME;
        std::filesystem::path const held = app.saves.Path() / "held";
        std::filesystem::create_hard_link(file, held);
        auto const size = std::filesystem::file_size(held);
        // The counter runs on through the whole program, so only the difference across the action
        // says anything about it.
        unsigned long const writes = BrProfilesFile::GetWriteCount();
        action();
        unsigned long const written = BrProfilesFile::GetWriteCount() - writes;
        struct stat now = {};
        struct stat old = {};
        stat(file.c_str(), &now);
        stat(held.c_str(), &old);
        // Two things together show a rename: the name now leads to another inode, and the old
        // file, reached through the link, has kept its size. Writing in place would keep the inode
        // the same.
        bool const replaced = now.st_ino != old.st_ino && std::filesystem::file_size(held) == size;
        // Removed before either return, since a link left behind would make the next call's
        // create_hard_link throw.
        std::filesystem::remove(held);
        if (!replaced)
            return "not replaced by a rename";
        // A rename alone is not enough: an action that saved twice also ends with a new inode, and
        // is reported here as "2 writes".
        return written == 1 ? "" : std::to_string(written) + " writes";
    }

    BrProfile& Profile() { return *app.GetCurrentProfile(); }

    BrOptionsTestApplication app;
};

// The screens that return: the pending request is the previous screen again.
bool ReturnsToOpener(BrOptionsTestApplication& app, BrMenuState* opener)
{
    // Compares the objects, so a new screen of the same type does not count as going back.
    return app.menu->GetPendingScreen() == opener;
}
} // namespace

TEST_F(BrOptionsScreens, EachOptionsButtonOpensItsScreenAndEscapeOrBackLeadsToTheStartScreen)
{
    // A button and the check its target must pass. The lambdas capture nothing and so fit a plain
    // function pointer.
    struct Row
    {
        BrMainMenuStateOptionsScreen::Button button;
        bool (*isExpected)(BrMenuState*);
    };
    Row const rows[] = {
        {BrMainMenuStateOptionsScreen::BUTTON_PROFILE,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateProfileScreen*>(s) != nullptr; }},
        {BrMainMenuStateOptionsScreen::BUTTON_HOW_TO_PLAY,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateCommentJouer*>(s) != nullptr; }},
        {BrMainMenuStateOptionsScreen::BUTTON_CONTROLS,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateControlsScreen*>(s) != nullptr; }},
        {BrMainMenuStateOptionsScreen::BUTTON_SOUND,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateSoundScreen*>(s) != nullptr; }},
        {BrMainMenuStateOptionsScreen::BUTTON_GRAPHICS,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateGraphicsScreen*>(s) != nullptr; }},
        {BrMainMenuStateOptionsScreen::BUTTON_BACK,
         [](BrMenuState* s) { return dynamic_cast<BrMainMenuStateStartScreen*>(s) != nullptr; }},
    };
    for (Row const& row : rows)
    {
        auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
        // Calls the button's click directly, with no cursor behind it. Nothing has to be placed
        // under a pointer.
        options->GetButton(row.button)->CursorPressedAndReleased(nullptr);
        EXPECT_TRUE(row.isExpected(app.menu->GetPendingScreen())) << "button " << row.button;
        app.Settle();
    }
    // The rows cover the Back button; Escape needs an opening of its own, because the last row has
    // already left its screen.
    app.Open(new BrMainMenuStateOptionsScreen(app.menu));
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_TRUE(PendingIs<BrMainMenuStateStartScreen>());
}

TEST_F(BrOptionsScreens, TheArrowKeysMoveTheFocusDownTheColumnAndReturnClicksTheFocusedButton)
{
    auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
    EXPECT_EQ(options->GetFocus().GetFocused(), nullptr) << "nothing lit until a key is used";
    // The first Down lights the top button and does not step past it. Three more go by way of how
    // to play and controls to sound, the fourth in the column.
    app.Key(NOX_KEY_DOWN);
    EXPECT_TRUE(
        options->GetFocus().IsFocused(options->GetButton(BrMainMenuStateOptionsScreen::BUTTON_PROFILE)));
    app.Key(NOX_KEY_DOWN);
    app.Key(NOX_KEY_DOWN);
    app.Key(NOX_KEY_DOWN);
    EXPECT_TRUE(
        options->GetFocus().IsFocused(options->GetButton(BrMainMenuStateOptionsScreen::BUTTON_SOUND)));
    app.Key(NOX_KEY_RETURN);
    EXPECT_TRUE(PendingIs<BrMainMenuStateSoundScreen>());
}

// The pointer takes the light with it as it leaves a button: a Return then presses what it presses on a
// screen just opened (the first button), not the button the pointer left.
TEST_F(BrOptionsScreens, AReturnAfterThePointerLeftAButtonPressesWhatItPressesWithNothingLit)
{
    // Unlike the clicks with a null cursor elsewhere, entering and leaving are played here with a
    // real cursor known to the application.
    NoxCursorDesc desc;
    NoxCursor* cursor = app.Create<NoxCursor>(desc);
    app.AddCursor(cursor);
    auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
    BrButton* sound = options->GetButton(BrMainMenuStateOptionsScreen::BUTTON_SOUND);
    sound->CursorEntered(cursor);
    ASSERT_TRUE(options->GetFocus().IsFocused(sound));
    sound->CursorExit(cursor);
    EXPECT_EQ(options->GetFocus().GetFocused(), nullptr);
    app.Key(NOX_KEY_RETURN);
    // The two answers tell the cases apart: had the focus stayed where the pointer was, Return
    // would have opened the sound screen, and the profile screen is what the first button opens.
    EXPECT_TRUE(PendingIs<BrMainMenuStateProfileScreen>());
    EXPECT_FALSE(PendingIs<BrMainMenuStateSoundScreen>());
}

TEST_F(BrOptionsScreens, TheLanguagesScreenIsUsableWithAPadHatAndButton)
{
    app.SetLanguage(LANGUAGE_FRENCH, {{"LOC01208", "Avis"}});
    // The order of these two calls matters: English is set last and so is the language in use when
    // the screen opens.
    app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01208", "Notice"}});
    auto* languages = app.Open(new BrMainMenuStateLanguagesScreen(app.menu));
    // English, the language in use, is lit: one step down is French.
    app.menu->ProcessInputEvent(NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1, NOX_HAT_DOWN));
    EXPECT_TRUE(languages->GetFocus().IsFocused(languages->GetFrenchButton()));
    // The pad's button does on the lit button what Return does. The language changes with the
    // choice, before the requested screen is entered.
    app.menu->ProcessInputEvent(
        NoxJoypadButtonEvent(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_A));
    EXPECT_TRUE(PendingIs<BrMainMenuStateDisclaimerScreen>());
    EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), LANGUAGE_FRENCH);
}

TEST_F(BrOptionsScreens, AVolumeStepsWithinZeroToTenAndAStoredValueOutsideOnlyMovesBackInside)
{
    auto* sound = app.Open(new BrMainMenuStateSoundScreen(app.menu));
    // A plus step is taken below 10 and a minus step above 0; nothing is clamped. So 12 stays 12
    // on plus and becomes 11 on minus, and -3 stays on minus and becomes -2 on plus.
    struct Row
    {
        int stored;
        int step;
        int expected;
    } const rows[] = {{5, 1, 6},   {10, 1, 10},  {9, 1, 10},   {0, -1, 0}, {1, -1, 0},
                      {12, 1, 12}, {12, -1, 11}, {-3, -1, -3}, {-3, 1, -2}};
    for (Row const& row : rows)
        for (int v = 0; v < BrMainMenuStateSoundScreen::VOLUME_COUNT; ++v)
        {
            auto const volume = static_cast<BrMainMenuStateSoundScreen::Volume>(v);
            // Puts the stored value straight into the profile, past the arrows, since some of the
            // rows hold values the arrows could not reach.
            BrMainMenuStateSoundScreen::SetVolume(Profile(), volume, row.stored);
            BrButton* arrow = row.step > 0 ? sound->GetPlusButton(volume) : sound->GetMinusButton(volume);
            arrow->CursorPressedAndReleased(nullptr);
            EXPECT_EQ(BrMainMenuStateSoundScreen::GetVolume(Profile(), volume), row.expected)
                << "volume " << v << " from " << row.stored << " step " << row.step;
            // A frame without any time brings the label up to date. The value outside the range is
            // shown as it is stored.
            app.menu->Update(0.0f);
            EXPECT_EQ(sound->GetValueLabel(volume)->GetText(), NoxUnicode(row.expected));
        }
}

TEST_F(BrOptionsScreens, CancellingTheSoundScreenPutsBackOnlyTheVolumes)
{
    // Opened first so that it is the previous screen, to which cancelling must lead back.
    auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
    auto* sound = app.Open(new BrMainMenuStateSoundScreen(app.menu));
    int const music = Profile().GetMusicVolume();
    // One step up, so that there is a change in the profile for the cancel to undo.
    sound->GetPlusButton(BrMainMenuStateSoundScreen::VOLUME_MUSIC)->CursorPressedAndReleased(nullptr);
    // An unsaved change made elsewhere, which a reload of the whole profile would lose.
    Profile().SetDifficulty(DIFFICULTY_HARD);
    Profile().SetFullScreen(1);
    // Taken after the changes and before Escape, so the comparison below covers the cancel alone.
    unsigned long const writes = BrProfilesFile::GetWriteCount();
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(Profile().GetMusicVolume(), music);
    EXPECT_EQ(Profile().GetDifficulty(), DIFFICULTY_HARD);
    EXPECT_EQ(Profile().GetFullScreen(), 1);
    EXPECT_EQ(BrProfilesFile::GetWriteCount(), writes) << "cancel writes nothing";
    EXPECT_TRUE(ReturnsToOpener(app, options));
}

TEST_F(BrOptionsScreens, EverySaveOfTheseScreensReplacesTheProfilesFileByOneRename)
{
    // Each part opens a screen and passes its saving click to the helper, which returns an empty
    // string for one write by one rename and otherwise a text that shows up in the failure.
    auto* sound = app.Open(new BrMainMenuStateSoundScreen(app.menu));
    EXPECT_EQ(ReplacedByOneRename([&] { sound->GetSaveButton()->CursorPressedAndReleased(nullptr); }), "")
        << "sound";
    app.Settle();

    // Gives the screen modes to choose from. With an empty list Apply writes nothing, and the
    // helper would report that no rename took place.
    app.GameRes().SetFromDisplay({1280, 720}, {{1280, 720}, {1024, 768}});
    auto* graphics = app.Open(new BrMainMenuStateGraphicsScreen(app.menu));
    EXPECT_EQ(ReplacedByOneRename([&] { graphics->GetApplyButton()->CursorPressedAndReleased(nullptr); }), "")
        << "graphics";

    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    EXPECT_EQ(ReplacedByOneRename([&] { controls->GetSaveButton()->CursorPressedAndReleased(nullptr); }), "")
        << "controls";
    app.Settle();

    auto* profiles = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    profiles->GetCreateButton()->CursorPressedAndReleased(nullptr);
    // Validating writes only for an accepted name; the prompt that stands in the field at first
    // would be refused.
    profiles->GetNameField()->SetText(NoxUnicode("Ann"));
    EXPECT_EQ(ReplacedByOneRename([&] { profiles->GetValidateButton()->CursorPressedAndReleased(nullptr); }),
              "")
        << "profile creation";
    // This click just asks the question. The write belongs to the Yes below, which is why the
    // helper is wrapped round that one.
    profiles->GetDeleteButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(ReplacedByOneRename([&] { profiles->GetYesButton()->CursorPressedAndReleased(nullptr); }), "")
        << "profile deletion";
    // The new content must not leave a temporary file beside the real one once the saves are done.
    for (auto const& entry : std::filesystem::directory_iterator(app.saves.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(BrOptionsScreens, AFiveDigitResolutionShowsWholeAndPortraitModesAreNeverListed)
{
    // Three modes go in and two are kept: 1080 x 1920 is taller than wide. That leaves 10240 x
    // 4320 at index 0 and 1920 x 1080 at index 1.
    app.GameRes().SetFromDisplay({10240, 4320}, {{10240, 4320}, {1080, 1920}, {1920, 1080}});
    ASSERT_EQ(app.GameRes().GetAvailableScrResCount(), 2u) << "the portrait mode is left out";
    // The stored mode decides where the screen starts, so the labels below show index 0 before any
    // arrow is used.
    Profile().SetResolution(10240, 4320);
    auto* graphics = app.Open(new BrMainMenuStateGraphicsScreen(app.menu));
    app.menu->Update(0.1f);
    EXPECT_EQ(graphics->GetWidthLabel()->GetText(), "10240");
    EXPECT_EQ(graphics->GetHeightLabel()->GetText(), "4320");
    graphics->GetNextButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(graphics->GetWidthLabel()->GetText(), "1920");
    // Already at index 1, the last one, so this click must change nothing.
    graphics->GetNextButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(graphics->GetIndex(), 1u) << "no wrap at the end";
}

TEST_F(BrOptionsScreens, WithoutAnyModeNothingIsChosenOrAppliedAndCancelKeepsWhatWasApplied)
{
    app.GameRes().ClearAvailableScrRes();
    Profile().SetResolution(1024, 768);
    // Clears what earlier calls may have asked of the window, so that the check below speaks of
    // this screen alone.
    app.ResetWindowSizeRequest();
    auto* graphics = app.Open(new BrMainMenuStateGraphicsScreen(app.menu));
    unsigned long const writes = BrProfilesFile::GetWriteCount();
    // With an empty list there is no mode to step to and none to apply: the profile keeps 1024 x
    // 768, the window is left alone and nothing is written.
    graphics->GetNextButton()->CursorPressedAndReleased(nullptr);
    graphics->GetApplyButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(Profile().GetResolutionWidth(), 1024u);
    EXPECT_EQ(Profile().GetResolutionHeight(), 768u);
    EXPECT_FALSE(app.WindowSizeRequested()) << "never 0 x 0";
    EXPECT_EQ(BrProfilesFile::GetWriteCount(), writes);

    app.GameRes().SetFromDisplay({1280, 720}, {{1280, 720}, {800, 600}});
    // The list has changed under an open screen, so the choice is worked out again. The profile's
    // 1024 x 768 is not among the new modes.
    graphics->GetResolutionFromProfile();
    graphics->GetNextButton()->CursorPressedAndReleased(nullptr);
    graphics->GetApplyButton()->CursorPressedAndReleased(nullptr);
    // Next and Apply have stored 800 x 600. This moves the choice back to 1280 x 720 without
    // applying it, and Cancel must then keep the 800 in the profile.
    graphics->GetPreviousButton()->CursorPressedAndReleased(nullptr);
    graphics->GetCancelButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(Profile().GetResolutionWidth(), 800u) << "applied stays, chosen only is forgotten";
}

TEST_F(BrOptionsScreens, ANameIsRefusedWhenEmptyBlankOrThePrompt)
{
    // The prompt is passed in because its text depends on the language; a name equal to it counts
    // as nothing typed.
    NoxUnicode const prompt("Your name");
    // Spaces alone are refused, but spaces around letters are no reason to refuse, and neither are
    // the characters that XML gives a meaning to.
    struct Row
    {
        char const* name;
        bool accepted;
    } const rows[] = {{"", false},     {"   ", false}, {"Your name", false},
                      {" Bob ", true}, {"<&>", true},  {"x", true}};
    for (Row const& row : rows)
        EXPECT_EQ(BrMainMenuStateProfileScreen::IsAcceptedName(NoxUnicode(row.name), prompt), row.accepted)
            << "'" << row.name << "'";
}

TEST_F(BrOptionsScreens, AProfileNameIsReadBackExactlyFromTheFile)
{
    // Names that a careless reader or writer of XML would change: markup characters, spaces at the
    // ends, bytes outside ASCII, a long run of one letter, and text that itself looks like an
    // escape and a closing tag.
    std::string const names[] = {"a<b&c>d", " Bob ", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC",
                                 std::string(32, 'W'), "&amp; </Name>"};
    for (std::string const& text : names)
    {
        NoxUnicode name;
        // The length is given in bytes, not in characters, and the two differ for the name with
        // bytes outside ASCII.
        name.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size()));
        app.GetProfile(1)->Activate(name);
        // A second profile object on the same slot: its name can only come from what Activate
        // stored, not from the object the name was given to.
        BrProfile copy(&app);
        copy.Init(1);
        EXPECT_EQ(copy.GetName().ToUTF8(), text);
        // And after the file is read again from the disk.
        BrProfilesFile::Open(app.GetFileManager(), NoxUnicode(app.saves.Path().string().c_str()));
        // Created after Open, so that this one reads what was parsed again from the disk and not
        // the document held in memory.
        BrProfile reread(&app);
        reread.Init(1);
        EXPECT_EQ(reread.GetName().ToUTF8(), text);
    }
}

TEST_F(BrOptionsScreens, TheFirstDisplayIsLeftOnlyByCreatingAndSelectingAProfile)
{
    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    // At the first display there is no screen to go back to, so the way out is hidden and Escape
    // does nothing either.
    EXPECT_FALSE(screen->GetBackButton()->GetRender());
    EXPECT_FALSE(screen->GetTitle()->GetRender());
    app.Key(NOX_KEY_ESCAPE);
    screen->GetSelectButton()->CursorPressedAndReleased(nullptr);
    EXPECT_FALSE(app.menu->IsChangingScreen()) << "no profile has a name yet";

    // With the keyboard only: to the create button, type a name, Return validates, Return selects.
    while (!screen->GetFocus().IsFocused(screen->GetCreateButton()))
        app.Key(NOX_KEY_DOWN);
    // Return on the lit Create button opens the naming box, from where the keys have to reach the
    // text field.
    app.Key(NOX_KEY_RETURN);
    ASSERT_TRUE(screen->GetIsCreatingProfile());
    // The menu hears each key before the field does, as their order of listening gives it.
    auto type = [&](NoxKey key, char const* text)
    {
        NoxKeyboardEvent const event(NOX_EVENT_KEY_DOWN, app.keyboard, key, text);
        app.menu->ProcessInputEvent(event);
        screen->GetNameField()->ProcessInputEvent(event);
    };
    // The three events carry the same key code and different texts, so "Joe" shows that the field
    // takes the text and not the code.
    for (char const* letter : {"J", "o", "e"})
        type(NOX_KEY_A, letter);
    EXPECT_EQ(screen->GetNameField()->GetText(), "Joe") << "the first key replaces the prompt; letters type";
    // Return comes with a text of its own, a carriage return, which must end the naming without
    // getting into the name; the comparison with "Joe" below would show it.
    type(NOX_KEY_RETURN, "\r");
    EXPECT_FALSE(screen->GetIsCreatingProfile());
    EXPECT_EQ(Profile().GetName(), "Joe");
    EXPECT_EQ(screen->GetProfileLabel(0)->GetText(), "Joe");
    while (!screen->GetFocus().IsFocused(screen->GetSelectButton()))
        app.Key(NOX_KEY_DOWN);
    // Selecting is a second step: creating the profile has made it the current one but has not
    // left the screen.
    app.Key(NOX_KEY_RETURN);
    EXPECT_TRUE(PendingIs<BrMainMenuStateStartScreen>());
    app.Settle();
    // Cleared on the way out, which is what makes the next profile screen behave as one opened
    // from the options.
    EXPECT_FALSE(g_b_first_menu_display);
    // Later displays come from the options screen and go back to it.
    auto* later = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    EXPECT_TRUE(later->GetBackButton()->GetRender());
    // The same button as before, now with another target: the way it leads depends on the flag and
    // not on the profile.
    later->GetSelectButton()->CursorPressedAndReleased(nullptr);
    EXPECT_TRUE(PendingIs<BrMainMenuStateOptionsScreen>());
}

TEST_F(BrOptionsScreens, DeletingAProfileAsksFirstAndNoKeepsIt)
{
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    app.GetProfile(1)->Activate(NoxUnicode("Bob"));
    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    // Clicking a name makes that profile the current one, and the deletion below is about the
    // current one.
    screen->GetProfileLabel(1)->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.GetCurrentProfile(), app.GetProfile(1));
    screen->GetDeleteButton()->CursorPressedAndReleased(nullptr);
    EXPECT_TRUE(screen->GetIsAskingDelete());
    EXPECT_TRUE(screen->GetQuestion()->GetRender());
    EXPECT_EQ(app.GetActiveProfileCount(), 2u) << "nothing deleted before the answer";
    screen->GetNoButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.GetActiveProfileCount(), 2u);
    screen->GetDeleteButton()->CursorPressedAndReleased(nullptr);
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_FALSE(screen->GetIsAskingDelete()) << "Escape answers no";
    EXPECT_EQ(app.GetActiveProfileCount(), 2u);
    screen->GetDeleteButton()->CursorPressedAndReleased(nullptr);
    // After Bob is deleted the list shows Ann in the first slot and nothing in the second, without
    // the screen being opened again.
    screen->GetYesButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.GetActiveProfileCount(), 1u);
    EXPECT_EQ(screen->GetProfileLabel(0)->GetText(), "Ann");
    EXPECT_EQ(screen->GetProfileLabel(1)->GetText(), "");
}

// The focus over the profile list stops on named slots only, so Return on the list always goes on with a
// named profile; an empty list says how to make a profile, and a click on an empty slot does nothing.
TEST_F(BrOptionsScreens, TheFocusSkipsEmptySlotsAndAnEmptyListSaysHowToMakeAProfile)
{
    // An empty list, one name, some names and a full list of five. Each count gets an application
    // of its own, since profiles made in one round would still be there in the next.
    for (unsigned int named : {0u, 1u, 3u, 5u})
    {
        BrOptionsTestApplication fresh;
        char const* const names[] = {"Ann", "Bob", "Cy", "Di", "Ed"};
        for (unsigned int i = 0; i < named; ++i)
            fresh.GetProfile(i)->Activate(NoxUnicode(names[i]));
        auto* screen = fresh.Open(new BrMainMenuStateProfileScreen(fresh.menu));
        EXPECT_EQ(screen->GetNotice()->GetRender(), named == 0) << named << " profiles";
        if (named == 0)
        {
            // The test's language kit answers with "T" and the number of the text, so this names
            // the hint's entry and not its wording.
            EXPECT_EQ(screen->GetNotice()->GetText(), "T1540");
        }
        // One bit for each slot the focus stops on. With three names the bits 0, 1 and 2 give 7,
        // which is (1 << 3) - 1; with none the result is 0 on both sides.
        unsigned int reached = 0;
        // The count itself stands for "no slot reached yet", as the named slots end one below it.
        unsigned int last = named;
        // Twelve steps are enough to go past the list and the buttons and to come round to the
        // list again.
        for (int step = 0; step < 12; ++step)
        {
            fresh.Key(NOX_KEY_DOWN);
            // For a widget outside the list the index is not below the label count, and such a
            // stop is passed over.
            unsigned int const slot = screen->GetProfileIndex(screen->GetFocus().GetFocused());
            if (slot >= screen->GetProfileLabelCount())
                continue;
            EXPECT_LT(slot, named) << named << " profiles: the focus stops on an empty slot";
            reached |= 1u << slot;
            last = slot;
        }
        EXPECT_EQ(reached, (1u << named) - 1u) << named << " profiles: every named slot is reached";
        // Slot 4 is the last of the five and is empty unless all of them are named.
        if (named < 5)
        {
            BrProfile* const current = fresh.GetCurrentProfile();
            screen->GetProfileLabel(4)->CursorPressedAndReleased(nullptr);
            EXPECT_EQ(fresh.GetCurrentProfile(), current) << named << " profiles: a click on an empty slot";
        }
        if (last < named)
        {
            // The twelve steps may have ended on a button, so the focus is brought back to a slot
            // known to be reachable before Return is pressed.
            while (screen->GetProfileIndex(screen->GetFocus().GetFocused()) != last)
                fresh.Key(NOX_KEY_DOWN);
            fresh.Key(NOX_KEY_RETURN);
            EXPECT_EQ(fresh.GetCurrentProfile(), fresh.GetProfile(last)) << named << " profiles";
            EXPECT_TRUE(fresh.menu->IsChangingScreen()) << named << " profiles: Return goes on with it";
        }
    }
}

// The profile in play stands lit as the list opens, at a start (the first, which the game takes) as later
// (the one chosen): a confirm goes on with it, to the start menu at a start and back to the options later,
// and a move goes on from it.
TEST_F(BrOptionsScreens, TheProfileInPlayIsLitAndAConfirmGoesOnWithIt)
{
    // "start" chooses between the first display, which leads to the start menu, and a later one,
    // which leads back to the options.
    struct Row
    {
        char const* what;
        bool start;
        unsigned int current;
        NoxKey confirm;
    };
    Row const rows[] = {
        {"a later start, Return", true, 0, NOX_KEY_RETURN},
        {"a later start, jump", true, 0, NOX_KEY_J},
        {"from the options, Return", false, 2, NOX_KEY_RETURN},
        {"from the options, keypad Enter", false, 1, NOX_KEY_NUMPAD_ENTER},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Set before the application and the screen are made, because the screen decides by these
        // flags how it behaves.
        g_b_first_menu_display = g_b_first_profile_select = row.start;
        BrOptionsTestApplication fresh;
        // The number of active profiles is read on each pass and is the next free slot: 0, 1 and
        // then 2.
        for (char const* name : {"Ann", "Bob", "Cy"})
            fresh.GetProfile(fresh.GetActiveProfileCount())->Activate(NoxUnicode(name));
        fresh.SetCurrentProfile(row.current);
        auto* screen = fresh.Open(new BrMainMenuStateProfileScreen(fresh.menu));
        EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetProfileLabel(row.current));
        // No arrow key comes first. The confirm must work on what was lit at opening, and the
        // profile must still be the same afterwards.
        fresh.Key(row.confirm);
        EXPECT_EQ(fresh.GetCurrentProfile(), fresh.GetProfile(row.current));
        if (row.start)
            EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(fresh.menu->GetPendingScreen()), nullptr);
        else
            EXPECT_NE(dynamic_cast<BrMainMenuStateOptionsScreen*>(fresh.menu->GetPendingScreen()), nullptr);
    }
    // The last row has left both flags false; the part below needs a start again.
    g_b_first_menu_display = g_b_first_profile_select = true;
    BrOptionsTestApplication fresh;
    fresh.GetProfile(0)->Activate(NoxUnicode("Ann"));
    fresh.GetProfile(1)->Activate(NoxUnicode("Bob"));
    auto* screen = fresh.Open(new BrMainMenuStateProfileScreen(fresh.menu));
    // The first Down goes from the lit first name to the second, where a list with nothing lit
    // would have lit its first entry. Lighting a name does not make it the current profile.
    fresh.Key(NOX_KEY_DOWN);
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetProfileLabel(1));
    EXPECT_EQ(fresh.GetCurrentProfile(), fresh.GetProfile(0)) << "a move chooses nothing";
}

namespace
{
// A later start of the game on the file the application left: the profile current after reading it, which
// the profile screen lights, as a slot number ("none" when no profile is current or none lit).
std::string LitAtALaterStart(BrOptionsTestApplication const& before)
{
    // Leaves both flags true for the caller as well, so a test that needs the later display must
    // set them again after this call.
    g_b_first_menu_display = g_b_first_profile_select = true;
    BrOptionsTestApplication later;
    // The second application has a saves folder of its own, so the file is copied there, over any
    // it already has. The one under test is not touched.
    std::filesystem::copy_file(before.saves.Path() / BrProfilesFile::FILE_NAME,
                               later.saves.Path() / BrProfilesFile::FILE_NAME,
                               std::filesystem::copy_options::overwrite_existing);
    // Has to come after the copy, which it reads, and before the screen is opened, which lights
    // the profile found.
    later.LoadProfiles();
    auto* screen = later.Open(new BrMainMenuStateProfileScreen(later.menu));
    // Both must agree on one slot. A current profile with another one lit also ends in "none".
    for (unsigned int i = 0; i < later.GetProfileCount(); ++i)
        if (later.GetCurrentProfile() == later.GetProfile(i) &&
            screen->GetFocus().GetFocused() == screen->GetProfileLabel(i))
            return std::to_string(i);
    return "none";
}
} // namespace

// The profile chosen on the profile screen is the current one at the next start: lit, and Return goes on
// with it. The choice is kept in the same one write; older files and a record naming no profile give the
// first slot, and a deletion moves the record with its profile.
TEST_F(BrOptionsScreens, TheProfileChosenLastIsCurrentAtTheNextStart)
{
    // Naming profiles writes the file but records no choice, so a start on it falls back to the
    // first slot.
    for (char const* name : {"Ann", "Bob", "Cy"})
        app.GetProfile(app.GetActiveProfileCount())->Activate(NoxUnicode(name));
    EXPECT_EQ(LitAtALaterStart(app), "0") << "a file that names no profile played";

    app.Open(new BrMainMenuStateProfileScreen(app.menu));
    // Goes from the first name, lit at opening, to the second. Return then both chooses and
    // records it, and the helper sees one write for the two.
    app.Key(NOX_KEY_DOWN);
    EXPECT_EQ(ReplacedByOneRename([&] { app.Key(NOX_KEY_RETURN); }), "") << "choosing the second";
    ASSERT_EQ(app.GetCurrentProfile(), app.GetProfile(1));
    EXPECT_TRUE(PendingIs<BrMainMenuStateStartScreen>());
    EXPECT_EQ(LitAtALaterStart(app), "1");
    {
        g_b_first_menu_display = g_b_first_profile_select = true;
        // Built by hand and not through LitAtALaterStart, because this part goes on to press
        // Return in the later application.
        BrOptionsTestApplication later;
        std::filesystem::copy_file(app.saves.Path() / BrProfilesFile::FILE_NAME,
                                   later.saves.Path() / BrProfilesFile::FILE_NAME,
                                   std::filesystem::copy_options::overwrite_existing);
        later.LoadProfiles();
        later.Open(new BrMainMenuStateProfileScreen(later.menu));
        // Taken after loading and opening, so that only the write Return might cause is compared.
        unsigned long const writes = BrProfilesFile::GetWriteCount();
        later.Key(NOX_KEY_RETURN);
        EXPECT_EQ(later.GetCurrentProfile()->GetName(), "Bob") << "Return goes on with it";
        EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(later.menu->GetPendingScreen()), nullptr);
        EXPECT_EQ(BrProfilesFile::GetWriteCount(), writes) << "the same choice again writes nothing";
    }

    // What the file may hold in its place.
    struct Row
    {
        char const* content; // null: no record, as in older files
        char const* lit;
    };
    // Three profiles exist, so 0 to 2 are the slots a record can name. Beyond that, below zero, or
    // with anything but a whole number the first slot is used: "1x" is refused as a whole and not
    // read as 1, and "99999999999" is too large for 32 bits.
    Row const rows[] = {
        {nullptr, "0"}, {"2", "2"}, {"0", "0"}, {"3", "0"},           {"4", "0"},  {"9", "0"},
        {"-1", "0"},    {"", "0"},  {"x", "0"}, {"99999999999", "0"}, {"1x", "0"},
    };
    NoxXMLFile* document = BrProfilesFile::GetDocument(app.GetFileManager());
    NoxXMLElement* root = document->GetXMLRoot();
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.content != nullptr ? row.content : "no record");
        // The record of the row before is taken out first, so there are never two; the element is
        // deleted here after it has been detached from the root.
        if (NoxXMLElement* old = root->SearchChildNamed(NoxUnicode("LastPlayed")))
        {
            root->RemoveChild(old);
            delete old;
        }
        if (row.content != nullptr)
            root->AddChild(new NoxXMLElement(NoxUnicode("LastPlayed"), NoxUnicode(row.content)));
        // The changed document has to reach the disk, since the later start copies the file.
        ASSERT_TRUE(BrProfilesFile::Write(document));
        EXPECT_EQ(LitAtALaterStart(app), row.lit);
    }

    // Deleting: the record follows the later profile up, and goes with the profile deleted.
    struct Deletion
    {
        unsigned int chosen;
        unsigned int deleted;
        char const* lit;
    };
    // With the third chosen and the first deleted, the third moves up to slot 1 and the record
    // with it. When the chosen one itself goes, the first slot is used, and a deletion behind the
    // chosen one changes nothing.
    Deletion const deletions[] = {{2, 0, "1"}, {1, 1, "0"}, {1, 2, "1"}};
    for (Deletion const& deletion : deletions)
    {
        SCOPED_TRACE("chosen " + std::to_string(deletion.chosen) + ", deleted " +
                     std::to_string(deletion.deleted));
        // The calls of LitAtALaterStart have set these to true, and the deletion is to run on a
        // later display.
        g_b_first_menu_display = g_b_first_profile_select = false;
        BrOptionsTestApplication fresh;
        for (char const* name : {"Ann", "Bob", "Cy"})
            fresh.GetProfile(fresh.GetActiveProfileCount())->Activate(NoxUnicode(name));
        fresh.SetCurrentProfile(deletion.chosen);
        // Records the chosen profile before the next line makes another one current: Delete works
        // on the current profile, while the record must keep naming the chosen one.
        fresh.RecordLastPlayedProfile();
        fresh.SetCurrentProfile(deletion.deleted);
        auto* profiles = fresh.Open(new BrMainMenuStateProfileScreen(fresh.menu));
        profiles->GetDeleteButton()->CursorPressedAndReleased(nullptr);
        // The deletion and the change of the record have to go out together. Two writes would
        // leave a moment at which the file's record names the wrong profile.
        EXPECT_EQ(
            ReplacedByOneRename(fresh, [&] { profiles->GetYesButton()->CursorPressedAndReleased(nullptr); }),
            "");
        EXPECT_EQ(LitAtALaterStart(fresh), deletion.lit);
    }
}

// A refused name is said, under the field; the next key typed takes the message away, and leaving the
// creation with no profile shows the hint again.
TEST_F(BrOptionsScreens, AnEmptyNameIsRefusedWithAMessage)
{
    // With no profile the hint is up at opening; the creation box then takes its place, and the
    // same notice is used for the refusal.
    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    screen->GetCreateButton()->CursorPressedAndReleased(nullptr);
    ASSERT_TRUE(screen->GetIsCreatingProfile());
    EXPECT_FALSE(screen->GetNotice()->GetRender()) << "no hint over the creation box";
    // Nothing has been typed, so the field still holds the prompt, which is not an accepted name.
    // The box stays open and no profile is made.
    app.Key(NOX_KEY_RETURN, "\r");
    EXPECT_TRUE(screen->GetIsCreatingProfile());
    EXPECT_EQ(app.GetActiveProfileCount(), 0u);
    EXPECT_TRUE(screen->GetNotice()->GetRender());
    EXPECT_EQ(screen->GetNotice()->GetText(), "T1541");
    app.Key(NOX_KEY_A, "a");
    EXPECT_FALSE(screen->GetNotice()->GetRender());
    screen->GetValidateButton()->CursorPressedAndReleased(nullptr);
    EXPECT_TRUE(screen->GetNotice()->GetRender()) << "the prompt again: refused by the button as well";
    // Escape closes the box and not the screen. The notice changes from the refusal back to the
    // hint, as there is still no profile.
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_FALSE(screen->GetIsCreatingProfile());
    EXPECT_EQ(screen->GetNotice()->GetText(), "T1540");
    EXPECT_TRUE(screen->GetNotice()->GetRender());
}

// With no profile yet, the hint says to choose Create: the first arrow lights Create, Return with nothing lit
// opens the creation and leaving it unmade comes back to Create; once a profile exists the first arrow starts
// from the top again.
TEST_F(BrOptionsScreens, WithNoProfileTheKeysStartOnCreate)
{
    // Each key needs a newly opened screen, because the rule is about the first arrow pressed with
    // nothing lit. Up and Right go to Create just as Down does.
    for (NoxKey key : {NOX_KEY_DOWN, NOX_KEY_UP, NOX_KEY_RIGHT})
    {
        auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
        app.Key(key);
        EXPECT_TRUE(screen->GetFocus().IsFocused(screen->GetCreateButton())) << "key " << key;
    }
    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    app.Key(NOX_KEY_RETURN);
    EXPECT_TRUE(screen->GetIsCreatingProfile());
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_TRUE(screen->GetFocus().IsFocused(screen->GetCreateButton())) << "back from the creation, unmade";

    // One name is enough to end the special start on Create. The screen is opened again so that
    // its focus begins anew.
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    app.Key(NOX_KEY_DOWN);
    EXPECT_FALSE(screen->GetFocus().IsFocused(screen->GetCreateButton()));
}

// A press binds, as NoxInputPress has it: a key but Escape, a pad's button (not for a direction), a hat
// pushed to a side, a stick pushed across half-way (only for a direction, its own side of that stick). A
// stick's drift, its way back and a hat going back to its centre keep the capture waiting.
TEST_F(BrOptionsScreens, TheCaptureBindsEachActionFromEachKindOfInputAsTheRuleSays)
{
    using Controls = BrMainMenuStateControlsScreen;
    // A stick's or the hat's move as the pad's device hands it over, from where it stood.
    auto stick = [&](NoxJoypadAxis axis, float from, float to)
    {
        // The device holds the value after the move and the event carries the change, so the place
        // the stick came from is the one less the other: 0.6 with a change of 0.3 came from 0.3.
        app.joypad1->SetAxisValue(axis, to);
        return NoxJoypadAxisEvent(NOX_EVENT_JOYPAD_AXIS_MOVED, app.joypad1, axis, to - from);
    };
    auto hat = [&](NoxJoypadHatPosition from, NoxJoypadHatPosition to)
    {
        // The other way round from the stick: the device still holds the old position and the
        // event brings the new one.
        app.joypad1->SetHatPosition(from);
        return NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1, to);
    };
    NoxKeyboardEvent const key(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_Q, "q");
    NoxKeyboardEvent const escape(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, "");
    NoxJoypadButtonEvent const button(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_Y);
    // Left stick: up axis 1 +, down axis 1 -, left axis 0 -, right axis 0 +; the other stick: 2 -, 2 +, 3 -,
    // 3 +.
    unsigned int const leftAxis[4] = {1, 1, 0, 0};
    float const leftValue[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    unsigned int const otherAxis[4] = {2, 2, 3, 3};
    float const otherValue[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        auto const action = static_cast<BrAction>(a);
        // The directions are the first four actions. The rule for pads differs between them and
        // the rest, so the expectations below turn on this.
        bool const direction = a < 4;
        // Compares one capture with what is expected of it. keepArmed says whether the screen goes
        // on waiting after the event, which is a separate answer from whether something was bound.
        auto check = [&](NoxInputEvent const& event, bool bound, NoxInputEventType type, unsigned int code,
                         float value, bool keepArmed, char const* what)
        {
            Controls::CaptureResult const result = Controls::Capture(action, event);
            EXPECT_EQ(result.bound, bound) << what << " action " << a;
            EXPECT_EQ(result.keepArmed, keepArmed) << what << " action " << a;
            // The binding is looked at only when one was both expected and made; for refused
            // events the code and value passed in are placeholders nobody compares.
            if (bound && result.bound)
            {
                EXPECT_EQ(result.binding.m_EventType, type) << what << " action " << a;
                EXPECT_EQ(result.binding.m_CustomData, code) << what << " action " << a;
                EXPECT_FLOAT_EQ(result.binding.m_ValidValue, value) << what << " action " << a;
            }
        };
        check(key, true, NOX_EVENT_KEY_DOWN, NOX_KEY_Q, 1.0f, false, "key");
        // Neither bound nor kept waiting: Escape ends the capture. A pad's button meant for a
        // direction, in the next check, ends it in the same way.
        check(escape, false, NOX_EVENT_KEY_DOWN, 0, 0.0f, false, "escape");
        check(button, !direction, NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_Y, 1.0f, false, "pad button");
        // A diagonal is bound as the diagonal it is and not split into two sides.
        check(hat(NOX_HAT_CENTERED, NOX_HAT_LEFT_UP), true, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_LEFT_UP, 1.0f,
              false, "hat pushed");
        check(hat(NOX_HAT_LEFT_UP, NOX_HAT_CENTERED), false, NOX_EVENT_JOYPAD_HAT_MOVED, 0, 0.0f, true,
              "hat back at its centre");
        // From left and up to left alone is a release of one side, not a new push, although the
        // hat is still away from its centre.
        check(hat(NOX_HAT_LEFT_UP, NOX_HAT_LEFT), false, NOX_EVENT_JOYPAD_HAT_MOVED, 0, 0.0f, true,
              "hat back towards its centre");
        check(stick(NOX_JOYPAD_LEFT_X, 0.0f, 0.0f), false, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, 0.0f, true,
              "axis at rest");
        // 0.3 stays short of half-way. It is a move that does not count, so the capture must
        // neither take it nor end.
        check(stick(NOX_JOYPAD_RIGHT_Y, 0.0f, 0.3f), false, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, 0.0f, true,
              "stick's drift");
        // The change is positive while the stick is still on its negative side. Judged by the
        // change alone, this would look like a push to the right.
        check(stick(NOX_JOYPAD_LEFT_X, -0.9f, -0.3f), false, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, 0.0f, true,
              "stick on its way back");
        if (direction)
        {
            // The stick is moved along its X axis for each of the four, yet for up the expected
            // binding is axis 1 at +1. The push only tells which stick is meant; the action gives
            // the axis and the side.
            check(stick(NOX_JOYPAD_LEFT_X, 0.0f, -0.7f), true, NOX_EVENT_JOYPAD_AXIS_MOVED, leftAxis[a],
                  leftValue[a], false, "left stick");
            // From 0.3 to 0.6 the stick crosses half-way, though neither end is at rest or at full
            // tilt.
            check(stick(NOX_JOYPAD_RIGHT_Y, 0.3f, 0.6f), true, NOX_EVENT_JOYPAD_AXIS_MOVED, otherAxis[a],
                  otherValue[a], false, "other stick");
        }
        else
        {
            // The same pushes for an action that is no direction bind nothing, and the capture
            // waits on for a button, a key or the hat.
            check(stick(NOX_JOYPAD_LEFT_X, 0.0f, -0.7f), false, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, 0.0f, true,
                  "left stick");
            check(stick(NOX_JOYPAD_RIGHT_Y, 0.3f, 0.6f), false, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, 0.0f, true,
                  "other stick");
        }
    }
}

namespace
{
// A button is lit with its background on its second frame, a label in the focus colour.
bool IsLit(NoxWidget* widget)
{
    // Frame index 1 is the second frame. Buttons are tried first; what is neither a button nor a
    // label is never lit.
    if (auto* button = dynamic_cast<BrButton*>(widget))
        return button->GetBackground()->GetSpriteAnimationPlayer()->GetCurrentFrameIndex() == 1;
    auto* label = dynamic_cast<NoxLabel*>(widget);
    // The colours are compared as text made of their four components.
    return label != nullptr &&
           ColorText(label->GetFontColor()) == ColorText(NoxColor(1.0f, 0.7f, 0.15f, 1.0f));
}
} // namespace

// The keys and the pointer share one highlight: the pointer over a button puts out what the keys lit, a key
// then moves on from the button pointed at and puts its light out though the pointer stays; the pointer
// leaving takes its light with it, and the keys go on from where it was.
TEST_F(BrOptionsScreens, TheKeysAndThePointerLightOneWidgetAtATime)
{
    using Controls = BrMainMenuStateControlsScreen;
    using Graphics = BrMainMenuStateGraphicsScreen;
    // Names for the widgets the cases speak of, independent of the screen objects, which are made
    // anew for each case.
    enum Place
    {
        NOTHING,
        RESOLUTION_NEXT,
        APPLY,
        FIRST_BINDING, // the first player's first
        SECOND_BINDING,
        SAVE,
        BACK
    };
    // In order: Downs pressed, the pointer entering a widget and perhaps leaving it, more Downs.
    // On the graphics screen three Downs light Apply; with the pointer then on the right arrow,
    // one more Down gives Apply again, where going on from Apply would have given Cancel.
    struct
    {
        char const* name;
        bool controls; // else graphics
        int downs;     // before the pointer comes
        Place pointed;
        bool pointerLeaves;
        int downsAfter;
        Place lit;
    } const cases[] = {
        {"graphics: Save lit, then the pointer on an arrow", false, 3, RESOLUTION_NEXT, false, 0,
         RESOLUTION_NEXT},
        {"graphics: then Down", false, 3, RESOLUTION_NEXT, false, 1, APPLY},
        {"graphics: the pointer leaves the arrow", false, 3, RESOLUTION_NEXT, true, 0, NOTHING},
        {"graphics: the pointer leaves, then Down", false, 3, RESOLUTION_NEXT, true, 1, APPLY},
        {"graphics: the pointer over the lit button, then away", false, 3, APPLY, true, 0, NOTHING},
        {"graphics: the pointer alone", false, 0, APPLY, false, 0, APPLY},
        {"controls: a binding lit, then the pointer on Save", true, 3, SAVE, false, 0, SAVE},
        {"controls: then Down", true, 3, SAVE, false, 1, BACK},
        {"controls: the keys alone", true, 2, NOTHING, false, 0, FIRST_BINDING},
        {"controls: the pointer on a binding", true, 0, FIRST_BINDING, false, 0, FIRST_BINDING},
        {"controls: a device arrow lit, then the pointer on a binding", true, 1, FIRST_BINDING, false, 0,
         FIRST_BINDING},
        {"controls: the pointer leaves a binding", true, 0, FIRST_BINDING, true, 0, NOTHING},
        {"controls: the pointer leaves a binding, then Down", true, 0, FIRST_BINDING, true, 1,
         SECOND_BINDING},
    };
    NoxCursorDesc desc;
    NoxCursor* cursor = app.Create<NoxCursor>(desc);
    app.AddCursor(cursor);
    for (auto const& c : cases)
    {
        // The two classes are siblings, so both sides are cast to the shared base to give the
        // conditional one type.
        BrMainMenuState* screen = c.controls ? static_cast<BrMainMenuState*>(new Controls(app.menu))
                                             : static_cast<BrMainMenuState*>(new Graphics(app.menu));
        app.Open(screen);
        // Exactly one of these two is not null, and the code below tells the screens apart by
        // that.
        auto* controls = dynamic_cast<Controls*>(screen);
        auto* graphics = dynamic_cast<Graphics*>(screen);
        std::vector<NoxWidget*> widgets;
        // Calls through graphics or controls without a check, so a case may name only places of
        // its own screen. NOTHING gives null, which matches no widget and so stands for an empty
        // expectation.
        auto at = [&](Place place) -> NoxWidget*
        {
            switch (place)
            {
            case RESOLUTION_NEXT:
                return graphics->GetNextButton();
            case APPLY:
                return graphics->GetApplyButton();
            case FIRST_BINDING:
                return controls->GetBindingLabel(0, 0);
            case SECOND_BINDING:
                return controls->GetBindingLabel(0, 1);
            case SAVE:
                return controls->GetSaveButton();
            case BACK:
                return controls->GetReturnButton();
            default:
                return nullptr;
            }
        };
        if (graphics != nullptr)
            widgets = {graphics->GetPreviousButton(), graphics->GetNextButton(), graphics->GetApplyButton(),
                       graphics->GetCancelButton()};
        else
            for (int p = 0; p < Controls::PLAYERS; ++p)
            {
                // Device arrows first and then the bindings, player by player; Save and Back are
                // added after both players.
                widgets.push_back(controls->GetPreviousDeviceButton(p));
                widgets.push_back(controls->GetNextDeviceButton(p));
                for (int a = 0; a < BR_ACTION_COUNT; ++a)
                    widgets.push_back(controls->GetBindingLabel(p, a));
            }
        if (controls != nullptr)
        {
            widgets.push_back(controls->GetSaveButton());
            widgets.push_back(controls->GetReturnButton());
        }
        for (int i = 0; i < c.downs; ++i)
            app.Key(NOX_KEY_DOWN);
        if (NoxWidget* pointed = at(c.pointed))
        {
            // Entering and leaving are called on the widget itself, so the pointer that stays is
            // simply one for which no leaving was reported.
            pointed->CursorEntered(cursor);
            if (c.pointerLeaves)
                pointed->CursorExit(cursor);
        }
        for (int i = 0; i < c.downsAfter; ++i)
            app.Key(NOX_KEY_DOWN);
        // By their places in the focus order.
        std::vector<size_t> lit;
        std::vector<size_t> expected;
        // All the widgets are looked at, not just the expected one: a light left on elsewhere adds
        // an index to lit and the lists differ.
        for (size_t i = 0; i < widgets.size(); ++i)
        {
            if (IsLit(widgets[i]))
                lit.push_back(i);
            if (widgets[i] == at(c.lit))
                expected.push_back(i);
        }
        EXPECT_EQ(lit, expected) << c.name;
        // Leaves the screen and lets the switch finish, so that the next case opens its own from a
        // quiet menu.
        app.Key(NOX_KEY_ESCAPE);
        app.Settle();
    }
}

// The controls and sound screens stand in columns: up and down keep the column (through a narrower row
// between), left and right go across, to the other player's column on the controls screen.
TEST_F(BrOptionsScreens, UpAndDownKeepTheColumnAndLeftAndRightGoAcross)
{
    using Controls = BrMainMenuStateControlsScreen;
    using Sound = BrMainMenuStateSoundScreen;
    enum Screen
    {
        CONTROLS,
        SOUND
    };
    // The start and the end are functions, since the widgets exist only once the case's screen is
    // open. In the sound case with three Downs, the last right arrow leads to Save, Back and the
    // first right arrow: the column is remembered through the two rows that have just one button.
    struct
    {
        char const* name;
        Screen screen;
        std::function<NoxWidget*(BrMainMenuState&)> from;
        std::vector<NoxKey> keys;
        std::function<NoxWidget*(BrMainMenuState&)> lit;
    } const cases[] = {
        {"controls: right goes to the second player's binding",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(0, 3); },
         {NOX_KEY_RIGHT},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 3); }},
        {"controls: left comes back",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 5); },
         {NOX_KEY_LEFT},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(0, 5); }},
        {"controls: nothing past the right end",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 5); },
         {NOX_KEY_RIGHT},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 5); }},
        {"controls: down stays in the column",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 2); },
         {NOX_KEY_DOWN, NOX_KEY_DOWN},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 4); }},
        {"controls: up from the first binding to the player's own device arrow",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetBindingLabel(1, 0); },
         {NOX_KEY_UP},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetNextDeviceButton(1); }},
        {"controls: across the device arrows to the other player's",
         CONTROLS,
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetNextDeviceButton(0); },
         {NOX_KEY_RIGHT},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetPreviousDeviceButton(1); }},
        {"controls: down from the last binding to Save",
         CONTROLS,
         [](BrMainMenuState& s)
         { return dynamic_cast<Controls&>(s).GetBindingLabel(1, BR_ACTION_COUNT - 1); },
         {NOX_KEY_DOWN},
         [](BrMainMenuState& s) { return dynamic_cast<Controls&>(s).GetSaveButton(); }},
        {"sound: down from a right arrow to the next right arrow",
         SOUND,
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetPlusButton(Sound::VOLUME_MAIN); },
         {NOX_KEY_DOWN},
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetPlusButton(Sound::VOLUME_MUSIC); }},
        {"sound: up from a left arrow to the row above's left arrow",
         SOUND,
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetMinusButton(Sound::VOLUME_FX); },
         {NOX_KEY_UP},
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetMinusButton(Sound::VOLUME_MUSIC); }},
        {"sound: through Save and Back and round to the first right arrow",
         SOUND,
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetPlusButton(Sound::VOLUME_FX); },
         {NOX_KEY_DOWN, NOX_KEY_DOWN, NOX_KEY_DOWN},
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetPlusButton(Sound::VOLUME_MAIN); }},
        {"sound: left and right across a row",
         SOUND,
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetMinusButton(Sound::VOLUME_MUSIC); },
         {NOX_KEY_RIGHT},
         [](BrMainMenuState& s) { return dynamic_cast<Sound&>(s).GetPlusButton(Sound::VOLUME_MUSIC); }},
    };
    for (auto const& c : cases)
    {
        // The cast goes to the settings screens' common base because the test needs its focus,
        // which both screens share.
        BrMenuSettingsScreen* screen = c.screen == CONTROLS
                                           ? static_cast<BrMenuSettingsScreen*>(new Controls(app.menu))
                                           : static_cast<BrMenuSettingsScreen*>(new Sound(app.menu));
        app.Open(screen);
        // Puts the focus straight on the starting widget, so a case tests its own keys and not the
        // way there.
        screen->GetFocus().FocusOn(c.from(*screen));
        // Stops the test if the widget could not take the focus; otherwise a case whose start and
        // end are the same would prove nothing.
        ASSERT_TRUE(screen->GetFocus().IsFocused(c.from(*screen))) << c.name;
        for (NoxKey key : c.keys)
            app.Key(key);
        EXPECT_TRUE(screen->GetFocus().IsFocused(c.lit(*screen))) << c.name;
        // Focus and look are asked separately, as a widget might hold the focus without being
        // drawn lit.
        EXPECT_TRUE(IsLit(c.lit(*screen))) << c.name;
        app.Key(NOX_KEY_ESCAPE);
        app.Settle();
    }
}

// Started in a language (from the command line), the language screen lights it: Return keeps it.
TEST_F(BrOptionsScreens, TheLanguagesScreenLightsTheLanguageInUse)
{
    using Languages = BrMainMenuStateLanguagesScreen;
    // A pointer to a member function picks the button, so the table can be written before any
    // screen exists.
    struct
    {
        BrLanguage language;
        BrButton* (Languages::*button)() const;
    } const cases[] = {{LANGUAGE_GERMAN, &Languages::GetGermanButton},
                       {LANGUAGE_SPANISH, &Languages::GetSpanishButton},
                       {LANGUAGE_ENGLISH, &Languages::GetEnglishButton}};
    for (auto const& c : cases)
    {
        // Makes the language current before the screen opens, which is when the lit button is
        // chosen.
        app.SetLanguage(c.language, {{"LOC01208", "Notice"}});
        auto* languages = app.Open(new Languages(app.menu));
        EXPECT_TRUE(languages->GetFocus().IsFocused((languages->*c.button)())) << c.language;
        EXPECT_TRUE(IsLit((languages->*c.button)())) << c.language;
        // No arrow is pressed before it, so Return can only confirm the button lit at opening.
        app.Key(NOX_KEY_RETURN);
        EXPECT_TRUE(PendingIs<BrMainMenuStateDisclaimerScreen>());
        EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), c.language);
        app.Settle();
    }
}

// Back from the profile screen (its Back or a profile chosen), the options screen lights the button that led
// there.
TEST_F(BrOptionsScreens, BackFromTheProfilesTheOptionsLightTheProfilesButton)
{
    // With these false the profile screen leads back to the options; at a first display it would
    // go on to the start menu.
    g_b_first_menu_display = false;
    g_b_first_profile_select = false;
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    for (bool const choose : {false, true})
    {
        auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
        BrButton* profiles = options->GetButton(BrMainMenuStateOptionsScreen::BUTTON_PROFILE);
        // One Down lights the top button, which is the one for the profiles, and Return then opens
        // it in the way a player would.
        app.Key(NOX_KEY_DOWN);
        app.Key(NOX_KEY_RETURN);
        app.Settle();
        auto* screen = dynamic_cast<BrMainMenuStateProfileScreen*>(app.menu->GetCurrentScreen());
        ASSERT_NE(screen, nullptr);
        // Both ways back are tried: choosing the current profile with the Select button, and
        // Escape.
        if (choose)
            screen->GetSelectButton()->CursorPressedAndReleased(nullptr);
        else
            app.Key(NOX_KEY_ESCAPE);
        app.Settle();
        auto* back = dynamic_cast<BrMainMenuStateOptionsScreen*>(app.menu->GetCurrentScreen());
        ASSERT_NE(back, nullptr) << choose;
        // Looked up again on the screen that is current now, not on the one opened above, which
        // need not be the same object.
        profiles = back->GetButton(BrMainMenuStateOptionsScreen::BUTTON_PROFILE);
        EXPECT_TRUE(back->GetFocus().IsFocused(profiles)) << choose;
        EXPECT_TRUE(IsLit(profiles)) << choose;
        // The restored light is also where the keys go on from: one Down reaches the second
        // button, not the first.
        app.Key(NOX_KEY_DOWN);
        EXPECT_TRUE(
            back->GetFocus().IsFocused(back->GetButton(BrMainMenuStateOptionsScreen::BUTTON_HOW_TO_PLAY)));
    }
}

TEST_F(BrOptionsScreens, AClickedBindingTakesTheNextKeyOfThePlayersDeviceAndCancelPutsTheMapBack)
{
    // The profile's first map is used with the device it starts with, the keyboard, so the pad's
    // button below comes from a foreign device.
    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    BrControlMap* map = Profile().GetControlMap(0);
    // A copy and not a reference: it keeps the old binding to compare with after the map has
    // changed.
    BrControlMapInfo const before = map->GetControlMapInfo(ACTION_HIT);
    // A click on the label arms the capture, and the frame that follows puts the waiting text in
    // place of the key's name.
    controls->GetBindingLabel(0, ACTION_HIT)->CursorPressedAndReleased(nullptr);
    app.menu->Update(0.0f);
    EXPECT_EQ(controls->GetBindingLabel(0, ACTION_HIT)->GetText(), "T1256");
    app.menu->ProcessInputEvent(
        NoxJoypadButtonEvent(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_B));
    EXPECT_EQ(controls->GetCapturePlayer(), -1) << "another device ends the capture";
    EXPECT_EQ(map->GetControlMapInfo(ACTION_HIT).m_CustomData, before.m_CustomData);
    // The foreign press ended the capture without binding, so it has to be armed again before a
    // key can be taken.
    controls->GetBindingLabel(0, ACTION_HIT)->CursorPressedAndReleased(nullptr);
    app.Key(NOX_KEY_P, "p");
    EXPECT_EQ(map->GetControlMapInfo(ACTION_HIT).m_CustomData, static_cast<unsigned int>(NOX_KEY_P));
    app.menu->Update(0.0f);
    EXPECT_EQ(controls->GetBindingLabel(0, ACTION_HIT)->GetText(), "P");
    // No capture is armed any more, so this Escape cancels the whole screen, and the map gets back
    // the binding it had when the screen opened.
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(map->GetControlMapInfo(ACTION_HIT).m_CustomData, before.m_CustomData);
}

// Escape while "Press a key" waits gives the capture up and stays on the screen with the binding as it
// was; the next Escape leaves as ever.
TEST_F(BrOptionsScreens, EscapeGivesUpAnArmedCaptureAndStaysOnTheScreen)
{
    // Makes the options the previous screen, the one the second Escape must ask for.
    auto* options = app.Open(new BrMainMenuStateOptionsScreen(app.menu));
    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    // The second player's map, where the index of the capture must be 1; -1 means that no capture
    // is armed.
    BrControlMap* map = Profile().GetControlMap(1);
    BrControlMapInfo const before = map->GetControlMapInfo(ACTION_JUMP);
    controls->GetBindingLabel(1, ACTION_JUMP)->CursorPressedAndReleased(nullptr);
    app.menu->Update(0.0f);
    ASSERT_EQ(controls->GetCapturePlayer(), 1);
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(controls->GetCapturePlayer(), -1);
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr) << "the screen stays";
    EXPECT_EQ(app.menu->GetCurrentScreen(), controls);
    app.menu->Update(0.0f);
    EXPECT_NE(controls->GetBindingLabel(1, ACTION_JUMP)->GetText(), "T1256") << "no longer waiting";
    EXPECT_EQ(map->GetControlMapInfo(ACTION_JUMP).m_EventType, before.m_EventType);
    EXPECT_EQ(map->GetControlMapInfo(ACTION_JUMP).m_CustomData, before.m_CustomData);
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(app.menu->GetPendingScreen(), options) << "nothing armed: Escape leaves";
}

// One key never serves two actions of a map: a binding another action has swaps the two actions' bindings.
// A stick's other side, or the same code from another kind of input, is another binding.
TEST_F(BrOptionsScreens, ABindingAnotherActionHasSwapsTheTwo)
{
    using Controls = BrMainMenuStateControlsScreen;
    // Two pairs here share a code and are still different bindings: the stick's two sides differ
    // in their value, -1 and 1, and the button and the hat with the same code differ in their
    // event type.
    BrControlMapInfo const keyK(NOX_EVENT_KEY_DOWN, NOX_KEY_K, 1.0f);
    BrControlMapInfo const keyQ(NOX_EVENT_KEY_DOWN, NOX_KEY_Q, 1.0f);
    BrControlMapInfo const keyDown(NOX_EVENT_KEY_DOWN, NOX_KEY_DOWN, 1.0f);
    BrControlMapInfo const stickDown =
        BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, -1.0f);
    BrControlMapInfo const stickUp(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, 1.0f);
    BrControlMapInfo const buttonB(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_B, 1.0f);
    BrControlMapInfo const hatB(NOX_EVENT_JOYPAD_HAT_MOVED, NOX_JOYPAD_B, 1.0f);
    // swappedWith is the action expected to receive the old binding, or NO_CAPTURE when nothing
    // has to move. Binding an action to what it already has is no swap.
    struct
    {
        char const* name;
        BrInputDevice device;
        BrAction action;
        BrControlMapInfo binding;
        int swappedWith;
    } const cases[] = {
        {"a free key", DEVICE_KEYBOARD, ACTION_JUMP, keyQ, Controls::NO_CAPTURE},
        {"the hit key on jump", DEVICE_KEYBOARD, ACTION_JUMP, keyK, ACTION_HIT},
        {"the down arrow on up", DEVICE_KEYBOARD, ACTION_UP, keyDown, ACTION_DOWN},
        {"its own key", DEVICE_KEYBOARD, ACTION_HIT, keyK, Controls::NO_CAPTURE},
        {"the stick's down on up", DEVICE_JOYPAD1, ACTION_UP, stickDown, ACTION_DOWN},
        {"the stick's up on up", DEVICE_JOYPAD1, ACTION_UP, stickUp, Controls::NO_CAPTURE},
        {"the hit button on use", DEVICE_JOYPAD1, ACTION_USE, buttonB, ACTION_HIT},
        {"a hat with the button's code", DEVICE_JOYPAD1, ACTION_USE, hatB, Controls::NO_CAPTURE},
    };
    for (auto const& c : cases)
    {
        BrControlMap& map = *Profile().GetControlMap(0);
        // The defaults depend on the device, so it is set first. The whole map is then filled
        // again, as the case before may have swapped two of its actions.
        map.SetInputDevice(c.device);
        for (int a = 0; a < BR_ACTION_COUNT; ++a)
        {
            BrControlMapInfo const d = Controls::GetDefaultBinding(c.device, static_cast<BrAction>(a));
            map.SetControlMapInfo(static_cast<BrAction>(a), d.m_EventType, d.m_CustomData, d.m_ValidValue);
        }
        // Taken before Bind, since this is what the other action has to hold afterwards. For K on
        // jump, jump takes K and hit gets the key jump had.
        BrControlMapInfo const before = map.GetControlMapInfo(c.action);
        EXPECT_EQ(Controls::Bind(map, c.action, c.binding), c.swappedWith) << c.name;
        EXPECT_EQ(map.GetControlMapInfo(c.action).m_CustomData, c.binding.m_CustomData) << c.name;
        EXPECT_EQ(map.GetControlMapInfo(c.action).m_EventType, c.binding.m_EventType) << c.name;
        if (c.swappedWith != Controls::NO_CAPTURE)
        {
            // Event type, code and value must all move together: with the value left behind, a
            // stick's direction would end on the wrong side.
            BrControlMapInfo const other = map.GetControlMapInfo(static_cast<BrAction>(c.swappedWith));
            EXPECT_EQ(other.m_EventType, before.m_EventType) << c.name;
            EXPECT_EQ(other.m_CustomData, before.m_CustomData) << c.name;
            EXPECT_FLOAT_EQ(other.m_ValidValue, before.m_ValidValue) << c.name;
        }
    }
}

// On the screen, a captured key another action had swaps the two and says so until the next capture.
TEST_F(BrOptionsScreens, TheControlsScreenSaysWhenACaptureSwappedTwoActions)
{
    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    BrControlMap* map = Profile().GetControlMap(0);
    // The codes read below are used as keys, which holds only for a map on the keyboard.
    ASSERT_EQ(map->GetInputDevice(), DEVICE_KEYBOARD);
    unsigned int const jump = map->GetControlMapInfo(ACTION_JUMP).m_CustomData;
    unsigned int const hit = map->GetControlMapInfo(ACTION_HIT).m_CustomData;
    EXPECT_FALSE(controls->GetSwapNotice()->GetRender());
    controls->GetBindingLabel(0, ACTION_JUMP)->CursorPressedAndReleased(nullptr);
    // The key is taken from the map and not written out, so the test does not depend on which key
    // the hit has by default.
    app.Key(static_cast<NoxKey>(hit));
    EXPECT_EQ(map->GetControlMapInfo(ACTION_JUMP).m_CustomData, hit);
    EXPECT_EQ(map->GetControlMapInfo(ACTION_HIT).m_CustomData, jump);
    EXPECT_TRUE(controls->GetSwapNotice()->GetRender());
    EXPECT_EQ(controls->GetSwapNotice()->GetText(), "T1542");
    // Arming is enough to take the message away; no key has to be pressed yet.
    controls->GetBindingLabel(0, ACTION_USE)->CursorPressedAndReleased(nullptr);
    EXPECT_FALSE(controls->GetSwapNotice()->GetRender()) << "gone at the next capture";
    app.Key(NOX_KEY_Q, "q");
    EXPECT_FALSE(controls->GetSwapNotice()->GetRender()) << "a free key swaps nothing";
    // The capture on use is finished, so this leaves the screen, and the swap made before it is
    // undone as well, not just the latest binding.
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(map->GetControlMapInfo(ACTION_JUMP).m_CustomData, jump) << "cancel puts both back";
    EXPECT_EQ(map->GetControlMapInfo(ACTION_HIT).m_CustomData, hit);
}

TEST_F(BrOptionsScreens, AnUnpluggedPadIsNeverUsedAndBothPlayersOnOneKeySetAreWarned)
{
    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    app.menu->Update(0.0f);
    EXPECT_FALSE(controls->GetWarning()->GetRender()) << "the fresh maps use different keys";
    // Both on the keyboard through the arrows: the keyboard defaults here are the same for both.
    Profile().GetControlMap(0)->SetInputDevice(DEVICE_JOYPAD2);
    // From the second pad one step on comes to the keyboard: the choice of devices goes round at
    // its end.
    EXPECT_TRUE(controls->SelectDevice(BrMainMenuStateControlsScreen::PLAYER_1,
                                       BrMainMenuStateControlsScreen::SELECT_NEXT));
    // The second player goes one device back and then one on again. The map gets a device's
    // defaults through such a step, and that is how both maps come to hold the same keys.
    EXPECT_TRUE(controls->SelectDevice(BrMainMenuStateControlsScreen::PLAYER_2,
                                       BrMainMenuStateControlsScreen::SELECT_PREVIOUS));
    EXPECT_TRUE(controls->SelectDevice(BrMainMenuStateControlsScreen::PLAYER_2,
                                       BrMainMenuStateControlsScreen::SELECT_NEXT));
    ASSERT_EQ(Profile().GetControlMap(0)->GetInputDevice(), DEVICE_KEYBOARD);
    ASSERT_EQ(Profile().GetControlMap(1)->GetInputDevice(), DEVICE_KEYBOARD);
    app.menu->Update(0.0f);
    EXPECT_TRUE(controls->GetWarning()->GetRender());

    // A map naming a device the machine does not have: no name, no crash on save.
    Profile().GetControlMap(1)->SetInputDevice(static_cast<BrInputDevice>(7));
    app.menu->Update(0.0f);
    EXPECT_EQ(controls->GetDeviceLabel(1)->GetText(), "None");
    // Gives the application two players before Save is pressed on that map. No check follows: the
    // test passes when the call returns.
    app.AddPlayerWithoutLooks("Razad");
    app.AddPlayerWithoutLooks("Zerido");
    controls->GetSaveButton()->CursorPressedAndReleased(nullptr);
}

TEST_F(BrOptionsScreens, SevenPagesShowTheThirtyOneAchievementsWithTheKeysOfTheAchievementsThemselves)
{
    Profile().GetAchievement(ACHIEVEMENT_LVL_SIX)->Reset();
    auto* screen = app.Open(new BrMainMenuStateAchievementsScreen(app.menu));
    // The screen's own tables and the profile's achievements must name the same texts and pictures
    // at each index. The first page shows five icons, 0 to 4.
    for (unsigned int i = 0; i < ACHIEVEMENT_COUNT; ++i)
    {
        BrAchievement const* achievement = Profile().GetAchievement(static_cast<BrAchievementType>(i));
        ASSERT_NE(achievement, nullptr);
        EXPECT_EQ(achievement->GetName(), BrMainMenuStateAchievementsScreen::GetTitleKey(i)) << i;
        EXPECT_EQ(achievement->GetText(), BrMainMenuStateAchievementsScreen::GetTextKey(i)) << i;
        EXPECT_EQ(achievement->GetIcon(), g_achv_icons_names[i]) << i;
        EXPECT_EQ(screen->GetIcon(i)->GetRender(), i < 5) << i;
    }
    EXPECT_FALSE(screen->GetPreviousButton()->GetRender());
    // Six presses reach the last page and the seventh must stay there.
    for (int press = 0; press < 7; ++press)
        app.Key(NOX_KEY_RIGHT);
    EXPECT_EQ(screen->GetCurrentPage(), 6u);
    EXPECT_FALSE(screen->GetNextButton()->GetRender());
    // Six pages of five take the indices 0 to 29, which leaves index 30 alone on the last page.
    for (unsigned int i = 0; i < ACHIEVEMENT_COUNT; ++i)
        EXPECT_EQ(screen->GetIcon(i)->GetRender(), i == 30) << i;
    EXPECT_TRUE(screen->GetLock(30)->GetRender());
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_TRUE(PendingIs<BrMainMenuStateStartScreen>());
}

TEST_F(BrOptionsScreens, TheHelpTurnsItsNinePagesWithoutWrapping)
{
    auto* help = app.Open(new BrMainMenuStateCommentJouer(app.menu));
    EXPECT_EQ(help->GetCounter()->GetText(), "1/9");
    // Already on the first page: the click must not go round to the last one.
    help->GetPreviousButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(help->GetCurrentPage(), 0u);
    // Eight clicks go from page 1 to page 9, and the ninth finds no further page. The counter
    // starts at 1 while the page indices start at 0, so "9/9" is index 8.
    for (int press = 0; press < 9; ++press)
        help->GetNextButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(help->GetCounter()->GetText(), "9/9");
    EXPECT_TRUE(help->GetPageTitle(8)->GetRender());
    EXPECT_FALSE(help->GetPageTitle(7)->GetRender());
    // The arrow keys turn the pages as the buttons do, from the page the buttons reached.
    app.Key(NOX_KEY_LEFT);
    EXPECT_EQ(help->GetCounter()->GetText(), "8/9");
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_TRUE(PendingIs<BrMainMenuStateOptionsScreen>());
}

// The help names the keys each page speaks of as the players' maps have them now, and says how the two
// specials are done.
TEST_F(BrOptionsScreens, TheHelpNamesThePlayersKeysAndHowASpecialIsDone)
{
    // The texts are short ones made for the test, so the phrases looked for are known in full. The
    // four places in the last one are filled in order: left, right, hit and hit.
    app.SetLanguage(LANGUAGE_GERMAN, {{"LOC01232", "Player 1"},
                                      {"LOC01233", "Player 2"},
                                      {"LOC01250", "Left"},
                                      {"LOC01251", "Right"},
                                      {"LOC01252", "Jump"},
                                      {"LOC01253", "Hit"},
                                      {"LOC01276", "Press Hit again and again."},
                                      {"LOC01282", "Specials cost stamina."},
                                      {"LOC01291", "Light: tap %s or %s twice, then %s. Heavy: hold %s."}});
    // Changed from its default before the screen opens, so a "P" on the pages can only come from
    // the player's map.
    Profile().GetControlMap(0)->SetControlMapInfo(ACTION_HIT, NOX_EVENT_KEY_DOWN, NOX_KEY_P, 1.0f);
    auto* help = app.Open(new BrMainMenuStateCommentJouer(app.menu));
    // The pages are counted from 0 here and from 1 in the failure message.
    struct
    {
        unsigned int page;
        char const* shows;
    } const cases[] = {
        {1, "Press Hit again and again."},
        {1, "Player 1:"},
        {1, "Hit = P"},
        {1, "Player 2:"},
        {2, "Jump = J"},
        {4, "Specials cost stamina."},
        {4, "Light: tap A or D twice, then P. Heavy: hold P."},
    };
    for (auto const& c : cases)
    {
        // The lines are broken to the box's width: the text is read as one line.
        std::string text = help->GetPageText(c.page)->GetText().ToUTF8();
        for (char& ch : text)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        // A search for a part of the text, so a page may hold more than the phrase, such as the
        // other player's keys.
        EXPECT_NE(text.find(c.shows), std::string::npos) << "page " << c.page + 1 << ": " << text;
    }
}

namespace
{
// The menus' application speaking the game's own five language files, with the menu font.
class BrGameLanguagesApplication : public BrMenuScreenTestApplication
{
public:
    BrGameLanguagesApplication()
    {
        AddMenuAnimations();
        LoadProfiles();
        // The files are put into this application's own data folder, over any that are there, so
        // that the wording tested is the one the game ships.
        for (BrLanguage language :
             {LANGUAGE_FRENCH, LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_ITALIAN, LANGUAGE_GERMAN})
        {
            char const* name = BrLocKit::GetLanguageFileName(language);
            std::filesystem::copy_file(testpaths::DataDir() + "/" + name, data.File(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Created once the files are in place. The language itself is chosen by the test.
        m_pLocKit = new BrLocKit(m_pFileManager);
        // The real font matters here: where a line breaks depends on the width of its letters.
        AddMenuFont();
    }
};
} // namespace

// No page of the help, in any language, leaves a word alone on a line where the line before could share its
// words: every line holds two words or more, a key with its use ("Droite = D") counting as one.
TEST(BrHelpPages, NoPageLeavesAWordAloneOnALineInAnyLanguage)
{
    for (BrLanguage language :
         {LANGUAGE_FRENCH, LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_ITALIAN, LANGUAGE_GERMAN})
    {
        // A new application for each language, so no page built for one language is read in the
        // next.
        BrGameLanguagesApplication app;
        app.GetLocKit()->SetCurrentLanguage(language);
        auto* help = new BrMainMenuStateCommentJouer(app.menu);
        app.menu->ChangeScreen(help, 10000.0f);
        // Ends the fade and gives the menu a frame until the help is current. The bound of ten
        // keeps a switch that never comes from hanging the test; the assertion after the loop then
        // reports it.
        for (int i = 0; i < 10 && app.menu->GetCurrentScreen() != help; ++i)
        {
            app.FinishFade();
            app.menu->Update(0.0f);
        }
        ASSERT_EQ(app.menu->GetCurrentScreen(), help);
        for (unsigned int page = 0; page < BrMainMenuStateCommentJouer::PAGES; ++page)
        {
            std::string const text = help->GetPageText(page)->GetText().ToUTF8();
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
            {
                std::string joined = line;
                // Closes up each key with its use before counting: "Droite = D" becomes
                // "Droite=D", one word. Each replacement takes away a match, so the loop ends.
                for (size_t at = joined.find(" = "); at != std::string::npos; at = joined.find(" = "))
                    joined.replace(at, 3, "=");
                std::istringstream words(joined);
                unsigned int count = 0;
                for (std::string word; words >> word;)
                    ++count;
                // Only a count of exactly one is wrong. An empty line between paragraphs counts 0
                // and passes.
                EXPECT_NE(count, 1u) << BrLocKit::GetLanguageFileName(language) << ", page " << page + 1
                                     << ": [" << line << "] alone in\n"
                                     << text;
            }
        }
    }
}

TEST_F(BrOptionsScreens, TheScoresTableShowsTheProfilesAndTheSceneSelectorStopsAtItsEnds)
{
    // Named before the screen opens, so that the table has a profile to show; the cells of unused
    // places stay empty.
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    auto* scores = app.Open(new BrMainMenuStateScores(app.menu));
    EXPECT_EQ(scores->GetCell(0, 0)->GetText(), "Ann");
    // Points are written in groups of three digits with spaces between them.
    EXPECT_EQ(scores->GetCell(1, 0)->GetText(), "2 000 000");
    EXPECT_EQ(scores->GetCell(3, 4)->GetText(), "25 min");
    EXPECT_EQ(scores->GetCell(2, 5)->GetText(), "");
    EXPECT_EQ(scores->GetColumnTitle(3)->GetPosition().GetY(), 376.0f);
    // At scene 0 there is nothing before it, so the label must not change.
    scores->GetPreviousButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(scores->GetSceneLabel()->GetText(), "Scene 0");
    // Ten clicks go from scene 0 to scene 10, and the eleventh must stop there.
    for (int press = 0; press < 11; ++press)
        scores->GetNextButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(scores->GetSceneLabel()->GetText(), "Scene 10");
    app.Key(NOX_KEY_ESCAPE);
    EXPECT_FALSE(app.menu->IsChangingScreen()) << "the mouse alone works this screen";
}

TEST_F(BrOptionsScreens, TheConsoleReadsLoadCommandsAndAnswersBadOnesWithAMessage)
{
    // Levels and scenes are typed from 1 and returned from 0, so "load 3 2" gives 2 and 1. The
    // rows fit one digit at index 5 and one at index 7: "loadx1y2" has them there, while "load 12
    // 1" has a space at index 7. What follows is ignored, capitals are not.
    struct Row
    {
        char16_t const* text;
        bool accepted;
        unsigned int level;
        unsigned int scene;
    } const rows[] = {
        {u"load 1 1", true, 0, 0},          {u"load 3 2", true, 2, 1},  {u"loadx1y2", true, 0, 1},
        {u"load 1 1 and more", true, 0, 0}, {u"load 1", false, 0, 0},   {u"load 12 1", false, 0, 0},
        {u"Load 1 1", false, 0, 0},         {u"load 0 0", false, 0, 0}, {u"load 1 0", false, 0, 0}};
    for (Row const& row : rows)
    {
        // Values that no row expects, so an accepted command that failed to set its results would
        // be noticed.
        unsigned int level = 99;
        unsigned int scene = 99;
        std::string reason;
        EXPECT_EQ(BrMainMenuStateConsoleScreen::ParseLoad(row.text, level, scene, reason), row.accepted);
        // The results are compared for accepted commands alone; a refused one owes a reason
        // instead.
        if (row.accepted)
        {
            EXPECT_EQ(level, row.level);
            EXPECT_EQ(scene, row.scene);
        }
        else
            EXPECT_FALSE(reason.empty());
    }
    auto* console = app.Open(new BrMainMenuStateConsoleScreen(app.menu));
    // The game stands still while the console is open, and closing it at the end must let it run
    // again.
    EXPECT_TRUE(app.GetPaused());
    // Three ways to fail: numbers below the first, a well-formed command that still cannot be
    // carried out, and no command at all. Each must leave the console open with a message.
    for (char const* bad : {"load 0 0", "load 9 9", "hello"})
    {
        console->GetInputField()->SetText(NoxUnicode(bad));
        app.Key(NOX_KEY_RETURN);
        EXPECT_FALSE(app.menu->IsChangingScreen()) << bad;
        EXPECT_GT(console->GetMessage()->GetText().Length(), 0u) << bad;
    }
    app.Key(NOX_KEY_BACKQUOTE);
    // The pause is looked at after the switch away from the console has taken place, not right
    // after the key.
    app.Settle();
    EXPECT_FALSE(app.GetPaused());
}

// Every name of a pad's button, stick and hat comes from the language files, as the keys' names do (the fake
// language kit answers "T" and the key's number): no English word of the engine's shows.
TEST_F(BrOptionsScreens, PadButtonsSticksAndHatAreNamedFromTheLanguageFiles)
{
    auto* controls = app.Open(new BrMainMenuStateControlsScreen(app.menu));
    // A stick's name is followed by the direction of the action, even on the other axis: right on
    // the right stick's Y gives T1613. A hat is named from its position, so left and up gives
    // T1612 and T1610, the names the arrow keys have. The button count is one past the last button
    // and has no name.
    struct
    {
        BrAction action;
        BrControlMapInfo binding;
        char const* text;
    } const cases[] = {
        {ACTION_HIT, BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_X, 1.0f), "T1634"},
        {ACTION_JUMP, BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f), "T1635"},
        {ACTION_START, BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_START, 1.0f), "T1644"},
        {ACTION_USE, BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_SELECT, 1.0f), "T1645"},
        {ACTION_HIT, BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_BUTTON_COUNT, 1.0f), "None"},
        {ACTION_UP, BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, 1.0f), "T1646 T1610"},
        {ACTION_LEFT, BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, -1.0f), "T1646 T1612"},
        {ACTION_RIGHT, BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_RIGHT_Y, 1.0f),
         "T1647 T1613"},
        {ACTION_DOWN, BrControlMapInfo(NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_DOWN, 1.0f), "T1648 T1611"},
        {ACTION_UP, BrControlMapInfo(NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_LEFT_UP, 1.0f), "T1648 T1612 T1610"},
        {ACTION_RIGHT, BrControlMapInfo(NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_RIGHT_DOWN, 1.0f),
         "T1648 T1613 T1611"},
        {ACTION_JUMP, BrControlMapInfo(NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_CENTERED, 1.0f), "T1649"},
        {ACTION_JUMP, BrControlMapInfo(NOX_EVENT_KEY_DOWN, NOX_KEY_LEFT, 1.0f), "T1612"},
    };
    // The text is asked for directly with a binding, so no map has to be changed and the pairs
    // need not be ones a capture could make.
    for (auto const& c : cases)
        EXPECT_EQ(controls->GetBindingText(c.action, c.binding), c.text) << c.text;
}
