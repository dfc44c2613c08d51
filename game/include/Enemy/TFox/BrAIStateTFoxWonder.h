#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

class NoxSpriteAnimationPlayer;

// The TFox strolls for 1 to 3 s towards random points, turning at most once a stride and never sooner
// than a second after the last turn, and strikes a hero who comes within reach. He stops at the pause of
// the first stride after his time is up.
class BrAIStateTFoxWonder : public BrAIState
{
public:
    explicit BrAIStateTFoxWonder(BrEnemy* owner);
    BrAIStateTFoxWonder(BrAIStateTFoxWonder const& other);
    BrAIStateTFoxWonder& operator=(BrAIStateTFoxWonder const& other);
    ~BrAIStateTFoxWonder() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // A new point more than 100 away, unless he turned a second ago or less.
    void ChangeDirection();
    // Back to deciding once the wander time is over.
    void CheckStop();

    NoxVector3D GetTarget() const { return m_vTarget; }
    float GetWanderTime() const { return m_fWanderTime; }

    static constexpr unsigned int TURN_FRAME = 3; // of his walk
    static constexpr unsigned int STOP_FRAME = 8;
    static constexpr float TURN_INTERVAL = 1.0f;   // seconds
    static constexpr float TARGET_DISTANCE = 100.0f; // world units
    static constexpr int WANDER_TIME_CHOICES = 3;   // whole seconds from 1

private:
    static void StartWalkFrameCallBack(NoxSpriteAnimationPlayer* player, void* data);

    NoxVector3D m_vTarget;
    float m_fWanderTime;  // seconds left
    float m_fSinceTurn;   // seconds since the last turn
};
