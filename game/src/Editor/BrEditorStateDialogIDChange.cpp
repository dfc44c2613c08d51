#include "BrEditorStateDialogIDChange.h"

#include "BrDataElement.h"
#include "BrEditor.h"
#include "BrEditorKeptTrigger.h"
#include "BrGameAsset.h"
#include "BrGameAssetFileException.h"
#include "NoxApplication.h"
#include "NoxKeyboardEvent.h"
#include "NoxTextField.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

namespace
{
char const* const kDialogsFile = "Dialogs.xml";

BrGameAsset* SelectedDialogTrigger(BrEditor* editor)
{
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    return BrEditorKeptTrigger::IsDialogTrigger(selected) ? selected : nullptr;
}

[[noreturn]] void Fail(char const* expected, NoxXMLElement const* element, int line)
{
    throw BrGameAssetFileException(
        std::string("Invalid node found while importing dialog from Dialogs.xml ! Should Be '") + expected +
            "' (found '" + element->GetName().ToUTF8() + "')" + BrDataElement::InFile(kDialogsFile),
        __FILE__, line);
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
    m_Typing.ReplaceOnFirstKey();
}

bool BrEditorStateDialogIDChange::IsDialogID(NoxUnicode const& id) const
{
    NoxXMLFile* document =
        BrDataElement::GetDocument(GetEditor()->GetEngine()->GetFileManager(), kDialogsFile);
    NoxXMLElement const* root = document->GetXMLRoot();
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* dialog = root->GetChild(i);
        if (dialog->GetName() != "Dialog")
            Fail("Dialog", dialog, __LINE__);
        NoxXMLElement const* first = BrDataElement::GetChild(dialog, 0, kDialogsFile);
        if (first->GetName() != "ID")
            Fail("ID", first, __LINE__);
        if (first->GetContent() == id)
            return true;
    }
    return false;
}

void BrEditorStateDialogIDChange::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    auto const outcome = m_Typing.Take(GetEditor(), m_Widgets.GetValueField(), event, NoxUnicode("Set Dialog ID"));
    if (outcome == BrEditorFieldTyping::Outcome::Leave)
        ReturnToIdle();
    if (outcome != BrEditorFieldTyping::Outcome::Confirm)
        return;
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
        m_Typing.Refuse(GetEditor(), NoxUnicode("No dialog \"") + id + NoxUnicode("\" in Dialogs.xml"));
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
