#pragma once

#include "BrGameAssetDesc.h"

class BrPlayer;

// Creation parameters of a BrHudPlayer.
struct BrHudPlayerDesc : public BrGameAssetDesc
{
    BrHudPlayerDesc();

    BrPlayer* m_pPlayer; // bound at creation; null for none
};
