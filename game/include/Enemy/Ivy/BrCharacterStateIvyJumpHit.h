#pragma once

#include "BrCharacterStateLeap.h"

#include <vector>

class NoxSpriteAnimationPlayer;

// Ivy's jumping kick: a wind-up, then a low arc in the way she faces; the flight's striking frame hits
// every hero in her first hit's reach on the side she faces, once, and she lands on her take-off line,
// walking on or standing.
class BrCharacterStateIvyJumpHit final : public BrCharacterStateLeap
{
public:
    static constexpr float LAUNCH_SPEED = 750.0f;    // world units per second
    static constexpr float ANGLE_RIGHT = 1.1344640f; // radians (65 degrees)
    static constexpr float ANGLE_LEFT = 2.0071287f;  // radians (115 degrees)
    static constexpr float LANDING_HEIGHT = 20.0f;   // world units above the line: the landing shows

    explicit BrCharacterStateIvyJumpHit(BrCharacter* owner);
    ~BrCharacterStateIvyJumpHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // The take-off, as the end of the wind-up makes it.
    void StartJump();
    // Back on the take-off line, then walking or standing.
    void EndJump();

    bool GetStrikePending() const { return m_StrikePending; }

private:
    static void EndDemarreAnim(NoxSpriteAnimationPlayer* player, void* state);
    static void EndApresAnim(NoxSpriteAnimationPlayer* player, void* state);
    static void FrameFlightAnim(NoxSpriteAnimationPlayer* player, void* state);
    bool ShowsStrikeFrame() const;
    void Strike();
    void PlayLeapAnimation(char const* name);

    bool m_TakeOffDue;    // the flight animations are still to start
    bool m_StrikePending; // the one strike test is still to come
    bool m_StrikeShown;   // the striking frame has been shown since the take-off
    std::vector<int> m_Struck;
};
