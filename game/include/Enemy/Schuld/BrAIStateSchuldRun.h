#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrSchuld;
class BrWayPoint;

// The Schuld runs to the nearest way point at or to the right of him, stops beside it and shoots from there.
// A living hero close behind him as he nears it sends him on to the next one. Without a way point to run to
// he shoots from where he stands. He comes into the view and leaves it on foot: only once he and his stand
// point are both wholly out of view is he put there at once.
class BrAIStateSchuldRun : public BrAIState
{
public:
    static constexpr float NEAR_WAY_POINT = 200.0f; // world units: nearing the way point
    static constexpr float PRESS_DISTANCE = 400.0f; // world units: a hero this near presses him on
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
    // Where he stops: STAND_BESIDE to the right of the way point.
    static NoxVector3D StandPoint(BrWayPoint const& point);

private:
    // The place is beyond the view's edge by more than half his width: he would not be seen there.
    static bool IsPastTheView(BrSchuld const& schuld, NoxVector3D const& place);

    NoxGameAssetHandle m_Target;   // the way point run to; unset or gone: none
    NoxVector3D m_Place;           // where he stood at the end of the last update
    bool m_WasPastTheView = false; // and whether he was out of view there
};
