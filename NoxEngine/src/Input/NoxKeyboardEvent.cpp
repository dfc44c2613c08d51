/*
 * Building a key event also stores the key's state in the keyboard, so IsKeyDown agrees with the
 * event by the time a listener gets it.
 */
#include "NoxKeyboardEvent.h"

#include "NoxInputException.h"
#include "NoxKeyboard.h"

NoxKeyboardEvent::NoxKeyboardEvent(NoxInputEventType type, NoxKeyboard* keyboard, NoxKey key,
                                   NoxUnicode const& text)
    : NoxInputEvent(type, keyboard), m_Key(key), m_Text(text)
{
    if (type != NOX_EVENT_KEY_DOWN && type != NOX_EVENT_KEY_UP)
        throw NoxInputException("Invalid event type for an input keyboard event", __FILE__, __LINE__);
    if (keyboard)
        keyboard->SetKeyState(key, type == NOX_EVENT_KEY_DOWN);
}
