#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

class NoxSpriteAnimationPlayer;

// Phases of the spray run.
enum eBrSchuldAttack2State
{
    SCHULD_ATTACK2_TO_CENTRE = 0,
    SCHULD_ATTACK2_SPRAYING = 1,
    SCHULD_ATTACK2_TO_SIDE = 2,
    SCHULD_ATTACK2_RELOADING = 3
};

// The Schuld dashes to the middle of the view, sprays, runs to a side point, then volleys again, at once or
// after a reload. He is invincible from the start of the dash until he leaves this state, by any road.
class BrAIStateSchuldAttack2 : public BrAIState
{
public:
    static constexpr float REACHED = 20.0f; // world units
    static constexpr float DASH_SPEED_LEVEL = 5.0f;
    // Longer than any fight: it lasts until the state is left.
    static constexpr float DASH_INVINCIBILITY = 10000.0f; // seconds

    // The middle of the view, before the scene's band is applied.
    static NoxVector3D Centre() { return NoxVector3D(0.0f, -15.0f, 0.0f); }

    BrAIStateSchuldAttack2(BrEnemy* owner, NoxVector3D afterTarget);
    BrAIStateSchuldAttack2(BrAIStateSchuldAttack2 const& other);
    BrAIStateSchuldAttack2& operator=(BrAIStateSchuldAttack2 const& other) = default;
    ~BrAIStateSchuldAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    void SetSchuldAttack2State(eBrSchuldAttack2State phase) { m_Phase = phase; }
    eBrSchuldAttack2State GetSchuldAttack2State() const { return m_Phase; }
    NoxVector3D GetAfterTarget() const { return m_AfterTarget; }

    static void EndShootAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndReloadAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    // The point, moved into the scene's walkable band.
    NoxVector3D Reachable(NoxVector3D const& point) const;

    NoxVector3D m_AfterTarget; // where to run after the spray
    eBrSchuldAttack2State m_Phase;
};
