#pragma once

#include "BrCharacterState.h"
#include "NoxVector3D.h"

// The jump from a start position at a launch speed and angle (radians).
// Minimal stand-in until the shared character states are built: it keeps its launch values only.
class BrCharacterStateJump : public BrCharacterState
{
public:
    BrCharacterStateJump(BrCharacter* character, NoxVector3D const& start, float speed, float angle)
        : BrCharacterState(character), m_StartPosition(start), m_Speed(speed), m_Angle(angle)
    {
    }

    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    NoxVector3D GetStartPosition() const { return m_StartPosition; }
    float GetSpeed() const { return m_Speed; }
    float GetAngle() const { return m_Angle; }

private:
    NoxVector3D m_StartPosition;
    float m_Speed; // world units per second
    float m_Angle; // radians
};
