#pragma once

#include "BrAIState.h"

class BrDavaze;
class BrPlayer;
class NoxSpriteAnimationPlayer;

// Davaze summons his fist, then hunts the hero he targets and punches the first hero he can (on the
// ground, on his line, within his punch's reach, not invincible), or the air when he has no target. He is
// invincible throughout; the end of the punch sends him back to thinking.
class BrAIStateDavazeCoinPunch final : public BrAIState
{
public:
    static constexpr float INVINCIBILITY = 1000.0f; // seconds: the whole attack
    static constexpr float REACH_MARGIN = 10.0f;    // world units the hunt stops short of the reach

    explicit BrAIStateDavazeCoinPunch(BrEnemy* owner);
    ~BrAIStateDavazeCoinPunch() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The summoned fist sets off after the targeted hero.
    void StartHunt();
    BrPlayer* GetHuntedPlayer() const { return m_Hunted; }

    static void EndInvocAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndPunchAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    BrDavaze* GetDavaze() const;
    // The first hero the punch can reach now, in player order; null when none.
    BrPlayer* FindPunchable() const;

    BrPlayer* m_Hunted; // read anew every update, never kept across frames
};
