#pragma once

#include "NoxInputEvent.h"

class NoxJoypad;

// A joypad button pressed (type 6) or released (type 7). Building it records the button state in the joypad.
class NoxJoypadButtonEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException and leaves the joypad untouched.
    NoxJoypadButtonEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadButton button);

    NoxJoypadButton GetButton() const { return m_Button; }

private:
    NoxJoypadButton m_Button;
};
