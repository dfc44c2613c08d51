#pragma once

#include "BrCharacterState.h"

class BrSchuld;
class NoxSpriteAnimationPlayer;

// What the Schuld's bursts share: he raises his gun, fires one shot as each cycle of the looping shot
// animation reaches its second frame (however long the frame step) and lowers the gun after the last, then
// stands idle. A burst of no shot only lowers the gun, so whoever waits for the end of a burst still sees it.
// Each kind of burst says which way he turns first and whom a shot hits.
class BrCharacterStateSchuldBurst : public BrCharacterState
{
public:
    BrCharacterStateSchuldBurst(BrCharacterStateSchuldBurst const&) = delete;
    BrCharacterStateSchuldBurst& operator=(BrCharacterStateSchuldBurst const&) = delete;
    ~BrCharacterStateSchuldBurst() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // End of one shot: the next one, or the gun lowered after the last.
    void PlayNextAnimimation();
    // The shot of this cycle, once its frame is reached.
    void FireIfDue();

    BrSchuld* GetSchuld() const;
    int GetShotCount() const { return m_ShotCount; }
    int GetShotsLeft() const { return m_ShotsLeft; }
    bool GetFired() const { return m_Fired; }

protected:
    BrCharacterStateSchuldBurst(BrCharacter* owner, int shotCount);

    virtual void TurnBeforeBurst() = 0;
    // Sends "Hit1" to every hero the shot reaches.
    virtual void FireShot() = 0;

private:
    int m_ShotCount;
    int m_ShotsLeft;
    bool m_Fired; // the current cycle has fired
};
