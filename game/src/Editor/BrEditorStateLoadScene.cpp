#include "BrEditorStateLoadScene.h"

#include "BrApplication.h"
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
    BrApplication* app = GetEditor()->GetApplication();
    BrEditor::PreferSavedScene(app, name);
    app->GetScene()->Load(name, false);
    ShowNewScene();
    return true;
}
