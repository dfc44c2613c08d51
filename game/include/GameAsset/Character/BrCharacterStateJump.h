#pragma once

#include "BrCharacterState.h"
#include "NoxVector3D.h"

class BrCharacter;

// A jump: the character rises and falls along a parabola in height above the ground line it left, its
// ground polygon staying on that line; blocking objects on the ground push it back along x. The hit button
// turns it into the jumping hit, which flies on from a copy of this state.
class BrCharacterStateJump : public BrCharacterState
{
public:
    // start: the position the jump leaves from; speed in world units per second; angle in radians from +x.
    BrCharacterStateJump(BrCharacter* character, NoxVector3D const& start, float speed, float angle);
    // Copies every field, the time in the state included.
    BrCharacterStateJump(BrCharacterStateJump const& other) = default;
    BrCharacterStateJump& operator=(BrCharacterStateJump const& other) = default;
    ~BrCharacterStateJump() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // The start line.
    bool GetGroundLine(float& y) const override;

    NoxVector3D GetStartPosition() const { return m_StartPosition; }
    float GetSpeed() const { return m_Speed; }
    float GetAngle() const { return m_Angle; }

    // Height above the start line t seconds after the launch.
    static float HeightAt(float speed, float angle, float t);
    // Sets the height as the ground offset and raises the character by it above the start line.
    static void Fly(BrCharacter* character, NoxVector3D const& start, float height);
    // Back on the start line; idle when the character has no heading, walking otherwise.
    static bool LandIfBelow(BrCharacter* character, NoxVector3D const& start);
    // Blocking objects standing on the ground (pits excepted), characters included, push the character
    // back along x.
    static void PushOut(BrCharacter* character);

private:
    NoxVector3D m_StartPosition;
    float m_Speed; // world units per second
    float m_Angle; // radians from +x
};
