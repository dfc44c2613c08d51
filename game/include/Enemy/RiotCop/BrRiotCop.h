#pragma once

#include "BrEnemy.h"

// The shield-carrying riot cop.
// Minimal stand-in until the first enemy roster is built: it counts the chances to block it is given.
class BrRiotCop : public BrEnemy
{
public:
    BrRiotCop();
    ~BrRiotCop() override;

    void TryBlock() { ++m_BlockTries; }
    unsigned int GetBlockTryCount() const { return m_BlockTries; }

private:
    unsigned int m_BlockTries = 0;
};
