#pragma once

#include "BrCharacter.h"

// The base of the enemies.
// Minimal stand-in until the enemies are built: whether its AI runs, and nothing of the AI itself.
class BrEnemy : public BrCharacter
{
public:
    BrEnemy();
    ~BrEnemy() override;

    void SetIsAIActive(bool active) { m_IsAIActive = active; }
    bool GetIsAIActive() const { return m_IsAIActive; }

private:
    bool m_IsAIActive;
};
