#pragma once

#include "BrGameAssetDesc.h"

class NoxGameAsset;

// Creation parameters of FRedore's grenade: those of every level object and the one who threw it.
struct BrFRedoreGrenadeDesc : public BrGameAssetDesc
{
    BrFRedoreGrenadeDesc();

    NoxGameAsset* m_pThrower; // named as the sender of its hits; not owned, the grenade keeps a handle
};
