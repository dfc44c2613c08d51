#pragma once

#include "NoxTState.h"

#include <functional>

class BrEnemy;
class NoxGameAssetState;
class NoxMessage;

// Base of every enemy AI state: the engine's state over an enemy, which also receives the messages the
// enemy handles. Every concrete state defines all four operations.
class BrAIState : public NoxTState<BrEnemy>
{
public:
    explicit BrAIState(BrEnemy* owner) : NoxTState<BrEnemy>(owner, 0) {}
    BrAIState(BrEnemy* owner, int priority) : NoxTState<BrEnemy>(owner, priority) {}
    BrAIState(BrAIState const& other) = default;
    BrAIState& operator=(BrAIState const& other) = default;
    ~BrAIState() override = default;

    void Enter() override = 0;
    void Update(float dt) override = 0;
    void Exit() override = 0;
    virtual void HandleMessage(NoxMessage* message) = 0;

    // True while a character state this AI state waits on was refused and is still to be asked again.
    bool HasCharacterRetry() const { return static_cast<bool>(m_CharacterRetry); }

protected:
    // Asks the enemy's character machine for the state that make builds. A request the machine refuses
    // (another one waits already) is made again by each RetryCharacterState until it is taken, so a state
    // that waits for the end of that character state's animation does not wait for ever.
    bool RequestCharacterState(std::function<NoxGameAssetState*()> make);
    // Call from Update.
    void RetryCharacterState();
    void CancelCharacterRetry() { m_CharacterRetry = nullptr; }

private:
    std::function<NoxGameAssetState*()> m_CharacterRetry;
};
