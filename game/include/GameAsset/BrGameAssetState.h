#pragma once

#include "NoxGameAssetState.h"

class BrGameAsset;
class NoxInputEvent;
class NoxMessage;

// The base of the game's object states: the engine's state plus the seconds spent in it, which Enter
// resets and Update counts, so every state can time its moves without a clock of its own.
class BrGameAssetState : public NoxGameAssetState
{
public:
    explicit BrGameAssetState(BrGameAsset* owner);
    BrGameAssetState(BrGameAsset* owner, int priority);
    BrGameAssetState(BrGameAssetState const& other) = default;
    BrGameAssetState& operator=(BrGameAssetState const& other) = default;
    ~BrGameAssetState() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override = 0;
    void HandleMessage(NoxMessage* message) override = 0;
    virtual void ProcessInputEvent(NoxInputEvent const& event) = 0;

    float GetTimeInState() const { return m_TimeInState; }

protected:
    float m_TimeInState; // seconds since the last Enter
};
