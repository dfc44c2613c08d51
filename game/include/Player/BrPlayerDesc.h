#pragma once

#include "BrCharacterDesc.h"

// Creation parameters of a hero: the character's (type "Razad", "Zerido" or "Dozi"), then the player's
// index.
struct BrPlayerDesc : public BrCharacterDesc
{
    BrPlayerDesc();
    BrPlayerDesc(BrPlayerDesc const& other) = default;
    BrPlayerDesc& operator=(BrPlayerDesc const& other) = default;
    ~BrPlayerDesc();

    unsigned int m_PlayerIndex; // 0 for player 1, 1 for player 2: control map, HUD panel, scrolling leader
};
