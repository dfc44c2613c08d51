#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"

class NoxSpriteAnimationPlayer;

// The back hit: the character strikes the side it faced when the state began with the animation of its
// type followed by "_CoupArriere", sends "HitBack" once to every character and breakable obstacle in
// reach, plays a whiff when it reaches none, and turns to face that side when it leaves. A hero's back hit
// also lets nearby shielding and dodging enemies react at once.
class BrCharacterStateBackHit : public BrCharacterState
{
public:
    explicit BrCharacterStateBackHit(BrCharacter* character);
    BrCharacterStateBackHit(BrCharacterStateBackHit const& other);
    BrCharacterStateBackHit& operator=(BrCharacterStateBackHit const& other);
    ~BrCharacterStateBackHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    bool GetHasHit() const { return m_HasHit; }
    bool GetHitTested() const { return m_HitTested; }

private:
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void FrameStartedCallBack(NoxSpriteAnimationPlayer* player, void* data);
    // The single hit attempt, once the animation shows the back hit's frame.
    void TryHit();

    bool m_HasHit;
    bool m_HitTested;
    NoxUnicode m_AnimationName;
};
