#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrWayPoint;

// The Schuld runs to the nearest way point at or to the right of him and shoots from there. A living hero
// close behind him as he nears it sends him on to the next one. Without a way point to run to he shoots
// from where he stands.
class BrAIStateSchuldRun : public BrAIState
{
public:
    static constexpr float NEAR_WAY_POINT = 200.0f; // world units: nearing the way point
    static constexpr float PRESS_DISTANCE = 400.0f; // world units: a hero this near presses him on
    static constexpr float ARRIVED = 50.0f;         // world units
    static constexpr float STAND_BESIDE = 50.0f;    // world units to the right of the way point

    explicit BrAIStateSchuldRun(BrEnemy* owner);
    BrAIStateSchuldRun(BrAIStateSchuldRun const& other) = default;
    BrAIStateSchuldRun& operator=(BrAIStateSchuldRun const& other) = default;
    ~BrAIStateSchuldRun() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrWayPoint* GetTarget() const;

private:
    NoxGameAssetHandle m_Target; // the way point run to; unset or gone: none
};
