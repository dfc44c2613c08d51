#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;
class NoxSpriteAnimationPlayer;

// The Agent stands facing his target and, when the timer runs out, throws the first punch; each end of the
// punch's animation is handed to PunchEnded. The hit and the strong hit are its two kinds.
class BrAIStateAgentPunch : public BrAIState
{
public:
    BrAIStateAgentPunch(BrAIStateAgentPunch const&) = delete;
    BrAIStateAgentPunch& operator=(BrAIStateAgentPunch const&) = delete;
    ~BrAIStateAgentPunch() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrPlayer* GetTarget() const;
    float GetHitTimer() const { return m_HitTimer; }
    void SetHitTimer(float seconds) { m_HitTimer = seconds; }

    static void AnimHitEnd(NoxSpriteAnimationPlayer* player, void* state);

protected:
    BrAIStateAgentPunch(BrEnemy* owner, BrPlayer* target);

    // The seconds to the first punch, drawn on entry.
    virtual float FirstHitTimer() = 0;
    virtual void PunchEnded() = 0;
    // Back to the plain attack on the target.
    void Attack();

private:
    NoxGameAssetHandle m_Target;
    float m_HitTimer; // seconds to the next punch; none asked while 0 or less
    bool m_Registered;
};
