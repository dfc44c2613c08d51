#pragma once

#include "BrCharacterStateCoop.h"

// The co-operative attack of Razad and Zerido: both leap to a meeting point in the air near the screen edge
// on the first player's side, strike the joint pose, then Zerido hurls Razad across the screen: every live
// character and breakable prop she passes within 200 units is struck on every tick, and she is put down
// near the opposite edge while Zerido drops back to the ground.
class BrCharacterStateRazadZeridoCoop : public BrCharacterStateCoop
{
public:
    explicit BrCharacterStateRazadZeridoCoop(BrCharacter* hero);
    BrCharacterStateRazadZeridoCoop(BrCharacter* hero, int priority);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void DyanamicFrameCoopAnim() override;
    void DyanamicEndCoopAnim() override;

    float GetLaunchAngle() const { return m_launchAngle; }
    float GetThrowTime() const { return m_throwTime; }
    BrGameAsset* GetBlackSquare() const;

    // Launch angle (radians) of the flatter arc from the start to the target at that speed; straight up
    // when the target is right above; 0 (or pi to the left) when out of reach.
    static float ComputeLaunchAngle(NoxVector3D const& start, NoxVector3D const& target, float speed);

    static constexpr float MEETING_X = 560.0f;        // world units from the centre
    static constexpr float MEETING_Y = 90.0f;         // world units
    static constexpr float LAUNCH_SPEED = 1600.0f;    // world units per second
    static constexpr float FLIGHT_SPEED = 1900.0f;    // world units per second
    static constexpr float MEET_DISTANCE = 50.0f;     // world units
    static constexpr float GROUND_BASE = 230.0f;      // height of the meeting point above the ground line
    static constexpr float THROW_SIDE = 150.0f;       // world units
    static constexpr float REACH = 200.0f;            // world units
    static constexpr float PUT_DOWN_X = 620.0f;       // world units from the centre
    static constexpr float PUT_DOWN_Y = -230.0f;      // world units
    static constexpr float FALL_OUT = -800.0f;        // ground offset at which Razad is put down
    static constexpr unsigned int SOUND_FRAME = 1;
    static constexpr unsigned int THROW_FRAME = 5;

private:
    void UpdateThrow();
    void StrikePassing();

    float m_launchAngle = 0.0f; // radians
    float m_launchSpeed = LAUNCH_SPEED;
    float m_throwTime = 0.0f; // time in state at the throw; 0 while approaching
    NoxGameAssetHandle m_blackSquare;
    BrHitTicker m_ticker;
    unsigned int m_ticks = 0;
};
