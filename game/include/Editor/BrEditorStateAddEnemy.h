#pragma once

#include "BrEditorStateAddCatalogued.h"

// "Add Enemy": the names of Characters.xml; an enemy whose class the game builds is placed, selected.
class BrEditorStateAddEnemy : public BrEditorStateAddCatalogued
{
public:
    BrEditorStateAddEnemy(BrEditor* editor, NoxVector2D const& position);

protected:
    NoxUnicode CheckListedName(NoxUnicode const& name) const override;
    void AddChildren(NoxXMLElement& element) const override;
};
