/*
 * Checks the display texts of keys, buttons, axes and hat positions, and the limits that the
 * device state keeps. The texts come from static lookups that need no device, while the state
 * tests drive test devices directly through their setters. Codes beyond the known ranges run
 * through both parts: they give an empty text or are ignored.
 */
#include "NoxJoypad.h"
#include "NoxKeyboard.h"
#include "NoxMouse.h"
#include "TestInputDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
std::string Narrow(NoxUnicode const& text)
{
    // Zero-filled, so the result is a terminated string even if nothing is written. The size of 64
    // leaves ample room for the labels compared in these tests.
    char buffer[64] = {};
    text.ToCString(buffer, sizeof(buffer), nullptr);
    return buffer;
}
} // namespace

TEST(NoxInputDevice, KeyTextsForTheControlsScreen)
{
    // Keys are given as numbers to pin each text to its code. F1 to F15 are 1 to 15, the digits 16
    // to 25 with zero last, the letters 26 to 51 and the number pad digits 52 to 61. Codes 0 and
    // 105 show their own number, while 102 and 104 have an empty text.
    struct
    {
        int key;
        const char* text;
    } cases[] = {
        {0, "0"},          {1, "F1"},         {15, "F15"},       {16, "1"},
        {24, "9"},         {25, "0"},         {26, "A"},         {51, "Z"},
        {52, "NUM PAD 0"}, {61, "NUM PAD 9"}, {62, "NUM PAD -"}, {68, "NUM PAD Return"},
        {69, "Up"},        {78, "Page Down"}, {85, "Return"},    {88, "Right Ctrl"},
        {89, "Space"},     {93, ":"},         {94, "'"},         {95, "'"},
        {96, "\\"},        {99, "."},         {100, "Num Lock"}, {101, "Scroll Lock"},
        {102, ""},         {104, ""},         {105, "105"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Narrow(NoxKeyboard::GetKeyText(static_cast<NoxKey>(c.key))), c.text) << "key " << c.key;
    // An empty display text is the empty text, not a cleared one.
    EXPECT_TRUE(NoxKeyboard::GetKeyText(NOX_KEY_SYSTEM_REQUEST) == "");
}

TEST(NoxInputDevice, ButtonAxisAndHatTexts)
{
    EXPECT_EQ(Narrow(NoxMouse::GetButtonText(NOX_MOUSE_MIDDLE)), "Middle Mouse Button");
    // The first code past the last button; 12 and 9 below play the same part for joypad buttons
    // and hat positions, and -1 tests the lower end for axes.
    EXPECT_EQ(Narrow(NoxMouse::GetButtonText(static_cast<NoxMouseButton>(3))), "");
    EXPECT_EQ(Narrow(NoxJoypad::GetButtonText(NOX_JOYPAD_X)), "X Button");
    EXPECT_EQ(Narrow(NoxJoypad::GetButtonText(NOX_JOYPAD_SELECT)), "Select Button");
    EXPECT_EQ(Narrow(NoxJoypad::GetButtonText(static_cast<NoxJoypadButton>(12))), "");
    // The text names the stick and not the direction, so a y axis reads just "Left Stick".
    EXPECT_EQ(Narrow(NoxJoypad::GetAxisText(NOX_JOYPAD_LEFT_Y)), "Left Stick");
    EXPECT_EQ(Narrow(NoxJoypad::GetAxisText(NOX_JOYPAD_RIGHT_Y)), "Right Stick");
    EXPECT_EQ(Narrow(NoxJoypad::GetAxisText(static_cast<NoxJoypadAxis>(-1))), "");
    EXPECT_EQ(Narrow(NoxJoypad::GetHatPositionText(NOX_HAT_RIGHT_DOWN)), "Hat Right Down");
    EXPECT_EQ(Narrow(NoxJoypad::GetHatPositionText(static_cast<NoxJoypadHatPosition>(9))), "");
}

TEST(NoxInputDevice, JoypadKeepsAxesAndDeadZoneInRange)
{
    TestJoypad joypad(1);
    EXPECT_EQ(joypad.GetJoypadIndex(), 1);
    EXPECT_FLOAT_EQ(joypad.GetDeadZone(), 0.2f);
    EXPECT_EQ(TestJoypad().GetJoypadIndex(), 0);

    // The sign is dropped before the upper limit applies: -0.3 becomes 0.3, and 4 becomes 1.
    joypad.SetDeadZone(-0.3f);
    EXPECT_FLOAT_EQ(joypad.GetDeadZone(), 0.3f);
    joypad.SetDeadZone(4.0f);
    EXPECT_FLOAT_EQ(joypad.GetDeadZone(), 1.0f);

    joypad.SetAxisValue(NOX_JOYPAD_LEFT_Y, -7.5f);
    EXPECT_FLOAT_EQ(joypad.GetAxisValue(NOX_JOYPAD_LEFT_Y), -1.0f);
    joypad.SetAxisValue(NOX_JOYPAD_LEFT_X, 3.0f);
    EXPECT_FLOAT_EQ(joypad.GetAxisValue(NOX_JOYPAD_LEFT_X), 1.0f);
    // A NaN is kept as it is and not turned into -1 or 1, so code reading an axis can still meet
    // one.
    joypad.SetAxisValue(NOX_JOYPAD_RIGHT_X, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(joypad.GetAxisValue(NOX_JOYPAD_RIGHT_X)));

    joypad.SetButtonState(NOX_JOYPAD_L2, true);
    joypad.SetHatPosition(NOX_HAT_DOWN);
    // Clears axes and buttons only. The hat position, dead zone and joypad index survive, so a
    // reset does not lose the settings.
    joypad.Reset();
    EXPECT_FLOAT_EQ(joypad.GetAxisValue(NOX_JOYPAD_LEFT_Y), 0.0f);
    EXPECT_FALSE(joypad.IsButtonDown(NOX_JOYPAD_L2));
    EXPECT_EQ(joypad.GetHatPosition(), NOX_HAT_DOWN);
    EXPECT_FLOAT_EQ(joypad.GetDeadZone(), 1.0f);
    EXPECT_EQ(joypad.GetJoypadIndex(), 1);
}

TEST(NoxInputDevice, CodesOutsideTheTablesAreIgnored)
{
    // Codes may come from a damaged profiles file: they must neither write nor read outside the state.
    TestJoypad joypad;
    joypad.SetButtonState(static_cast<NoxJoypadButton>(12), true);
    joypad.SetAxisValue(static_cast<NoxJoypadAxis>(4), 1.0f);
    // Reading an unknown code reports "not pressed" or 0, whatever was set for it before.
    EXPECT_FALSE(joypad.IsButtonDown(static_cast<NoxJoypadButton>(12)));
    EXPECT_FLOAT_EQ(joypad.GetAxisValue(static_cast<NoxJoypadAxis>(-1)), 0.0f);

    TestMouse mouse;
    mouse.SetButtonState(static_cast<NoxMouseButton>(3), true);
    EXPECT_FALSE(mouse.IsButtonDown(static_cast<NoxMouseButton>(3)));
    EXPECT_EQ(mouse.GetWheelPosition(), 0);
    EXPECT_FLOAT_EQ(mouse.GetX(), 0.0f);
}
