#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

// The slide: the ZEV closes in to the Hit2 reach, then slides at 350 units a second along the direction
// fixed at the start, a little past that reach, and decides again.
class BrAIStateZEVAttack2 : public BrAIState
{
public:
    static constexpr float SLIDE_SPEED = 350.0f;          // world units per second
    static constexpr float SLIDE_APPROACH_MARGIN = 10.0f; // world units inside the Hit2 reach

    explicit BrAIStateZEVAttack2(BrEnemy* owner);
    BrAIStateZEVAttack2(BrAIStateZEVAttack2 const&) = delete;
    BrAIStateZEVAttack2& operator=(BrAIStateZEVAttack2 const&) = delete;
    ~BrAIStateZEVAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // Fixes the slide's direction, once per attack.
    void StartSlide();
    bool GetSliding() const { return m_bSliding; }
    float GetSlidDistance() const { return m_fSlidDistance; }
    NoxVector3D GetSlideDirection() const { return m_vSlideDirection; }

private:
    bool m_bAttackStarted;
    bool m_bSliding;
    float m_fSlidDistance; // world units
    NoxGameAssetHandle m_pTarget;
    NoxVector3D m_vSlideDirection;
};
