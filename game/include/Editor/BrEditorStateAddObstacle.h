#pragma once

#include "BrEditorStatePrompt.h"

// "Add Obstacle": the names of Obstacles.xml, then the animations of Animations.xml. The obstacle is placed
// and selected; a new name that is an animation of Animations.xml gets its entry appended to Obstacles.xml.
// Any other name (a typo, a loose picture, a menu's picture) is refused with the reason and writes nothing,
// so that the data check and the game's start take the catalogue as the tool leaves it.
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
