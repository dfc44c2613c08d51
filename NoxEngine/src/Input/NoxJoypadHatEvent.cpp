/*
 * Building a hat event also moves the joypad's stored hat position, after the type check.
 */
#include "NoxJoypadHatEvent.h"

#include "NoxInputException.h"
#include "NoxJoypad.h"

NoxJoypadHatEvent::NoxJoypadHatEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadHatPosition position)
    : NoxInputEvent(type, joypad), m_Position(position)
{
    if (type != NOX_EVENT_JOYPAD_HAT_MOVED)
        throw NoxInputException("Invalid event type for an input joypad hat event", __FILE__, __LINE__);
    if (joypad)
    {
        // Has to be read before the set below, which overwrites the position the hat came from.
        m_Previous = joypad->GetHatPosition();
        joypad->SetHatPosition(position);
    }
}
