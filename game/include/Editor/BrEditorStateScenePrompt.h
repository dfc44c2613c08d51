#pragma once

#include "BrEditorFieldTyping.h"
#include "BrEditorState.h"
#include "NoxUnicode.h"

#include <string>

class NoxLabel;
class NoxTextField;

// The two prompts that ask for a scene name (new scene, load scene): a label and a field on the HUD, the
// editor's own widgets hidden. Return acts on the typed name; Escape or any mouse button cancels. The scene
// in the editor stays until a name is confirmed, so cancelling, or a name that is refused, keeps it; a
// refused name stays in the field, editable, with the reason in the mode label. A scene with unsaved
// changes is left only at a second Return, the first one saying what would be lost.
//
// A name is a plain name inside the scene folder: letters, digits, '_' and '-', at most MAX_NAME_LENGTH
// characters. Any other character, and a character past the limit, is not typed and the mode label says why.
class BrEditorStateScenePrompt : public BrEditorState
{
public:
    static constexpr unsigned int MAX_NAME_LENGTH = 64;

    BrEditorStateScenePrompt(BrEditor* editor, char const* modeText, char const* promptText);
    BrEditorStateScenePrompt(BrEditorStateScenePrompt const&) = delete;
    BrEditorStateScenePrompt& operator=(BrEditorStateScenePrompt const&) = delete;
    // Hands the widgets to the object manager.
    ~BrEditorStateScenePrompt() override;

    void Enter() override;
    void Update(float) override {}
    void Exit() override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override;
    bool TakesTyping() const override { return true; }

    NoxLabel* GetNameLabel() const { return m_pNameLabel; }
    NoxTextField* GetNameField() const { return m_pNameField; }
    // Why the last name was refused; empty when none was.
    NoxUnicode const& GetRefusal() const { return m_Typing.GetRefusal(); }

    static bool IsSceneName(NoxUnicode const& name);
    // Whether a scene file of that name can be found (archive or disk).
    bool SceneExists(NoxUnicode const& name) const;

protected:
    // Acts on a checked name; false keeps the prompt open (the refusal says why).
    virtual bool Confirm(NoxUnicode const& name) = 0;
    // Before the scene is left: true when it has no unsaved changes or the question was asked already for
    // the same step ("load L1S2"); otherwise the question is asked, and false keeps the prompt open.
    bool MayLeaveScene(std::string const& leaving);
    void Refuse(NoxUnicode const& why);
    // The editor over the scene it now holds: the level held, every object shown.
    void ShowNewScene();

private:
    char const* m_ModeText;
    char const* m_PromptText;
    NoxLabel* m_pNameLabel = nullptr;     // owned, through the object manager
    NoxTextField* m_pNameField = nullptr; // owned, through the object manager
    BrEditorFieldTyping m_Typing;
};
