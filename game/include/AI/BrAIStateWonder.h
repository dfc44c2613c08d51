#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

#include <memory>

class NoxSteeringBehaviorArrive;

// A short pause before a decision: the enemy waits, turned toward the first player, for a random time of
// 0.0 to 2.9 s, then hands over to its class's decision state.
class BrAIStateWonder : public BrAIState
{
public:
    explicit BrAIStateWonder(BrEnemy* owner);
    BrAIStateWonder(BrAIStateWonder const&) = delete;
    BrAIStateWonder& operator=(BrAIStateWonder const&) = delete;
    ~BrAIStateWonder() override;

    // Clears the enemy's front and back targets and draws the wait.
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    float GetWaitTime() const { return m_fWaitTime; }

private:
    NoxVector3D m_vDestination; // the pause also ends within 50 of it
    float m_fWaitTime;          // seconds left
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArriveBehavior;
};
