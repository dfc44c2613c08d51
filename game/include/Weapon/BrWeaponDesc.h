#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a weapon: a level object's; the type text is the weapon type, the position its
// place in the level.
struct BrWeaponDesc : public BrGameAssetDesc
{
    BrWeaponDesc();
};
