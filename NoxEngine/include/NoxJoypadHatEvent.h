#pragma once

#include "NoxInputEvent.h"

class NoxJoypad;

// The joypad hat moved (type 9). Building it records the hat position in the joypad, and keeps the one it
// replaced (centred without a joypad).
class NoxJoypadHatEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException and leaves the joypad untouched.
    NoxJoypadHatEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadHatPosition position);

    NoxJoypadHatPosition GetHatPosition() const { return m_Position; }
    NoxJoypadHatPosition GetPreviousPosition() const { return m_Previous; }

private:
    NoxJoypadHatPosition m_Position;
    NoxJoypadHatPosition m_Previous = NOX_HAT_CENTERED;
};
