#pragma once

#include "BrCharacterState.h"
#include "BrHitParams.h"
#include "NoxUnicode.h"

class BrCharacter;
class NoxSpriteAnimationPlayer;

// What the four blows of the punch combo share: one animation, one reach test when the blow's active
// frame is reached, the hit message to every target in reach, and at the animation's end either the next
// blow or back to walking or standing.
class BrCharacterStateComboHit : public BrCharacterState
{
public:
    BrCharacterStateComboHit(BrCharacterStateComboHit const&) = delete;
    BrCharacterStateComboHit& operator=(BrCharacterStateComboHit const&) = delete;
    ~BrCharacterStateComboHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    // The first three blows latch a press of the hit button to chain the next blow.
    void ProcessInputEvent(NoxInputEvent const& event) override;

    bool GetComboActivated() const { return m_ComboActivated; }
    bool GetHasHit() const { return m_HasHit; }
    bool GetHitFrameDone() const { return m_HitFrameDone; }
    // 1 to 4.
    int GetBlowNumber() const { return m_Blow; }
    // The hit kind whose active frame and reach the blow uses.
    eBrHits GetHitKind() const;
    NoxUnicode const& GetAnimName() const { return m_AnimName; }

    // The blow's animation has ended (registered under the animation's name, the state as data).
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

protected:
    BrCharacterStateComboHit(BrCharacter* owner, int priority, int blow);

    // The next blow of the chain; null after the last.
    virtual BrCharacterState* CreateNextBlow() const = 0;

private:
    void ProcessHitFrame();
    void OnAnimationEnded();

    int m_Blow;
    bool m_HasHit;
    bool m_HitFrameDone;
    bool m_ComboActivated;
    NoxUnicode m_AnimName;
};
