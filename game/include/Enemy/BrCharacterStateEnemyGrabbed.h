#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"

class BrEnemy;

// An enemy held by a player: it sticks to its grabber's side, takes the grab combo's punches and tells its
// grabber "Escaped" when any other attack reaches it. The next character state requested replaces it.
// Held, he keeps with his grabber as the view scrolls, not with the street.
class BrCharacterStateEnemyGrabbed : public BrCharacterState
{
public:
    explicit BrCharacterStateEnemyGrabbed(BrCharacter* owner);
    BrCharacterStateEnemyGrabbed(BrCharacter* owner, int priority);
    BrCharacterStateEnemyGrabbed(BrCharacterStateEnemyGrabbed const&) = delete;
    BrCharacterStateEnemyGrabbed& operator=(BrCharacterStateEnemyGrabbed const&) = delete;
    ~BrCharacterStateEnemyGrabbed() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // World units between a held enemy and a grabber of that type text.
    static float GetHoldingDistance(NoxUnicode const& grabberType);

private:
    BrEnemy* GetEnemy() const;
    // The grabber stands to the right of the owner.
    bool IsGrabberRight() const;
    // The grab combo's damage of one hit kind: the KO notice when it leaves no hit point.
    bool TakeHoldHit(BrCharacter* attacker, int hit);

    bool m_WasScrolling = false; // carried by the world's scroll before the hold
};
