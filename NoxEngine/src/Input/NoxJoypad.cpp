/*
 * Stores the state of one joypad, its axis values and button flags, and supplies display texts for
 * its controls. Setters and getters check the enumerator before using it as an array index: an
 * invalid one is ignored on writing and reads as 0, not pressed or an empty text.
 */
#include "NoxJoypad.h"

#include <cmath>

namespace
{
bool IsValidAxis(NoxJoypadAxis axis)
{
    return axis >= 0 && axis < NOX_JOYPAD_AXIS_COUNT;
}
bool IsValidButton(NoxJoypadButton button)
{
    return button >= 0 && button < NOX_JOYPAD_BUTTON_COUNT;
}

// Indexed by enumerator value, so the order must follow NoxJoypadButton. If the count grows
// without a new text, the last entry is a null pointer.
const char* const s_ButtonTexts[NOX_JOYPAD_BUTTON_COUNT] = {
    "X Button",  "A Button",  "B Button",  "Y Button",  "L1 Button",    "L2 Button",
    "L3 Button", "R1 Button", "R2 Button", "R3 Button", "Start Button", "Select Button"};

const char* const s_HatTexts[NOX_HAT_POSITION_COUNT] = {"Hat Centered",   "Hat Up",      "Hat Right",
                                                        "Hat Down",       "Hat Left",    "Hat Right Up",
                                                        "Hat Right Down", "Hat Left Up", "Hat Left Down"};
} // namespace

NoxJoypad::NoxJoypad() = default;

NoxJoypad::NoxJoypad(int joypadIndex) : m_JoypadIndex(joypadIndex) {}

NoxJoypad::~NoxJoypad() = default;

void NoxJoypad::SetAxisValue(NoxJoypadAxis axis, float value)
{
    if (!IsValidAxis(axis))
        return;
    // Keeps stored values within -1 to 1, so an input of 1.5 is stored as 1.
    if (value > 1.0f)
        value = 1.0f;
    else if (value < -1.0f)
        value = -1.0f;
    m_Axes[axis] = value;
}

float NoxJoypad::GetAxisValue(NoxJoypadAxis axis) const
{
    // Returns the stored value as it is; m_DeadZone is not applied here.
    return IsValidAxis(axis) ? m_Axes[axis] : 0.0f;
}

void NoxJoypad::SetButtonState(NoxJoypadButton button, bool down)
{
    if (IsValidButton(button))
        m_Buttons[button] = down;
}

bool NoxJoypad::IsButtonDown(NoxJoypadButton button) const
{
    return IsValidButton(button) && m_Buttons[button];
}

void NoxJoypad::SetDeadZone(float deadZone)
{
    // The sign is dropped before the upper limit is applied: -0.2 becomes 0.2 and -3 becomes 1.
    deadZone = std::fabs(deadZone);
    m_DeadZone = deadZone > 1.0f ? 1.0f : deadZone;
}

// Clears axes and buttons only; the joypad index and dead zone stay as set.
void NoxJoypad::Reset()
{
    for (float& a : m_Axes)
        a = 0.0f;
    for (bool& b : m_Buttons)
        b = false;
}

NoxUnicode NoxJoypad::GetButtonText(NoxJoypadButton button)
{
    return NoxUnicode(IsValidButton(button) ? s_ButtonTexts[button] : "");
}

NoxUnicode NoxJoypad::GetAxisText(NoxJoypadAxis axis)
{
    // Both axes of a stick share one text, so the result does not tell X from Y.
    if (axis == NOX_JOYPAD_LEFT_X || axis == NOX_JOYPAD_LEFT_Y)
        return NoxUnicode("Left Stick");
    if (axis == NOX_JOYPAD_RIGHT_X || axis == NOX_JOYPAD_RIGHT_Y)
        return NoxUnicode("Right Stick");
    return NoxUnicode("");
}

NoxUnicode NoxJoypad::GetHatPositionText(NoxJoypadHatPosition position)
{
    return NoxUnicode(position >= 0 && position < NOX_HAT_POSITION_COUNT ? s_HatTexts[position] : "");
}
