#pragma once

#include "NoxInputEvent.h"

class NoxJoypad;

// A joypad axis moved (type 8). The velocity is the change of the axis value (new minus previous, -2 to 2),
// not the value itself: the producing device has already stored the new value, read it from the joypad.
class NoxJoypadAxisEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException.
    NoxJoypadAxisEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadAxis axis, float velocity);

    NoxJoypadAxis GetAxis() const { return m_Axis; }
    float GetVelocity() const { return m_Velocity; }

private:
    NoxJoypadAxis m_Axis;
    float m_Velocity;
};
