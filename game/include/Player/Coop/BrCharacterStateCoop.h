#pragma once

#include "BrCharacterState.h"
#include "BrHeroMove.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrPlayer;
class NoxSpriteAnimationPlayer;

// What the co-operative attacks share. Each hero of the pair runs his own instance: his controls are off,
// he pays 5 stamina and is invincible while it runs, the state follows the frames and the end of his half
// of the joint animation, and it always ends: a hero whose partner never comes is sent back to idle after
// TIME_LIMIT seconds, so that no hero is left invincible with his controls off.
class BrCharacterStateCoop : public BrCharacterState
{
public:
    BrCharacterStateCoop(BrCharacter* hero, int priority);
    BrCharacterStateCoop(BrCharacterStateCoop const& other);
    BrCharacterStateCoop& operator=(BrCharacterStateCoop const& other);

    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // Frame starts and the end of the hero's half.
    virtual void DyanamicFrameCoopAnim() {}
    virtual void DyanamicEndCoopAnim() {}

    BrPlayer* GetHero() const;
    BrPlayer* GetPartner() const;
    // True while the partner runs the same attack; only then does he play his half of it.
    bool IsPartnerInCoop() const;
    NoxVector3D const& GetTargetPoint() const { return m_TargetPoint; }
    NoxVector3D const& GetStartPosition() const { return m_StartPosition; }
    NoxUnicode const& GetCoopAnimation() const { return m_CoopAnimation; }

    static constexpr float INVINCIBLE_TIME = 5000.0f; // seconds, ended by Exit
    static constexpr float TIME_LIMIT = 10.0f;        // seconds
    // Counts one co-operative attack for the current profile.
    void CountAchievement() const;

protected:
    // First steps of Enter: base entry, controls off, start position.
    void BeginCoop();
    // Last steps of Enter: callbacks of the hero's half registered under that name, stamina, invincibility.
    void FinishEnter(NoxUnicode const& animation);

    NoxVector3D m_TargetPoint;
    NoxVector3D m_StartPosition;

private:
    static void FrameCoopAnim(NoxSpriteAnimationPlayer* player, void* data);
    static void EndCoopAnim(NoxSpriteAnimationPlayer* player, void* data);

    NoxUnicode m_CoopAnimation; // the name the callbacks are registered under; empty when none are
};
