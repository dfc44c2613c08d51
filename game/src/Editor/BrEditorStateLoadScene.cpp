/*
 * Loads the scene named in the prompt in place of the current one.
 */
#include "BrEditorStateLoadScene.h"

#include "BrEditor.h"
#include "BrScene.h"

BrEditorStateLoadScene::BrEditorStateLoadScene(BrEditor* editor)
    : BrEditorStateScenePrompt(editor, "Load Scene", "Load Scene Name : ")
{
}

bool BrEditorStateLoadScene::Confirm(NoxUnicode const& name)
{
    if (!SceneExists(name))
    {
        Refuse(NoxUnicode("No scene ") + name + NoxUnicode(".xml"));
        return false;
    }
    // Asked after the name check, so a mistyped name does not raise the question of leaving.
    if (!MayLeaveScene("load " + name.ToUTF8()))
        return false;
    BrEditor* editor = GetEditor();
    // Set before Load, so the mark already holds while the scene is read.
    editor->GetScene()->SetOpenForEditing(true);
    editor->GetScene()->Load(name, false);
    ShowNewScene();
    return true;
}
