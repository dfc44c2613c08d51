#pragma once

#include "BrCharacterDesc.h"

// Creation parameters of a hero: the character's, then the player's index.
// Minimal stand-in until the heroes are built.
struct BrPlayerDesc : public BrCharacterDesc
{
    BrPlayerDesc();
    BrPlayerDesc(BrPlayerDesc const& other) = default;
    BrPlayerDesc& operator=(BrPlayerDesc const& other) = default;
    ~BrPlayerDesc();

    unsigned int m_PlayerIndex; // 0 for player 1, 1 for player 2
};
