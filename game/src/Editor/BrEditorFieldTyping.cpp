/*
 * Screens each keystroke meant for an editor text field before the field sees it. Key sorts an
 * event into an outcome and forwards accepted ones to the field, while Take wraps Key and puts the
 * reason for a refusal in the editor's mode name label. That reason stays in m_Refusal until a
 * later key is accepted, when the mode name comes back. While m_Replace is set, the next accepted
 * character clears the old text first.
 */
#include "BrEditorFieldTyping.h"

#include "BrEditor.h"
#include "NoxAutoTextField.h"
#include "NoxKeyboardEvent.h"
#include "NoxTextField.h"

#include <string>

namespace
{
NoxUnicode Quoted(NoxUnicode const& text)
{
    return NoxUnicode("'") + text + NoxUnicode("'");
}
} // namespace

BrEditorFieldTyping::BrEditorFieldTyping(Accepts accepts, char const* what, unsigned int maxLength)
    : m_Accepts(accepts), m_What(what), m_MaxLength(maxLength)
{
}

void BrEditorFieldTyping::TakeKeys(NoxTextField* field)
{
    if (field == nullptr)
        return;
    // With its input devices removed, the field gets its keys from Key's ProcessInputEvent calls.
    field->RemoveAllInputDevices();
    field->SetIsEditing(true);
}

bool BrEditorFieldTyping::IsPrintable(char16_t c, unsigned int)
{
    // Space (0x20) through tilde (0x7E) pass; DEL (0x7F) does not.
    return c >= 0x20 && c < 0x7F;
}

bool BrEditorFieldTyping::IsPlain(char16_t c, unsigned int)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

bool BrEditorFieldTyping::IsAny(char16_t, unsigned int)
{
    return true;
}

BrEditorFieldTyping::Outcome BrEditorFieldTyping::Key(NoxTextField* field, NoxKeyboardEvent const& event)
{
    if (field == nullptr)
        return Outcome::Ignored;
    // Cleared for every event so an old reason is never shown for a new key.
    m_Why = NoxUnicode();
    if (event.IsEnter())
        return Outcome::Confirm;
    switch (event.GetKey())
    {
    case NOX_KEY_ESCAPE:
        return Outcome::Leave;
    case NOX_KEY_BACKSPACE:
        // Backspace edits the existing text, so the next character must append to it instead of
        // replacing it.
        m_Replace = false;
        field->ProcessInputEvent(event);
        return Outcome::Typed;
    case NOX_KEY_TAB:
    {
        auto* completing = dynamic_cast<NoxAutoTextField*>(field);
        if (completing == nullptr)
            return Outcome::Ignored;
        if (completing->ComputePossibleValue().Length() == 0)
        {
            m_Why = completing->GetText().Length() == 0
                        ? NoxUnicode("Type the start of a name, then Tab completes it")
                        : NoxUnicode("No other name begins with ") + Quoted(completing->GetText());
            return Outcome::Refused;
        }
        field->ProcessInputEvent(event);
        return Outcome::Typed;
    }
    default:
        break;
    }
    NoxUnicode const typed = event.GetUnicode();
    // The length test must come first because typed[0] is read next. Control characters are
    // ignored, not refused, so they raise no message.
    if (typed.Length() == 0 || *typed[0] < 0x20 || *typed[0] == 0x7F)
        return Outcome::Ignored;
    // Index the first new character will have: 0 when replacing, otherwise the end of the text, so
    // 3 after "abc".
    unsigned int const position = m_Replace ? 0 : field->GetText().Length();
    for (unsigned int i = 0; i < typed.Length(); ++i)
        if (!m_Accepts(*typed[i], position + i))
        {
            m_Why = Quoted(typed) + NoxUnicode(" cannot be typed: ") + NoxUnicode(m_What);
            return Outcome::Refused;
        }
    // With a limit of 8, a character after 7 others gives 7 + 1 = 8 and passes; after 8 it gives 9
    // and is refused.
    if (m_MaxLength != NO_LIMIT && position + typed.Length() > m_MaxLength)
    {
        m_Why = NoxUnicode("At most ") + NoxUnicode(static_cast<int>(m_MaxLength)) +
                NoxUnicode(" characters can be typed here");
        return Outcome::Refused;
    }
    // Clearing waits until every check has passed, so a refused key leaves the old text intact.
    if (m_Replace)
        field->ClearText();
    m_Replace = false;
    // The field's own limit, if any, is the same or larger: the character goes in.
    field->ProcessInputEvent(event);
    return Outcome::Typed;
}

BrEditorFieldTyping::Outcome BrEditorFieldTyping::Take(BrEditor* editor, NoxTextField* field,
                                                       NoxKeyboardEvent const& event, NoxUnicode const& modeName)
{
    Outcome const outcome = Key(field, event);
    switch (outcome)
    {
    case Outcome::Confirm:
    case Outcome::Leave:
        return outcome;
    case Outcome::Refused:
        Refuse(editor, m_Why);
        break;
    case Outcome::Typed:
        // Only a showing refusal needs the label restored; ordinary typing leaves it alone.
        if (m_Refusal.Length() != 0)
        {
            m_Refusal = NoxUnicode();
            editor->SetModeNameLabel(modeName);
        }
        break;
    case Outcome::Ignored:
        break;
    }
    // Typed and Refused are fully handled here, so callers see only Confirm, Leave or Ignored.
    return Outcome::Ignored;
}

void BrEditorFieldTyping::Refuse(BrEditor* editor, NoxUnicode const& why)
{
    m_Refusal = why;
    editor->SetModeNameLabel(why);
}
