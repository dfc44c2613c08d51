#pragma once

#include "BrEditorStateAddCatalogued.h"

// "Add Power Up": the types of PowerUps.xml; the item lying on the ground is placed, selected.
class BrEditorStateAddPowerUp : public BrEditorStateAddCatalogued
{
public:
    BrEditorStateAddPowerUp(BrEditor* editor, NoxVector2D const& position);
};
