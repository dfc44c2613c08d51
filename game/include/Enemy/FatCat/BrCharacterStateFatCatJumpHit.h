#pragma once

#include "BrCharacterStateLeap.h"

#include <vector>

class NoxSpriteAnimationPlayer;

// FatCat's leap onto a hero: a wind-up, then a high arc from where he crouched in the way he faces,
// invincible in the air; from the top of the arc on, every hero he comes down on takes his second hit, once. He lands on his take-off
// line once the arc comes down to it, then stands when the landing animation ends.
class BrCharacterStateFatCatJumpHit final : public BrCharacterStateLeap
{
public:
    static constexpr float JUMP_SPEED = 950.0f;            // world units per second
    static constexpr float ANGLE_RIGHT = 1.3613568f;       // radians (78 degrees)
    static constexpr float ANGLE_LEFT = 1.7802358f;        // radians (102 degrees)
    static constexpr float FLIGHT_INVINCIBILITY = 1000.0f; // seconds: the whole flight
    static constexpr float LANDING_INVINCIBILITY = 0.1f;   // seconds, after touching down

    explicit BrCharacterStateFatCatJumpHit(BrCharacter* owner);
    ~BrCharacterStateFatCatJumpHit() override;

    void Enter() override;
    void Update(float dt) override;
    // A flight cut short ends the flight's invincibility; a blow brings him down from where it caught him at
    // a fall's pace, any other state puts him back on his take-off line as it starts.
    void Exit() override;

    // The take-off, as the end of the wind-up makes it.
    void StartJump();
    // Down on the take-off line at once, then walking or standing.
    void EndJump();

    float GetFlightTime() const { return m_FlightTime; }
    bool GetApexPassed() const { return m_ApexPassed; }
    // Identifiers of the heroes this leap has hit.
    std::vector<int> const& GetHitList() const { return m_HitList; }

private:
    static void EndDemarreAnim(NoxSpriteAnimationPlayer* player, void* state);
    static void EndFinAnim(NoxSpriteAnimationPlayer* player, void* state);
    void PlayLeapAnimation(char const* name);
    void HitHeroesBelow();

    float m_FlightTime;    // seconds from the take-off until the arc is back on the take-off line
    bool m_TakeOffPending; // the take-off animation is still to start
    bool m_ApexPassed;     // half the flight time has passed: heroes below are hit
    std::vector<int> m_HitList;
};
