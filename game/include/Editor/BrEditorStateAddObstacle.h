#pragma once

#include "BrEditorStatePrompt.h"

// "Add Obstacle": the names of Obstacles.xml and of the loose pictures, or any name of a picture or
// animation. The obstacle is
// placed, selected; a new name that resolves to a picture gets its entry appended to Obstacles.xml (a
// typo that names no picture is refused and writes nothing).
class BrEditorStateAddObstacle : public BrEditorStatePrompt
{
public:
    BrEditorStateAddObstacle(BrEditor* editor, NoxVector2D const& position);

protected:
    std::vector<NoxUnicode> ListNames() const override;
    NoxUnicode Place(NoxUnicode const& name, NoxVector3D const& point) override;

private:
    std::vector<NoxUnicode> CatalogueNames() const;
};
