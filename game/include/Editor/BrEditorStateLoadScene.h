#pragma once

#include "BrEditorStateScenePrompt.h"

// Loads the scene of the typed name into the editor. The file is checked before the scene in the editor
// is closed, so a missing or malformed file leaves it as it was.
class BrEditorStateLoadScene : public BrEditorStateScenePrompt
{
public:
    explicit BrEditorStateLoadScene(BrEditor* editor);

protected:
    bool Confirm(NoxUnicode const& name) override;
};
