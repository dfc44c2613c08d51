/*
 * Checks that building an input event has a side effect: button, key and hat events write their
 * new state into the device as they are constructed. An event type that does not fit the class
 * raises an exception before the device is touched. Axis events differ, as they only carry a
 * change and leave the stored axis value alone. The last test pins the numeric codes.
 */
#include "NoxInputException.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouse.h"
#include "NoxMouseButtonEvent.h"
#include "TestFiles.h"
#include "TestInputDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using testfiles::MessageOf;

TEST(NoxInputEvent, ButtonAndKeyEventsRecordTheirStateInTheDevice)
{
    TestMouse mouse;
    // Construction alone marks the button as held; no dispatch is needed. An event must therefore
    // not be built just to describe something that did not happen.
    NoxMouseButtonEvent down(NOX_EVENT_MOUSE_BUTTON_DOWN, &mouse, NOX_MOUSE_RIGHT);
    EXPECT_TRUE(mouse.IsButtonDown(NOX_MOUSE_RIGHT));
    EXPECT_FALSE(mouse.IsButtonDown(NOX_MOUSE_LEFT));
    EXPECT_EQ(down.GetButton(), NOX_MOUSE_RIGHT);
    EXPECT_EQ(down.GetDevice(), &mouse);
    NoxMouseButtonEvent up(NOX_EVENT_MOUSE_BUTTON_UP, &mouse, NOX_MOUSE_RIGHT);
    EXPECT_FALSE(mouse.IsButtonDown(NOX_MOUSE_RIGHT));

    TestKeyboard keyboard;
    NoxKeyboardEvent press(NOX_EVENT_KEY_DOWN, &keyboard, NOX_KEY_RETURN, NoxUnicode("\r"));
    EXPECT_TRUE(keyboard.IsKeyDown(NOX_KEY_RETURN));
    EXPECT_EQ(press.GetKey(), NOX_KEY_RETURN);
    EXPECT_TRUE(press.GetUnicode() == "\r");
    // The release clears the key by its code; the text plays no part, and is empty in this case.
    NoxKeyboardEvent release(NOX_EVENT_KEY_UP, &keyboard, NOX_KEY_RETURN, NoxUnicode(""));
    EXPECT_FALSE(keyboard.IsKeyDown(NOX_KEY_RETURN));

    // Keys without a code of their own still have a state, so a control bound to code 105 can be asked.
    NoxKeyboardEvent other(NOX_EVENT_KEY_DOWN, &keyboard, NOX_KEY_OTHER, NoxUnicode("\xA7"));
    EXPECT_TRUE(keyboard.IsKeyDown(NOX_KEY_OTHER));

    TestJoypad joypad;
    NoxJoypadButtonEvent start(NOX_EVENT_JOYPAD_BUTTON_DOWN, &joypad, NOX_JOYPAD_START);
    EXPECT_TRUE(joypad.IsButtonDown(NOX_JOYPAD_START));
    NoxJoypadButtonEvent startUp(NOX_EVENT_JOYPAD_BUTTON_UP, &joypad, NOX_JOYPAD_START);
    EXPECT_FALSE(joypad.IsButtonDown(NOX_JOYPAD_START));
    // The hat has one event type and no separate release: the position given replaces the old one.
    NoxJoypadHatEvent hat(NOX_EVENT_JOYPAD_HAT_MOVED, &joypad, NOX_HAT_LEFT_DOWN);
    EXPECT_EQ(joypad.GetHatPosition(), NOX_HAT_LEFT_DOWN);
}

TEST(NoxInputEvent, WrongTypeRaisesAndLeavesTheDeviceAlone)
{
    TestMouse mouse;
    TestKeyboard keyboard;
    TestJoypad joypad;
    // The key starts held and the hat starts up, so a rejected event that still wrote its state
    // would show in the checks after the loop.
    keyboard.SetKeyState(NOX_KEY_RETURN, true);
    joypad.SetHatPosition(NOX_HAT_UP);

    // The exceptions are raised and their texts collected while this array is being filled. By the
    // time the loop starts, each faulty constructor has already run.
    struct Case
    {
        const char* message;
        std::string raised;
    } cases[] = {
        {"Invalid event type for an input mouse button event",
         MessageOf<NoxInputException>([&]
                                      { NoxMouseButtonEvent(NOX_EVENT_KEY_DOWN, &mouse, NOX_MOUSE_LEFT); })},
        {"Invalid event type for an input keyboard event",
         MessageOf<NoxInputException>(
             [&]
             { NoxKeyboardEvent(NOX_EVENT_MOUSE_BUTTON_DOWN, &keyboard, NOX_KEY_RETURN, NoxUnicode("")); })},
        {"Invalid event type for an input joypad button event",
         MessageOf<NoxInputException>([&]
                                      { NoxJoypadButtonEvent(NOX_EVENT_KEY_DOWN, &joypad, NOX_JOYPAD_A); })},
        {"Invalid event type for an input joypad axis event",
         MessageOf<NoxInputException>(
             [&] { NoxJoypadAxisEvent(NOX_EVENT_JOYPAD_HAT_MOVED, &joypad, NOX_JOYPAD_LEFT_X, 0.5f); })},
        {"Invalid event type for an input joypad hat event",
         MessageOf<NoxInputException>(
             [&] { NoxJoypadHatEvent(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, NOX_HAT_DOWN); })},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.raised, c.message);

    EXPECT_FALSE(mouse.IsButtonDown(NOX_MOUSE_LEFT));
    EXPECT_TRUE(keyboard.IsKeyDown(NOX_KEY_RETURN)); // a bad key-up would have cleared it
    EXPECT_FALSE(joypad.IsButtonDown(NOX_JOYPAD_A));
    // A bad event asked for the down position, so the hat still being up proves that the type is
    // checked before the state is written.
    EXPECT_EQ(joypad.GetHatPosition(), NOX_HAT_UP);
}

TEST(NoxInputEvent, AxisEventCarriesTheChangeAndTouchesNoState)
{
    TestJoypad joypad;
    joypad.SetAxisValue(NOX_JOYPAD_RIGHT_X, -0.25f);
    // The velocity is the new value minus the old: moving from 0.5 to -0.25 gives -0.75. It may go
    // beyond the axis range of -1 to 1, since a full sweep is a change of 2.
    NoxJoypadAxisEvent event(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, NOX_JOYPAD_RIGHT_X, -0.25f - 0.5f);
    EXPECT_FLOAT_EQ(event.GetVelocity(), -0.75f);
    EXPECT_EQ(event.GetAxis(), NOX_JOYPAD_RIGHT_X);
    // Still the value set by hand above. Whoever reports an axis movement has to store the new
    // value separately.
    EXPECT_FLOAT_EQ(joypad.GetAxisValue(NOX_JOYPAD_RIGHT_X), -0.25f);
}

// Mostly checks codes late in a run, because inserting an entry earlier in an enumeration shifts
// the ones that follow. New codes must not renumber these.
TEST(NoxInputEvent, CodesKeepTheirStoredNumbers)
{
    // These numbers live in players' profiles files.
    EXPECT_EQ(NOX_EVENT_MOUSE_BUTTON_DOWN, 0);
    EXPECT_EQ(NOX_EVENT_MOUSE_WHEEL, 3);
    EXPECT_EQ(NOX_EVENT_KEY_DOWN, 4);
    EXPECT_EQ(NOX_EVENT_JOYPAD_HAT_MOVED, 9);
    EXPECT_EQ(NOX_KEY_F15, 15);
    EXPECT_EQ(NOX_KEY_0, 25);
    EXPECT_EQ(NOX_KEY_Z, 51);
    EXPECT_EQ(NOX_KEY_NUMPAD_ENTER, 68);
    EXPECT_EQ(NOX_KEY_RETURN, 85);
    EXPECT_EQ(NOX_KEY_BACKQUOTE, 95);
    // The same 105 that the key text test expects to be shown as a plain number.
    EXPECT_EQ(NOX_KEY_OTHER, 105);
    EXPECT_EQ(NOX_JOYPAD_SELECT, 11);
    EXPECT_EQ(NOX_JOYPAD_RIGHT_Y, 3);
    EXPECT_EQ(NOX_HAT_LEFT_DOWN, 8);
}
