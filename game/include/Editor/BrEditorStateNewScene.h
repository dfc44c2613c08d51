#pragma once

#include "BrEditorStateScenePrompt.h"

// Starts a new, empty scene under the typed name and writes its file at once. A name whose scene exists
// is replaced only when Return is pressed a second time on the same name.
class BrEditorStateNewScene : public BrEditorStateScenePrompt
{
public:
    explicit BrEditorStateNewScene(BrEditor* editor);

protected:
    bool Confirm(NoxUnicode const& name) override;

private:
    NoxUnicode m_ReplaceAsked; // the existing name the user was warned about
};
