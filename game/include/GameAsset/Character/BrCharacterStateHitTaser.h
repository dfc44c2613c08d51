#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrCharacter;
class BrWeapon;
class NoxSpriteAnimationPlayer;

// The taser attack: the character stands still, thrusts, and when the attack's active frame is reached
// shocks every character in front of it within reach ("HitTaser"). A hero's taser spends a shot when the
// attack ends.
class BrCharacterStateHitTaser : public BrCharacterState
{
public:
    explicit BrCharacterStateHitTaser(BrCharacter* character);
    BrCharacterStateHitTaser(BrCharacterStateHitTaser const&) = delete;
    BrCharacterStateHitTaser& operator=(BrCharacterStateHitTaser const&) = delete;
    ~BrCharacterStateHitTaser() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    bool GetHasHit() const { return m_HasHit; }
    bool GetHitFrameDone() const { return m_HitFrameDone; }

    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    BrWeapon* GetWeapon() const;
    void ProcessHitFrame();
    void OnAnimationEnded();

    bool m_HasHit;
    bool m_HitFrameDone;
    NoxUnicode m_AnimName;
    NoxGameAssetHandle m_Weapon; // the carried taser; may be gone by the end
};
