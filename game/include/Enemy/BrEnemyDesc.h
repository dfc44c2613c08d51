#pragma once

#include "BrCharacterDesc.h"

// Creation parameters of an enemy: a character's, plus the AI mode whose meaning each enemy class gives.
struct BrEnemyDesc : public BrCharacterDesc
{
    BrEnemyDesc();
    BrEnemyDesc(BrEnemyDesc const& other) = default;
    BrEnemyDesc& operator=(BrEnemyDesc const& other) = default;
    ~BrEnemyDesc();

    int m_iAIMode; // AI mode, from 0 to the class's highest
};
