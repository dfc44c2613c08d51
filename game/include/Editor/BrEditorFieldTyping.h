#pragma once

#include "NoxUnicode.h"

class BrEditor;
class NoxKeyboardEvent;
class NoxTextField;

// How a text field of an editor tool takes its keys. The field hears no keyboard of its own: the tool
// hands it each key through Key, which keeps out of the text what the tool would refuse and says why. So
// Return, Escape and Tab never stand in the text, and a name refused on Return stays in the field as
// typed, still editable.
class BrEditorFieldTyping
{
public:
    enum class Outcome
    {
        Typed,   // the text changed (a character, Backspace, a completion)
        Confirm, // Return
        Leave,   // Escape
        Refused, // a key that cannot be typed: GetWhy says why
        Ignored, // a key that types nothing (a modifier, an arrow)
    };
    // Whether the character may stand at that position of the text.
    using Accepts = bool (*)(char16_t c, unsigned int position);

    // `what` ends the refusal of a character: "... cannot be typed: <what>". No limit with NO_LIMIT.
    BrEditorFieldTyping(Accepts accepts, char const* what, unsigned int maxLength);

    static constexpr unsigned int NO_LIMIT = 0xFFFFFFFFu;

    // Takes the field off the keyboard and makes it editing: from now on only Key types into it.
    static void TakeKeys(NoxTextField* field);
    // The shown text is a value the tool wrote: the first character typed replaces it, Backspace edits it.
    void ReplaceOnFirstKey() { m_Replace = true; }
    Outcome Key(NoxTextField* field, NoxKeyboardEvent const& event);
    NoxUnicode const& GetWhy() const { return m_Why; }

    // Key for a tool whose mode label reads `modeName`: answers Confirm or Leave, and Ignored for every
    // other key, which leaves the tool nothing to do. A refused key shows its reason on the editor's mode
    // label until the text next changes; the mode's name then shows again.
    Outcome Take(BrEditor* editor, NoxTextField* field, NoxKeyboardEvent const& event, NoxUnicode const& modeName);
    // Shows a refusal of the tool's own (a name it cannot place) the same way.
    void Refuse(BrEditor* editor, NoxUnicode const& why);
    // The refusal shown, empty once the text changed after it.
    NoxUnicode const& GetRefusal() const { return m_Refusal; }

    // Characters any name of a data file may hold: printable ASCII.
    static bool IsPrintable(char16_t c, unsigned int position);
    // Letters, digits, '_' and '-'.
    static bool IsPlain(char16_t c, unsigned int position);
    // Any character: a value's field shows the whole text typed, which its rule judges on Return.
    static bool IsAny(char16_t c, unsigned int position);

private:
    Accepts m_Accepts;
    char const* m_What;
    unsigned int m_MaxLength;
    bool m_Replace = false;
    NoxUnicode m_Why;
    NoxUnicode m_Refusal;
};
