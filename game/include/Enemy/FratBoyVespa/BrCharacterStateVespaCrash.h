#pragma once

#include "BrCharacterState.h"

#include <memory>

class BrFratBoyVespa;
class NoxSteeringBehaviorStop;

// The scooter crashes: flashes, the fall animation and the explosion's bang, the rider thrown off as a
// FratBoy with a few hit points left, and the scooter braking; once it stands it blows up and is gone.
class BrCharacterStateVespaCrash final : public BrCharacterState
{
public:
    static constexpr float BRAKING = 0.45f;       // the stop behaviour's deceleration
    static constexpr int RIDER_HIT_POINTS = 5;    // the released FratBoy's, whatever his entry says
    static constexpr int RIDER_FALL_PRIORITY = 1; // above the idle state his creation asks for

    explicit BrCharacterStateVespaCrash(BrCharacter* owner);
    BrCharacterStateVespaCrash(BrCharacter* owner, int priority);
    BrCharacterStateVespaCrash(BrCharacterStateVespaCrash const&) = delete;
    BrCharacterStateVespaCrash& operator=(BrCharacterStateVespaCrash const&) = delete;
    ~BrCharacterStateVespaCrash() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    NoxSteeringBehaviorStop* GetStopBehavior() const { return m_pStop.get(); }

private:
    BrFratBoyVespa* GetVespa() const;
    // The rider, as a new FratBoy in the world where the scooter is, falling.
    void ReleaseRider();
    // Blocking props push the skidding scooter back.
    void KeepOutOfProps();

    std::unique_ptr<NoxSteeringBehaviorStop> m_pStop;
    bool m_Stopped; // the scooter stood and blew up
};
