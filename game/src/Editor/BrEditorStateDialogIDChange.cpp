/*
 * Lets the user type a new dialog ID for the selected dialog trigger. Enter checks the selection
 * and builds the field, each key goes through m_Typing, and a confirmed text is stored only if the
 * dialog book holds it. A mouse press leaves without storing anything.
 */
#include "BrEditorStateDialogIDChange.h"

#include "BrDialogBook.h"
#include "BrEditor.h"
#include "BrEditorKeptTrigger.h"
#include "BrGameAsset.h"
#include "NoxApplication.h"
#include "NoxKeyboardEvent.h"
#include "NoxTextField.h"

namespace
{
// Gives null both for no dialog trigger and for a selection of another kind, so callers need one
// test.
BrGameAsset* SelectedDialogTrigger(BrEditor* editor)
{
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    return BrEditorKeptTrigger::IsDialogTrigger(selected) ? selected : nullptr;
}
} // namespace

BrEditorStateDialogIDChange::BrEditorStateDialogIDChange(BrEditor* editor)
    : BrEditorState(editor), m_Widgets(editor),
      m_Typing(&BrEditorFieldTyping::IsPrintable, "an identifier is plain ASCII letters, digits and signs",
               BrEditorFieldTyping::NO_LIMIT)
{
}

void BrEditorStateDialogIDChange::Enter()
{
    GetEditor()->SetModeNameLabel(NoxUnicode("Set Dialog ID"));
    BrGameAsset* trigger = SelectedDialogTrigger(GetEditor());
    if (trigger == nullptr)
    {
        RefuseSelection("Set Dialog ID", "a dialog trigger");
        return;
    }
    m_Widgets.MakeValueField("DialogIDLabel", "Dialog ID : ", "DialogIDText",
                             BrEditorKeptTrigger::GetDialogID(trigger));
    // The current ID is shown first; the first key typed replaces it instead of adding to it.
    m_Typing.ReplaceOnFirstKey();
}

bool BrEditorStateDialogIDChange::IsDialogID(NoxUnicode const& id) const
{
    // The scene's reader looks the dialog up the same way: what the tool takes, play finds.
    return BrDialogBook::Holds(GetEditor()->GetEngine()->GetFileManager(), id);
}

void BrEditorStateDialogIDChange::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    auto const outcome = m_Typing.Take(GetEditor(), m_Widgets.GetValueField(), event, NoxUnicode("Set Dialog ID"));
    // No return is needed here: Leave is not Confirm, so the next test ends the call.
    if (outcome == BrEditorFieldTyping::Outcome::Leave)
        ReturnToIdle();
    if (outcome != BrEditorFieldTyping::Outcome::Confirm)
        return;
    // The selection is read again and not kept from Enter, so a trigger that is no longer selected
    // is not written to.
    BrGameAsset* trigger = SelectedDialogTrigger(GetEditor());
    NoxTextField const* field = m_Widgets.GetValueField();
    if (trigger == nullptr || field == nullptr)
    {
        ReturnToIdle();
        return;
    }
    NoxUnicode const id = field->GetText();
    if (!IsDialogID(id))
    {
        // The tool stays open after an unknown ID, so the text can be corrected.
        m_Typing.Refuse(GetEditor(), NoxUnicode("No dialog \"") + id + NoxUnicode("\" in ") +
                                         NoxUnicode(BrDialogBook::FILE_NAME) +
                                         NoxUnicode(": the dialog ID is the 'ID' of one of its dialogs"));
        return;
    }
    BrEditorKeptTrigger::SetDialogID(trigger, id);
    ReturnToIdle();
}

void BrEditorStateDialogIDChange::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    ReturnToIdle();
}
