#pragma once

#include "BrEditorStatePrompt.h"

// "Add Trigger": the type names of the trigger factory; the trigger is placed disabled (it fires only in
// play), not selected.
class BrEditorStateAddTrigger : public BrEditorStatePrompt
{
public:
    BrEditorStateAddTrigger(BrEditor* editor, NoxVector2D const& position);

protected:
    std::vector<NoxUnicode> ListNames() const override;
    NoxUnicode Place(NoxUnicode const& name, NoxVector3D const& point) override;
};
