/*
 * Steps a menu frame by frame, without a window, and checks how its screens follow one another. A
 * request made with ChangeScreen or ReturnToLastScreen starts a fade to black; MenuFrame moves
 * that fade and then updates the menu, and the first update at full black makes the switch and
 * turns the fade round. FinishFade moves the fade alone, so a MenuFrame has to follow it before a
 * new screen is entered. The screens write their calls into logs on the test's stack, which can
 * still be read after the menu has deleted the screen.
 */
#include "BrMenuTestApplication.h"

#include "BrMenu.h"
#include "BrMenuState.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"

#include <gtest/gtest.h>

namespace
{
class BrMenuTest : public ::testing::Test
{
protected:
    // The screen starts clear, as after a fade in.
    BrMenuTest()
    {
        // A negative speed fades towards clear. At 10000 per second one step of 0.1 covers far
        // more than the whole way, so FinishFade is done at once.
        app.Fade(-10000.0f);
        app.FinishFade();
    }

    // Declared before menu, whose initializer reads app.menu: members are built in the order of
    // their declaration.
    BrMenuTestApplication app;
    BrMainMenu* menu = app.menu;
};
} // namespace

TEST_F(BrMenuTest, ARequestWaitsForTheFadeThenEntersTheScreenWhichFadesBackIn)
{
    BrScreenLog log;
    // At speed 2.0 a frame of 0.25 moves the fade by 0.5, so the alpha is 0.5 after one frame and
    // 1.0 after two, then falls by the same steps. The menu deletes the screen in the end; the
    // test keeps just the log.
    menu->ChangeScreen(new BrLoggedScreen(menu, log), 2.0f);
    EXPECT_TRUE(menu->IsChangingScreen());
    EXPECT_FLOAT_EQ(menu->GetAbsoluteFadeSpeed(), 2.0f);
    app.MenuFrame(0.25f);
    EXPECT_EQ(log.entered, 0) << "half of the fade to black";
    app.MenuFrame(0.25f);
    EXPECT_EQ(log.entered, 1) << "the fade ended earlier in this frame";
    EXPECT_EQ(log.updates, 1) << "a screen entered is updated in the same frame";
    EXPECT_FALSE(menu->IsChangingScreen());
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 1.0f);
    EXPECT_TRUE(app.IsFading()) << "the fade back in at the negated speed";
    app.MenuFrame(0.25f);
    EXPECT_EQ(log.updates, 1) << "no update while the fade runs";
    // The entering frame and this one each lasted 0.25, yet the screen's time holds one of them.
    EXPECT_FLOAT_EQ(menu->GetCurrentScreen()->GetTimeInScreen(), 0.25f);
    app.MenuFrame(0.25f);
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 0.0f);
    EXPECT_EQ(log.updates, 2);
}

TEST_F(BrMenuTest, ASecondRequestWhileOneIsPendingIsDeletedUnenteredAndLeavesTheFadeAlone)
{
    BrScreenLog first;
    BrScreenLog second;
    menu->ChangeScreen(new BrLoggedScreen(menu, first), 1.0f);
    // Both screens have the default priority 0, so the later request loses. It is deleted inside
    // ChangeScreen and its speed goes with it: at 1.0 the next frame of 0.1 brings the alpha to
    // 0.1.
    menu->ChangeScreen(new BrLoggedScreen(menu, second), 10000.0f);
    EXPECT_TRUE(second.deleted);
    EXPECT_EQ(second.entered, 0);
    EXPECT_FLOAT_EQ(menu->GetAbsoluteFadeSpeed(), 1.0f);
    app.MenuFrame(0.1f);
    EXPECT_NEAR(app.GetFadeAlpha(), 0.1f, 1e-5f) << "the first request's fade runs on";
    app.FinishFade();
    app.MenuFrame(0.1f);
    EXPECT_EQ(first.entered, 1);
}

TEST_F(BrMenuTest, AHigherPriorityRequestReplacesThePendingScreen)
{
    BrScreenLog low;
    BrScreenLog high;
    menu->ChangeScreen(new BrLoggedScreen(menu, low), 1.0f);
    // The third argument gives priority 1 against the pending 0. The waiting screen is deleted at
    // once, before any frame, and the speed of the winning request replaces 1.0.
    menu->ChangeScreen(new BrLoggedScreen(menu, high, 1), 1000.0f);
    EXPECT_TRUE(low.deleted);
    EXPECT_FLOAT_EQ(menu->GetAbsoluteFadeSpeed(), 1000.0f);
    app.FinishFade();
    app.MenuFrame();
    EXPECT_EQ(high.entered, 1);
}

TEST_F(BrMenuTest, ReturnEntersThePreviousScreenAgainAndTheMenuHoldsAtMostThreeScreens)
{
    BrScreenLog a;
    BrScreenLog b;
    BrScreenLog c;
    // Counts the screens not deleted. One that was not created yet would count too, so call this
    // once all three exist.
    auto live = [&] { return !a.deleted + !b.deleted + !c.deleted; };
    menu->ChangeScreen(new BrLoggedScreen(menu, a), 10000.0f);
    app.FinishFade();
    app.MenuFrame();
    menu->ChangeScreen(new BrLoggedScreen(menu, b), 10000.0f);
    app.FinishFade();
    app.MenuFrame();
    BrMenuState* screenB = menu->GetCurrentScreen();
    menu->ReturnToLastScreen(1000.0f);
    EXPECT_FLOAT_EQ(menu->GetAbsoluteFadeSpeed(), 1000.0f);
    app.FinishFade();
    app.MenuFrame();
    EXPECT_EQ(a.entered, 2);
    EXPECT_EQ(b.exited, 1);
    EXPECT_FALSE(b.deleted);
    EXPECT_EQ(menu->GetPreviousScreen(), screenB);

    BrMenuState* screenA = menu->GetCurrentScreen();
    // While c is pending the menu holds c, the current a and the previous b. Entering c makes a
    // the previous screen and deletes b, which leaves two.
    menu->ChangeScreen(new BrLoggedScreen(menu, c), 10000.0f);
    EXPECT_EQ(live(), 3);
    app.FinishFade();
    app.MenuFrame();
    EXPECT_TRUE(b.deleted);
    EXPECT_FALSE(a.deleted);
    EXPECT_EQ(menu->GetPreviousScreen(), screenA);
    EXPECT_EQ(live(), 2);
}

TEST_F(BrMenuTest, AReturnWithoutPreviousScreenOrWhileASwitchIsPendingChangesNothing)
{
    BrScreenLog a;
    menu->ReturnToLastScreen(1000.0f);
    EXPECT_FALSE(menu->IsChangingScreen());
    EXPECT_FALSE(app.IsFading()) << "no fade to black that nothing would end";

    BrScreenLog b;
    menu->ChangeScreen(new BrLoggedScreen(menu, a), 10000.0f);
    app.FinishFade();
    app.MenuFrame();
    menu->ChangeScreen(new BrLoggedScreen(menu, b), 10000.0f);
    app.FinishFade();
    app.MenuFrame();
    BrScreenLog c;
    menu->ChangeScreen(new BrLoggedScreen(menu, c), 1.0f);
    // Here a is the previous screen, b the current one and c pending. Were the return accepted,
    // the speed would become 1000; it stays 1.0, and a is deleted only when c is entered and b
    // takes its place.
    menu->ReturnToLastScreen(1000.0f);
    EXPECT_FALSE(a.deleted) << "a refused return keeps the previous screen";
    EXPECT_FLOAT_EQ(menu->GetAbsoluteFadeSpeed(), 1.0f);
    app.FinishFade();
    app.MenuFrame();
    EXPECT_EQ(c.entered, 1);
    EXPECT_TRUE(a.deleted);
}

TEST_F(BrMenuTest, InputReachesTheScreenOnlyWhileTheMenuIsActivatedAndTimeCountsOnlyThen)
{
    BrScreenLog log;
    menu->ChangeScreen(new BrLoggedScreen(menu, log), 10000.0f);
    app.FinishFade();
    app.MenuFrame(0.1f);
    app.FinishFade();
    app.MenuFrame(0.1f); // the frame that shows it
    NoxKeyboardEvent key(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, "");
    menu->ProcessInputEvent(key);
    EXPECT_EQ(log.events, 1);
    // While a later fade runs the screen is not updated, but it hears the input.
    app.Fade(1.0f);
    app.MenuFrame(0.1f);
    EXPECT_EQ(log.updates, 2);
    menu->ProcessInputEvent(key);
    EXPECT_EQ(log.events, 2);
    // Runs the fade to black to its end and then back to clear, so that the update counted below
    // is not held back by a fade.
    app.FinishFade();
    app.Fade(-10000.0f);
    app.FinishFade();

    menu->SetActivated(false);
    menu->ProcessInputEvent(key);
    EXPECT_EQ(log.events, 2);
    float const time = menu->GetCurrentScreen()->GetTimeInScreen();
    app.MenuFrame(0.1f);
    EXPECT_EQ(log.updates, 3) << "updated, but counting no time";
    EXPECT_EQ(menu->GetCurrentScreen()->GetTimeInScreen(), time);
}

// A press made before the screen was shown, while it fades in or read in the frame that brought it, was
// meant for what the player saw then and does not reach it, nor does a press made before it was entered
// again; a release, a pointer's move and any press once a frame has shown it do.
TEST_F(BrMenuTest, APressMadeBeforeTheScreenWasShownDoesNotReachIt)
{
    BrScreenLog log;
    auto* screen = new BrLoggedScreen(menu, log);
    menu->ChangeScreen(screen, 1.0f);
    app.FinishFade();
    app.MenuFrame(0.1f);
    // Both conditions are needed for the refusals below to mean anything: the screen is the
    // current one, and it is still fading in.
    ASSERT_EQ(menu->GetCurrentScreen(), screen);
    ASSERT_TRUE(app.IsFading());
    NoxKeyboardEvent const press(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_RETURN, "");
    NoxKeyboardEvent const release(NOX_EVENT_KEY_UP, app.keyboard, NOX_KEY_RETURN, "");
    menu->ProcessInputEvent(press);
    menu->ProcessInputEvent(NoxJoypadButtonEvent(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_A));
    menu->ProcessInputEvent(NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1, NOX_HAT_LEFT));
    EXPECT_EQ(log.events, 0) << "pressed while it fades in";
    menu->ProcessInputEvent(release);
    EXPECT_EQ(log.events, 1) << "a release answers nothing, and reaches it";
    // Ends the fade without a menu update, so no frame has shown the screen yet and the next press
    // is still refused.
    app.FinishFade();
    menu->ProcessInputEvent(press);
    EXPECT_EQ(log.events, 1) << "read in the frame its fade-in ended";
    app.MenuFrame(0.1f);
    menu->ProcessInputEvent(press);
    EXPECT_EQ(log.events, 2) << "pressed once a frame showed it";

    // Left and entered again: not shown until its fade-in is over once more.
    BrScreenLog other;
    menu->ChangeScreen(new BrLoggedScreen(menu, other), 10000.0f);
    app.FinishFade();
    app.MenuFrame(0.1f);
    app.FinishFade();
    app.MenuFrame(0.1f);
    menu->ReturnToLastScreen(1.0f);
    app.FinishFade();
    app.MenuFrame(0.1f);
    ASSERT_EQ(menu->GetCurrentScreen(), screen);
    menu->ProcessInputEvent(press);
    EXPECT_EQ(log.events, 2) << "entered again, still fading in";
    app.FinishFade();
    app.MenuFrame(0.1f);
    menu->ProcessInputEvent(press);
    EXPECT_EQ(log.events, 3);
}

TEST_F(BrMenuTest, DeletingTheMenuDeletesItsScreensWithoutExit)
{
    BrScreenLog a;
    BrScreenLog b;
    // A menu of the test's own, since the fixture's belongs to the application. MenuFrame would
    // update that other menu, so Update is called on this one directly. At the delete, a is
    // current and b still pending.
    auto* own = new BrMainMenu(&app);
    own->ChangeScreen(new BrLoggedScreen(own, a), 10000.0f);
    app.FinishFade();
    own->Update(0.1f);
    own->ChangeScreen(new BrLoggedScreen(own, b), 10000.0f);
    delete own;
    EXPECT_TRUE(a.deleted);
    EXPECT_TRUE(b.deleted);
    EXPECT_EQ(a.exited, 0);
}

TEST_F(BrMenuTest, TypeIdentifiersKnowTheirClassAndItsBases)
{
    BrScreenLog log;
    BrLoggedScreen screen(menu, log);
    EXPECT_TRUE(screen.IsA(BrMainMenuState::m_TypeID));
    EXPECT_TRUE(screen.IsA(BrMenuState::m_TypeID));
    EXPECT_FALSE(screen.IsA(0));
    EXPECT_NE(BrMainMenuState::m_TypeID, BrMenuState::m_TypeID);
}

TEST_F(BrMenuTest, InitListensToTheFourDevicesAndTermStops)
{
    auto* own = new BrMainMenu(&app);
    own->Init();
    EXPECT_TRUE(own->GetActivated());
    EXPECT_EQ(own->GetPlayerCount(), 1);
    // The casts give the braced list one element type; with four different pointer types the loop
    // would not compile.
    for (NoxInputDevice* device : {static_cast<NoxInputDevice*>(app.keyboard),
                                   static_cast<NoxInputDevice*>(app.joypad1),
                                   static_cast<NoxInputDevice*>(app.joypad2), static_cast<NoxInputDevice*>(app.mouse)})
        EXPECT_TRUE(own->IsListning(device));
    EXPECT_FLOAT_EQ(own->GetAbsoluteFadeSpeed(), 1.0f);
    own->Term();
    EXPECT_FALSE(own->IsListning(app.keyboard));
    delete own;
}
