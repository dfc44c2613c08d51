#pragma once

#include "BrEditorStateAddCatalogued.h"

// "Add Weapon": the types of Weapons.xml; the weapon lying on the ground is placed, selected.
class BrEditorStateAddWeapon : public BrEditorStateAddCatalogued
{
public:
    BrEditorStateAddWeapon(BrEditor* editor, NoxVector2D const& position);
};
