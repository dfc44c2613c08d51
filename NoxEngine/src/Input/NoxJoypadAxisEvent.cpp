/*
 * Builds the event for a moved axis and throws on any other type; it leaves the joypad's stored
 * axis value alone, so the caller sets that.
 */
#include "NoxJoypadAxisEvent.h"

#include "NoxInputException.h"
#include "NoxJoypad.h"

NoxJoypadAxisEvent::NoxJoypadAxisEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadAxis axis,
                                       float velocity)
    : NoxInputEvent(type, joypad), m_Axis(axis), m_Velocity(velocity)
{
    if (type != NOX_EVENT_JOYPAD_AXIS_MOVED)
        throw NoxInputException("Invalid event type for an input joypad axis event", __FILE__, __LINE__);
}
