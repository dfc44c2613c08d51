#pragma once

#include "BrCharacter.h"

#include <memory>

class NoxGameAsset;
template <class T> class NoxTStateMachine;

// The base of the enemies.
// Minimal stand-in until the enemies are built: whether its AI runs, and an AI state machine that runs
// nothing by itself.
class BrEnemy : public BrCharacter
{
public:
    BrEnemy();
    ~BrEnemy() override;

    void SetIsAIActive(bool active) { m_IsAIActive = active; }
    bool GetIsAIActive() const { return m_IsAIActive; }
    NoxTStateMachine<NoxGameAsset>* GetAIStateMachine() const { return m_AIStateMachine.get(); }

private:
    bool m_IsAIActive;
    std::unique_ptr<NoxTStateMachine<NoxGameAsset>> m_AIStateMachine;
};
