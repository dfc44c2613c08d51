#pragma once

#include "NoxInputEvent.h"

class NoxJoypad;

// The joypad hat moved (type 9). Building it records the hat position in the joypad.
class NoxJoypadHatEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException and leaves the joypad untouched.
    NoxJoypadHatEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadHatPosition position);

    NoxJoypadHatPosition GetHatPosition() const { return m_Position; }

private:
    NoxJoypadHatPosition m_Position;
};
