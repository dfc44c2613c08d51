#pragma once

#include "BrEditorStatePrompt.h"

// "Add Decoration": the names of the sprites held and of the loose pictures, or any picture or animation
// name; the decoration is
// placed behind the level's objects (depth 2), selected.
class BrEditorStateAddDecoration : public BrEditorStatePrompt
{
public:
    BrEditorStateAddDecoration(BrEditor* editor, NoxVector2D const& position);

protected:
    std::vector<NoxUnicode> ListNames() const override;
    NoxUnicode Place(NoxUnicode const& name, NoxVector3D const& point) override;
};
