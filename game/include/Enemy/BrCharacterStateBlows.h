#pragma once

#include "BrCharacterState.h"
#include "BrHitParams.h"

#include <vector>

class BrPlayer;

// An enemy's strike as a table of blows, each a hit message on a frame of one animation (the ZEV's combo and
// power hit): the animation faces the way the enemy faces, the strike direction is kept as its last hit
// direction, and the players in reach on the side it strikes towards are hit when their frame has been
// reached (a long frame that steps over it still strikes, once).
class BrCharacterStateBlows : public BrCharacterState
{
public:
    BrCharacterStateBlows(BrCharacterStateBlows const&) = delete;
    BrCharacterStateBlows& operator=(BrCharacterStateBlows const&) = delete;
    ~BrCharacterStateBlows() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }

    // Frames of the animation already struck.
    unsigned int GetStruckFrameCount() const { return m_Next; }

    // A hit message sent on a frame of the animation.
    struct Blow
    {
        unsigned int frame;
        char const* message;
    };

protected:
    BrCharacterStateBlows(BrCharacter* owner, int priority, char const* animation, eBrHits hit,
                          std::vector<Blow> blows);

private:
    char const* m_Animation;
    eBrHits m_Hit;
    std::vector<Blow> m_Blows; // by frame
    unsigned int m_Next;       // the first blow not struck yet
};
