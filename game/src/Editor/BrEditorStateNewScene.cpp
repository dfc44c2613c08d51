/*
 * Starts a scene under the name typed in the prompt and saves it at once.
 */
#include "BrEditorStateNewScene.h"

#include "BrEditor.h"
#include "BrScene.h"
#include "BrWorld.h"

BrEditorStateNewScene::BrEditorStateNewScene(BrEditor* editor)
    : BrEditorStateScenePrompt(editor, "Create New Scene", "New Scene Name : ")
{
}

bool BrEditorStateNewScene::Confirm(NoxUnicode const& name)
{
    if (!MayLeaveScene("make the new scene " + name.ToUTF8()))
        return false;
    // The first Return on an existing name stores it and refuses; a second with the same name
    // passes. Another existing name asks again.
    if (SceneExists(name) && m_ReplaceAsked != name)
    {
        m_ReplaceAsked = name;
        Refuse(NoxUnicode("Scene ") + name + NoxUnicode(" exists: Return again to replace it"));
        return false;
    }
    BrScene* scene = GetEditor()->GetWorld().CurrentScene();
    scene->Close();
    scene->SetName(name);
    scene->Save();
    ShowNewScene();
    return true;
}
