/*
 * Building a button event also stores the pressed or released state in the joypad, so listeners
 * already find it there; a null joypad is simply skipped.
 */
#include "NoxJoypadButtonEvent.h"

#include "NoxInputException.h"
#include "NoxJoypad.h"

NoxJoypadButtonEvent::NoxJoypadButtonEvent(NoxInputEventType type, NoxJoypad* joypad, NoxJoypadButton button)
    : NoxInputEvent(type, joypad), m_Button(button)
{
    if (type != NOX_EVENT_JOYPAD_BUTTON_DOWN && type != NOX_EVENT_JOYPAD_BUTTON_UP)
        throw NoxInputException("Invalid event type for an input joypad button event", __FILE__, __LINE__);
    if (joypad)
        joypad->SetButtonState(button, type == NOX_EVENT_JOYPAD_BUTTON_DOWN);
}
