#pragma once

#include "NoxInputEvent.h"

class NoxMouse;

// A mouse button pressed (type 0) or released (type 1). Building it records the button state in the mouse.
class NoxMouseButtonEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException and leaves the mouse untouched.
    NoxMouseButtonEvent(NoxInputEventType type, NoxMouse* mouse, NoxMouseButton button);

    NoxMouseButton GetButton() const { return m_Button; }

private:
    NoxMouseButton m_Button;
};
