#pragma once

#include "BrAIState.h"

class BrFatCat;
class BrPlayer;

// After a leap FatCat circles his target in phases broken by short stops, turning the other way after
// each stop, and watches for a chance: a punch when the target is in reach, a new leap when a FratBoy
// holds a hero, when two other enemies crowd the target or when the target stands still too long.
class BrAIStateFatCatOrbit final : public BrAIState
{
public:
    static constexpr float PUNCH_DELAY = 0.5f;      // seconds before the first punch is tried
    static constexpr int ORBIT_SECONDS = 4;         // circling phases of 0.5, 1.5, 2.5 or 3.5 s
    static constexpr float ORBIT_SHORTEST = 0.5f;   // seconds
    static constexpr int STOP_SECONDS = 2;          // stops of 1 or 2 s
    static constexpr float STOP_SHORTEST = 1.0f;    // seconds
    static constexpr float CROWD_DISTANCE = 250.0f; // world units from the target, strictly within
    static constexpr unsigned int CROWD_COUNT = 2;  // other enemies that make a crowd
    static constexpr float STANDING_LIMIT = 2.0f;   // seconds a target may stand still, strictly more

    explicit BrAIStateFatCatOrbit(BrEnemy* owner);
    ~BrAIStateFatCatOrbit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    float GetOrbitTime() const { return m_OrbitTime; }
    float GetStopTime() const { return m_StopTime; }
    float GetPunchDelay() const { return m_PunchDelay; }
    float GetStandingTime() const { return m_StandingTime; }

private:
    BrFatCat* GetFatCat() const;
    void Circle(float dt);
    bool TryPunch(BrPlayer* target, float dt);
    bool LeapOnHeldHero();
    bool IsCrowded(BrPlayer const* target) const;
    void LeapOn(BrPlayer* hero);

    float m_OrbitTime;    // seconds left circling; below 0 during a stop
    float m_StopTime;     // seconds left in the stop
    float m_PunchDelay;   // seconds before punches are tried
    float m_StandingTime; // seconds the target has stood still without a break
};
