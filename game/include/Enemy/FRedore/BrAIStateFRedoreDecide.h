#pragma once

#include "BrAIStateDecide.h"
#include "NoxVector3D.h"

class BrFRedore;
class BrPlayer;

// FRedore keeps his distance from the hunted hero (backs off when nearer than 400, closes in otherwise)
// for a drawn move budget, thinks for a drawn time and then punches or slides; once a drawn delay is over,
// a hero who keeps as far away as his third reach gets a grenade. Without a hunted hero he walks to the
// view's centre and his timers stand still.
class BrAIStateFRedoreDecide final : public BrAIStateDecide
{
public:
    static constexpr float KEEP_AWAY = 400.0f;    // world units: nearer than this he backs off
    static constexpr float ARRIVE_AHEAD = 200.0f; // world units ahead along the move he heads for
    static constexpr float VIEW_CENTRE_X = 0.0f;  // world units: the x of the view's centre

    explicit BrAIStateFRedoreDecide(BrEnemy* owner);
    ~BrAIStateFRedoreDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // The slide one time in three, the punch otherwise.
    void EndThinkingTime() override;

    float GetMoveBudget() const { return m_MoveBudget; }
    float GetGrenadeDelay() const { return m_GrenadeDelay; }
    NoxVector3D GetMoveOffset() const { return m_MoveOffset; }

private:
    BrFRedore* GetFRedore() const;
    // The move away from or towards the hero, a unit vector.
    void MoveAlongside(BrPlayer* hunted);
    // The first hero, in player order, at least as far as the third reach.
    BrPlayer* FindGrenadeTarget() const;

    float m_GrenadeDelay; // seconds
    float m_MoveBudget;   // world units still to travel
    NoxVector3D m_MoveOffset;
    bool m_HadHunted; // the move was set from a hunted hero
};
