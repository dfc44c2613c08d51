#pragma once

#include "BrCharacterState.h"

class NoxSpriteAnimationPlayer;

// The TFox sways out of the way for at least a second: he leaves at the first end of a swaying cycle
// after the dodge time has run out, and each further threat renews that time.
class BrCharacterStateTFoxDodge : public BrCharacterState
{
public:
    explicit BrCharacterStateTFoxDodge(BrCharacter* character);
    BrCharacterStateTFoxDodge(BrCharacter* character, int priority);
    ~BrCharacterStateTFoxDodge() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // Another full dodge time; the animations go on as they are.
    void ResetDodgeTime() { m_fDodgeTime = DODGE_TIME; }
    // Asks to leave, as the end of a swaying cycle does.
    void TryExit() { m_bExitRequest = true; }
    float GetDodgeTime() const { return m_fDodgeTime; }

    static constexpr float DODGE_TIME = 1.0f; // seconds

private:
    static void EndDodgeCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void EndExitDodgeCallBack(NoxSpriteAnimationPlayer* player, void* data);

    float m_fDodgeTime; // seconds left
    bool m_bExitRequest;
};
