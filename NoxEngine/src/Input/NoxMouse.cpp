/*
 * Holds the pointer position, its last motion, the wheel and the button flags, which the device
 * code and the mouse button events update. Unknown buttons are ignored on writing and read as up.
 */
#include "NoxMouse.h"

namespace
{
bool IsValidButton(NoxMouseButton button)
{
    return button >= 0 && button < NOX_MOUSE_BUTTON_COUNT;
}
} // namespace

NoxMouse::NoxMouse() = default;

NoxMouse::~NoxMouse() = default;

void NoxMouse::SetButtonState(NoxMouseButton button, bool down)
{
    if (IsValidButton(button))
        m_Buttons[button] = down;
}

bool NoxMouse::IsButtonDown(NoxMouseButton button) const
{
    return IsValidButton(button) && m_Buttons[button];
}

void NoxMouse::Reset()
{
    m_Position.Set(0.0f, 0.0f);
    m_RelativeMotion.Set(0.0f, 0.0f);
    m_WheelPosition = 0;
    for (bool& b : m_Buttons)
        b = false;
}

// The relative value is replaced and the total adds up: steps of 1, 1 and -1 leave -1 and 1.
void NoxMouse::StepWheel(int step)
{
    m_RelativeWheelPosition = step;
    m_WheelPosition += step;
}

NoxUnicode NoxMouse::GetButtonText(NoxMouseButton button)
{
    switch (button)
    {
    case NOX_MOUSE_LEFT:
        return NoxUnicode("Left Mouse Button");
    case NOX_MOUSE_MIDDLE:
        return NoxUnicode("Middle Mouse Button");
    case NOX_MOUSE_RIGHT:
        return NoxUnicode("Right Mouse Button");
    }
    return NoxUnicode("");
}
