#pragma once

#include "BrEditorStateAddCatalogued.h"

// "Add Enemy": the names of Characters.xml; an enemy whose class the game builds is placed, selected,
// where its ground falls inside the scene's walking band (the band's lines show while the tool runs).
class BrEditorStateAddEnemy : public BrEditorStateAddCatalogued
{
public:
    BrEditorStateAddEnemy(BrEditor* editor, NoxVector2D const& position);

    void Enter() override;
    void Exit() override;

protected:
    NoxUnicode CheckListedName(NoxUnicode const& name) const override;
    NoxUnicode CheckPlace(NoxUnicode const& name, NoxVector3D const& point) const override;
    void AddChildren(NoxXMLElement& element) const override;
};
