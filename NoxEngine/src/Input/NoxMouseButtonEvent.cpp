/*
 * Building a button event also stores the pressed or released state in the mouse; a wrong type
 * throws before that state is touched.
 */
#include "NoxMouseButtonEvent.h"

#include "NoxInputException.h"
#include "NoxMouse.h"

NoxMouseButtonEvent::NoxMouseButtonEvent(NoxInputEventType type, NoxMouse* mouse, NoxMouseButton button)
    : NoxInputEvent(type, mouse), m_Button(button)
{
    if (type != NOX_EVENT_MOUSE_BUTTON_DOWN && type != NOX_EVENT_MOUSE_BUTTON_UP)
        throw NoxInputException("Invalid event type for an input mouse button event", __FILE__, __LINE__);
    if (mouse)
        mouse->SetButtonState(button, type == NOX_EVENT_MOUSE_BUTTON_DOWN);
}
