/*
 * Asks for a scene name in a HUD text field while the editor's other widgets are hidden. Enter
 * clears focus and selection and shows the prompt; each key goes through m_Typing, and a confirmed
 * text must pass IsSceneName before Confirm gets it. Confirm returns true to end the prompt and
 * false to keep it open. Exit brings the editor's widgets back, so it has to follow each Enter.
 */
#include "BrEditorStateScenePrompt.h"

#include "BrEditor.h"
#include "BrEditorFieldTyping.h"
#include "BrEditorStatePrompt.h"
#include "BrEditorToolWidgets.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxFile.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxTextField.h"
#include "NoxTextFieldDesc.h"

BrEditorStateScenePrompt::BrEditorStateScenePrompt(BrEditor* editor, char const* modeText,
                                                   char const* promptText)
    : BrEditorState(editor), m_ModeText(modeText), m_PromptText(promptText),
      m_Typing(&BrEditorFieldTyping::IsPlain, "a scene name is letters, digits, '_' or '-'", MAX_NAME_LENGTH)
{
}

BrEditorStateScenePrompt::~BrEditorStateScenePrompt()
{
    BrEditorToolWidgets::Dispose(
        GetEditor(), {static_cast<NoxGameAsset*>(m_pNameLabel), static_cast<NoxGameAsset*>(m_pNameField)});
}

bool BrEditorStateScenePrompt::IsSceneName(NoxUnicode const& name)
{
    std::string const text = name.ToUTF8();
    // The size counts UTF-8 bytes, which equals the number of characters for any name that passes,
    // as only ASCII is accepted below.
    if (text.empty() || text.size() > MAX_NAME_LENGTH)
        return false;
    for (char const c : text)
    {
        bool const plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

bool BrEditorStateScenePrompt::SceneExists(NoxUnicode const& name) const
{
    NoxFileManager* files = GetEditor()->GetEngine()->GetFileManager();
    // Asked of the archive alone first: a load of the name would tell of a copy beside it, which the editor
    // prefers to the archive's.
    NoxUnicode const file = name + NoxUnicode(".xml");
    if (files->GetFileSizeFromBigFile(file) > 0)
        return true;
    // With nothing in the archive, a trial load decides: a NoxFileException means that there is no
    // such scene.
    NoxFile probe;
    probe.Create(files, files->NewFileID());
    try
    {
        probe.Load(file, NoxUnicode(""));
    }
    catch (NoxFileException const&)
    {
        return false;
    }
    probe.Close();
    return true;
}

void BrEditorStateScenePrompt::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode(m_ModeText));
    editor->SetFocusedGameAsset(nullptr);
    editor->SetSelectedGameAsset(nullptr);
    editor->SetRenderWidgets(false);
    NoxGameAsset* hud = editor->GetOrthographicRoot();
    // The mode label stays: it tells why a name is refused.
    if (NoxLabel* mode = editor->GetModeNameLabel(); mode != nullptr && mode->GetParent() != hud)
        hud->AddChild(mode);
    if (m_pNameLabel == nullptr)
        m_pNameLabel = BrEditorToolWidgets::MakeLabel(editor, "NameLabel");
    if (m_pNameField == nullptr)
    {
        m_pNameField =
            BrEditorToolWidgets::MakeField<NoxTextField, NoxTextFieldDesc>(editor, "NameText", true);
        // The field stops at the same length that IsSceneName checks, so typing alone cannot make
        // a name too long.
        m_pNameField->SetMaxLen(MAX_NAME_LENGTH);
        BrEditorFieldTyping::TakeKeys(m_pNameField);
    }
    m_pNameLabel->SetText(NoxUnicode(m_PromptText));
    m_pNameLabel->SetPosition(BrEditorStatePrompt::LABEL_POSITION);
    m_pNameField->ClearText();
    m_pNameField->SetPosition(BrEditorStatePrompt::LABEL_POSITION +
                              NoxVector3D(m_pNameLabel->GetWidth(), 0.0f, 0.0f));
    RenderAllWidgets(true);
}

void BrEditorStateScenePrompt::Exit()
{
    BrEditorState::Exit();
    // Undoes the SetRenderWidgets(false) of Enter.
    GetEditor()->SetRenderWidgets(true);
}

void BrEditorStateScenePrompt::RenderAllWidgets(bool show)
{
    NoxGameAsset* hud = GetEditor()->GetOrthographicRoot();
    BrEditorStatePrompt::ShowWidget(hud, m_pNameLabel, show);
    BrEditorStatePrompt::ShowWidget(hud, m_pNameField, show);
}

void BrEditorStateScenePrompt::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    ReturnToIdle();
}

void BrEditorStateScenePrompt::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    auto const outcome = m_Typing.Take(GetEditor(), m_pNameField, event, NoxUnicode(m_ModeText));
    // No return is needed here: Leave is not Confirm, so the next test ends the method and nothing
    // below runs after the change of state.
    if (outcome == BrEditorFieldTyping::Outcome::Leave)
        ReturnToIdle();
    if (outcome != BrEditorFieldTyping::Outcome::Confirm)
        return;
    NoxUnicode const name = m_pNameField->GetText();
    // m_Typing already filters the characters, but an empty field can still be confirmed and is
    // caught here.
    if (!IsSceneName(name))
    {
        Refuse(NoxUnicode("A scene name is 1 to 64 letters, digits, '_' or '-'"));
        return;
    }
    if (Confirm(name))
        ReturnToIdle();
}

void BrEditorStateScenePrompt::Refuse(NoxUnicode const& why)
{
    m_Typing.Refuse(GetEditor(), why);
}

// Asks the editor whether the current scene may be left. On false the reason is already on show,
// so the caller has only to keep the prompt open for a second Return.
bool BrEditorStateScenePrompt::MayLeaveScene(std::string const& leaving)
{
    BrEditor* editor = GetEditor();
    if (editor->MayLeaveScene(leaving))
        return true;
    Refuse(NoxUnicode(("Unsaved changes to " + editor->GetScene()->GetName().ToUTF8() +
                       ".xml would be lost: Return again to " + leaving +
                       " without them (Escape, then Ctrl+S, saves them)")
                          .c_str()));
    return false;
}

void BrEditorStateScenePrompt::ShowNewScene()
{
    // Switching on again shows and holds what the scene just built, as at the first switch-on.
    GetEditor()->SetActivated(true);
}
