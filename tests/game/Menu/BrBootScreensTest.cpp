/*
 * Drives the screens shown at boot through a menu inside a test application, following the chain
 * from logo to languages, from languages to disclaimer, and from disclaimer to profile. Show
 * completes any switch under way, hands the menu a new screen and runs fades and updates until
 * that screen is up. From there time passes through MenuFrame, input arrives through
 * ProcessInputEvent or a button's cursor calls, and Pending tells which screen the menu has been
 * asked for. Other tests call Exit and Enter on a shown screen directly, to see what it keeps
 * between visits.
 */
#include "BrMenuTestApplication.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStateLanguagesScreen.h"
#include "BrMainMenuStateLogoScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxMouseButtonEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
class BrBootScreensTest : public ::testing::Test
{
protected:
    BrBootScreensTest()
    {
        app.AddMenuAnimations();
        app.LoadProfiles();
        // English is set after French and is the language in force when a test starts, so the
        // notice reads Notice rather than Avis.
        app.SetLanguage(LANGUAGE_FRENCH, {{"LOC01208", "Avis"}, {"LOC30001", "Francais"}});
        app.SetLanguage(LANGUAGE_ENGLISH,
                        {{"LOC01208", "Notice"}, {"LOC30001", "French"}, {"LOC30002", "Espa\xC3\xB1ol"}});
    }

    // The screen handed to the menu and shown.
    template <class Screen> Screen* Show()
    {
        // An earlier case may have left a switch pending, which has to be over before the next
        // screen is requested.
        Settle();
        auto* screen = new Screen(app.menu);
        app.menu->ChangeScreen(screen, 10000.0f);
        app.FinishFade();
        // An update of zero seconds moves the switch along without using up any of the new
        // screen's show time.
        app.menu->Update(0.0f);
        app.FinishFade();
        app.menu->Update(0.0f); // the frame that shows it: the keys pressed from now on answer it
        return screen;
    }

    // Switches until none is asked for.
    void Settle()
    {
        // The bound keeps a menu that goes on asking for screens from hanging the test.
        for (int i = 0; i < 10 && app.menu->IsChangingScreen(); ++i)
        {
            app.FinishFade();
            app.menu->Update(0.0f);
        }
        app.FinishFade();
    }

    template <class Screen> bool Pending() const
    {
        // The cast gives null when no screen is pending as well as when the pending one is of
        // another type, so false covers both.
        return dynamic_cast<Screen*>(app.menu->GetPendingScreen()) != nullptr;
    }

    BrMenuTestApplication app;
};
} // namespace

TEST_F(BrBootScreensTest, TheLogoStaysSixSecondsOfMenuUpdatesThenAsksForTheLanguages)
{
    BrMainMenuStateLogoScreen* logo = Show<BrMainMenuStateLogoScreen>();
    ASSERT_NE(logo->GetLogo(), nullptr);
    EXPECT_EQ(logo->GetLogo()->GetType(), "LogoScreenLogo");
    EXPECT_GE(app.HudIndexOf(logo->GetLogo()), 0);
    // Frames of a quarter second: 24 of them bring the time to exactly 0, which is not yet over.
    for (int i = 0; i < 24; ++i)
        app.MenuFrame(0.25f);
    EXPECT_FALSE(app.menu->IsChangingScreen());
    // Exact equality is sound here: 0.25 and its multiples up to 6 have exact binary forms, so 24
    // frames leave no rounding error.
    EXPECT_EQ(logo->GetRemainingTime(), 0.0f);
    app.MenuFrame(0.25f);
    EXPECT_TRUE(Pending<BrMainMenuStateLanguagesScreen>());
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1.0f);
}

TEST_F(BrBootScreensTest, AMouseButtonTheEscapeKeyOrAPadsPressCutsABootScreenShort)
{
    // A stick's move as the pad's device hands it over: the value stored, the change carried.
    auto stick = [&](float value)
    {
        // The old value must be read before the new one is stored, since the event carries the
        // difference. The pad keeps its value between cases, so the stick rows depend on their
        // order: 0.3, then 0.7 with a change of 0.4, then 0.2 with a change of -0.5. That last
        // change is the largest in size, yet the stick ends below half-way and must not count.
        float const before = app.joypad1->GetAxisValue(NOX_JOYPAD_LEFT_X);
        app.joypad1->SetAxisValue(NOX_JOYPAD_LEFT_X, value);
        return std::make_unique<NoxJoypadAxisEvent>(NOX_EVENT_JOYPAD_AXIS_MOVED, app.joypad1,
                                                    NOX_JOYPAD_LEFT_X, value - before);
    };
    struct
    {
        char const* what;
        // The event is built when its case runs, not when the table is filled; the stick's events
        // need this because making one also moves the pad's axis.
        std::function<std::unique_ptr<NoxInputEvent>()> make;
        bool movesOn;
    } const cases[] = {
        {"left button",
         [&] {
             return std::make_unique<NoxMouseButtonEvent>(NOX_EVENT_MOUSE_BUTTON_DOWN, app.mouse,
                                                          NOX_MOUSE_LEFT);
         },
         true},
        {"right button",
         [&] {
             return std::make_unique<NoxMouseButtonEvent>(NOX_EVENT_MOUSE_BUTTON_DOWN, app.mouse,
                                                          NOX_MOUSE_RIGHT);
         },
         true},
        {"escape",
         [&]
         { return std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, ""); },
         true},
        {"button release",
         [&] {
             return std::make_unique<NoxMouseButtonEvent>(NOX_EVENT_MOUSE_BUTTON_UP, app.mouse,
                                                          NOX_MOUSE_LEFT);
         },
         false},
        {"escape release",
         [&]
         { return std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_UP, app.keyboard, NOX_KEY_ESCAPE, ""); },
         false},
        {"other key",
         [&]
         { return std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_RETURN, ""); },
         false},
        {"mouse move", [&] { return std::make_unique<NoxInputEvent>(NOX_EVENT_MOUSE_MOVED, app.mouse); },
         false},
        {"wheel", [&] { return std::make_unique<NoxInputEvent>(NOX_EVENT_MOUSE_WHEEL, app.mouse); }, false},
        {"joypad button",
         [&]
         {
             return std::make_unique<NoxJoypadButtonEvent>(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1,
                                                           NoxJoypadButton(0));
         },
         true},
        {"joypad button release",
         [&]
         {
             return std::make_unique<NoxJoypadButtonEvent>(NOX_EVENT_JOYPAD_BUTTON_UP, app.joypad1,
                                                           NoxJoypadButton(0));
         },
         false},
        {"hat pushed",
         [&] {
             return std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1,
                                                        NOX_HAT_DOWN);
         },
         true},
        {"hat back at its centre",
         [&] {
             return std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1,
                                                        NOX_HAT_CENTERED);
         },
         false},
        {"stick's drift", [&] { return stick(0.3f); }, false},
        {"stick past half-way", [&] { return stick(0.7f); }, true},
        {"stick on its way back", [&] { return stick(0.2f); }, false},
    };
    for (auto const& c : cases)
    {
        // Each case starts on a new disclaimer screen, so a switch caused by the case before
        // cannot be mistaken for its own.
        Show<BrMainMenuStateDisclaimerScreen>();
        app.menu->ProcessInputEvent(*c.make());
        EXPECT_EQ(Pending<BrMainMenuStateProfileScreen>(), c.movesOn) << c.what;
    }
    // A deactivated menu hears nothing and counts nothing.
    BrMainMenuStateLogoScreen* logo = Show<BrMainMenuStateLogoScreen>();
    app.menu->SetActivated(false);
    app.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, ""));
    // Eighty frames of 0.1 seconds make 8 seconds, more than the 6 the logo stays, so a running
    // countdown would have asked for the next screen.
    for (int i = 0; i < 80; ++i)
        app.MenuFrame(0.1f);
    EXPECT_FALSE(app.menu->IsChangingScreen());
    EXPECT_EQ(logo->GetRemainingTime(), BrMainMenuStateBootScreen::SHOW_TIME);
}

TEST_F(BrBootScreensTest, TheNoticeIsLookedUpOnceAndASecondEntryMakesNothingNew)
{
    BrMainMenuStateDisclaimerScreen* screen = Show<BrMainMenuStateDisclaimerScreen>();
    ASSERT_EQ(screen->GetLabels().GetSize(), 1u);
    NoxLabel* notice = screen->GetLabels()[0];
    BrGameAsset* black = screen->GetBlackScreen();
    EXPECT_EQ(notice->GetText(), "Notice");
    EXPECT_EQ(notice->GetPosition(), NoxVector3D(-500.0f, 150.0f, -0.1f));
    EXPECT_EQ(black->GetScale(), NoxVector3D(5000.0f, 5000.0f, 1.0f));
    // Three seconds go by, half the show time, so that the second entry can be seen to start the
    // countdown anew.
    for (int i = 0; i < 30; ++i)
        app.MenuFrame(0.1f);
    screen->Exit();
    EXPECT_EQ(app.HudIndexOf(notice), -1);
    EXPECT_EQ(app.HudIndexOf(black), -1);
    // French would give Avis. The notice keeps its English text on the second entry, which shows
    // that the label is reused without a new lookup.
    app.GetLocKit()->SetCurrentLanguage(LANGUAGE_FRENCH);
    screen->Enter();
    EXPECT_EQ(screen->GetLabels().GetSize(), 1u);
    EXPECT_EQ(screen->GetLabels()[0], notice);
    EXPECT_EQ(screen->GetBlackScreen(), black);
    EXPECT_EQ(notice->GetText(), "Notice");
    EXPECT_GE(app.HudIndexOf(notice), 0);
    EXPECT_EQ(screen->GetRemainingTime(), BrMainMenuStateBootScreen::SHOW_TIME);
}

TEST_F(BrBootScreensTest, AScreenNeverEnteredDeletesNothing)
{
    // Neither screen is entered, so their destructors run without the objects that Enter would
    // have made; the asset count must come out the same after CleanUp.
    unsigned int const objects = app.GetGameAssetManager()->GetGameAssetCount();
    delete new BrMainMenuStateDisclaimerScreen(app.menu);
    delete new BrMainMenuStateLanguagesScreen(app.menu);
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), objects);
}

TEST_F(BrBootScreensTest, ALanguageButtonMakesItsLanguageCurrentAndTheLastClickBeforeTheSwitchCounts)
{
    BrMainMenuStateLanguagesScreen* screen = Show<BrMainMenuStateLanguagesScreen>();
    EXPECT_EQ(screen->GetEnglishButton()->GetLabel()->GetText(), "English");
    EXPECT_EQ(screen->GetFrenchButton()->GetLabel()->GetText(), "French") << "the key, in the language at boot";
    EXPECT_EQ(screen->GetSpanishButton()->GetLabel()->GetText().ToUTF8(), "Espa\xC3\xB1ol");
    EXPECT_EQ(screen->GetSpanishButton()->GetPosition(), NoxVector3D(0.0f, -314.0f, -0.1f));
    // No key moves it on.
    app.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, ""));
    EXPECT_FALSE(app.menu->IsChangingScreen());

    screen->GetFrenchButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), LANGUAGE_FRENCH);
    EXPECT_TRUE(Pending<BrMainMenuStateDisclaimerScreen>());
    // The first click has already asked for the disclaimer. A second click during the fade still
    // changes the language, but must keep this same pending screen instead of requesting another.
    BrMenuState* disclaimer = app.menu->GetPendingScreen();
    screen->GetEnglishButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(app.GetLocKit()->GetCurrentLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(app.menu->GetPendingScreen(), disclaimer);
    app.FinishFade();
    app.menu->Update(0.0f);
    // Once the switch is through, the buttons are disabled and out of the menu, so a late click
    // cannot reach a screen that is gone from view.
    EXPECT_FALSE(screen->GetEnglishButton()->GetEnabled());
    EXPECT_EQ(screen->GetEnglishButton()->GetMenu(), nullptr);
    EXPECT_EQ(app.HudIndexOf(screen->GetLogo()), -1);
    auto* shown = dynamic_cast<BrMainMenuStateDisclaimerScreen*>(app.menu->GetCurrentScreen());
    ASSERT_NE(shown, nullptr);
    // The disclaimer was requested while French was current, yet shows the English notice: its
    // text is looked up when it is entered, not when it is constructed.
    EXPECT_EQ(shown->GetLabels()[0]->GetText(), "Notice");
}

TEST_F(BrBootScreensTest, TheLanguagesScreenEnteredAgainReusesItsObjects)
{
    BrMainMenuStateLanguagesScreen* screen = Show<BrMainMenuStateLanguagesScreen>();
    BrButton* english = screen->GetEnglishButton();
    BrGameAsset* background = screen->GetBackground();
    // The equal count after leaving and entering again shows that the objects rejoin the HUD
    // without being added twice.
    unsigned int const children = app.GetHUDRoot()->GetChildCount();
    screen->Exit();
    screen->Enter();
    EXPECT_EQ(screen->GetEnglishButton(), english);
    EXPECT_EQ(screen->GetBackground(), background);
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children);
    EXPECT_TRUE(english->GetEnabled());
    // A lower index in the HUD is drawn further back, so entering again has to add the background
    // before the logo.
    EXPECT_LT(app.HudIndexOf(background), app.HudIndexOf(screen->GetLogo())) << "the background lies behind";
}
