#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"

#include "BrPlayer.h"

class NoxSpriteAnimationPlayer;

// A hero holding an enemy: he stands on the end of his grab animation; each hit press drives a pass of
// the combo animation ending in a blow ("GrabComboHit" twice at most, then "GrabComboFinish"); the jump
// press frees the enemy and jumps. A hit on the hero frees the enemy; the enemy's "KO" or "Escaped" ends
// the grab. A grab whose enemy is gone or was freed returns the hero to idle. However the hold ends, short
// of the finishing blow (which drops the enemy itself), the enemy is let go.
class BrCharacterStatePlayerGrab : public BrCharacterState, public BrPlayer::HoldMark
{
public:
    explicit BrCharacterStatePlayerGrab(BrCharacter* hero);
    BrCharacterStatePlayerGrab(BrCharacterStatePlayerGrab const& other);
    BrCharacterStatePlayerGrab& operator=(BrCharacterStatePlayerGrab const& other);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    unsigned int GetComboHitCount() const { return m_comboHitCount; }
    void SetComboHitCount(unsigned int count) { m_comboHitCount = count; }
    bool GetActivateCombo() const { return m_activateCombo; }
    void SetActivateCombo(bool activate) { m_activateCombo = activate; }

    static void EndGrabAnim(NoxSpriteAnimationPlayer* player, void* data);
    static void EndComboAnim(NoxSpriteAnimationPlayer* player, void* data);

private:
    BrPlayer* GetHero() const;
    void OnComboPassEnd();
    // Lets go of the enemy and asks for idle.
    void Release();

    unsigned int m_comboHitCount = 0;
    bool m_activateCombo = false;
    bool m_released = false; // "Free" sent: the hold is over
    bool m_finished = false; // the finishing blow sent: it drops the enemy
    NoxUnicode m_grabAnimName;
    NoxUnicode m_comboAnimName;
};
