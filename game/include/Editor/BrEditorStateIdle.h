#pragma once

#include "BrEditorState.h"
#include "NoxInputCodes.h"
#include "NoxUnicode.h"

// The editor's resting state: the object under the cursor is outlined as the focus, a left click selects
// it, a right click opens the add-object menu at the cursor, and single keys start the tools (Ctrl + N,
// Ctrl + L and Ctrl + S the scene prompts and the save; Delete deletes the selection, or says to select
// something first). Every tool goes back to a fresh idle state when it is done.
class BrEditorStateIdle : public BrEditorState
{
public:
    using Factory = BrEditorState* (*)(BrEditor*);
    // A key of the idle state and the tool it starts; a tool not built yet has no factory.
    struct ToolKey
    {
        NoxKey m_Key;
        char const* m_Name;
        Factory m_Make;
    };

    explicit BrEditorStateIdle(BrEditor* editor);
    // After a tool's error: the message stays in the mode label, and the request outranks any pending one.
    BrEditorStateIdle(BrEditor* editor, NoxUnicode const& message);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool) override {}
    // The message shown on entry, for a request still pending (a save's outcome after the tool it ended).
    void SetMessage(NoxUnicode const& message) { m_Message = message; }

    // The tool keys without Ctrl, in the order they are tested.
    static ToolKey const* GetToolKeys(unsigned int& count);
    // The row of that key, or null.
    static ToolKey const* FindToolKey(NoxKey key);

private:
    void HandleCtrlKey(NoxKey key);
    void DeleteSelection();
    void OpenMenu();

    NoxUnicode m_Message; // shown on entry instead of "Idle" when not empty
};
