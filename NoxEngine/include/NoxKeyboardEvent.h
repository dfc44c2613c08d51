#pragma once

#include "NoxInputEvent.h"
#include "NoxUnicode.h"

class NoxKeyboard;

// A key pressed (type 4) or released (type 5), with the character it typed. A key that types nothing
// carries a text whose first unit is 0. Building it records the key state in the keyboard.
class NoxKeyboardEvent : public NoxInputEvent
{
public:
    // Any other type raises NoxInputException and leaves the keyboard untouched.
    NoxKeyboardEvent(NoxInputEventType type, NoxKeyboard* keyboard, NoxKey key, NoxUnicode const& text);

    NoxKey GetKey() const { return m_Key; }
    // Return or the number pad's Enter: either one confirms.
    bool IsEnter() const { return m_Key == NOX_KEY_RETURN || m_Key == NOX_KEY_NUMPAD_ENTER; }
    NoxUnicode GetUnicode() const { return m_Text; }
    void SetUnicode(NoxUnicode const& text) { m_Text = text; }

private:
    NoxKey m_Key;
    NoxUnicode m_Text;
};
