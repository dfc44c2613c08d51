#pragma once

#include "BrCharacterState.h"

class NoxSpriteAnimationPlayer;

// The spray: one run of the spray animation, whatever way the Schuld faces. On six of its frames he fires
// into a fixed window of directions (right, across the band, left, left, across, right) and hits every
// hero inside it at any distance; a hero straight to his side is never hit. Then he stands idle.
class BrCharacterStateSchuldAttack2 : public BrCharacterState
{
public:
    // A window of the cosine between the direction to the hero and +x, bounds included.
    struct Window
    {
        unsigned int frame;
        float low;
        float high;
    };
    static constexpr unsigned int WINDOW_COUNT = 6;
    static Window const WINDOWS[WINDOW_COUNT];

    explicit BrCharacterStateSchuldAttack2(BrCharacter* owner);
    BrCharacterStateSchuldAttack2(BrCharacterStateSchuldAttack2 const&) = delete;
    BrCharacterStateSchuldAttack2& operator=(BrCharacterStateSchuldAttack2 const&) = delete;
    ~BrCharacterStateSchuldAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // A new frame has started: it is looked at by the next update.
    void ResetPlayerHits() { m_Fired = false; }
    // The shot of the current frame, once.
    void FireFrame();
    bool GetFired() const { return m_Fired; }

private:
    bool m_Fired; // the current frame has been looked at
};
