#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"

#include <vector>

// The slide: the start animation (its cry on frame 4), then the slide itself, which knocks down every
// player it passes on either side once, within 200 units. The AI state moves him.
class BrCharacterStateZEVAttack2 : public BrCharacterState
{
public:
    static constexpr unsigned int CRY_FRAME = 4; // of the start animation
    static constexpr float SLIDE_REACH = 200.0f; // world units, on either side

    explicit BrCharacterStateZEVAttack2(BrCharacter* owner);
    BrCharacterStateZEVAttack2(BrCharacter* owner, int priority);
    BrCharacterStateZEVAttack2(BrCharacterStateZEVAttack2 const&) = delete;
    BrCharacterStateZEVAttack2& operator=(BrCharacterStateZEVAttack2 const&) = delete;
    ~BrCharacterStateZEVAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }

    unsigned int GetHitCount() const { return static_cast<unsigned int>(m_HitPlayers.size()); }

private:
    std::vector<int> m_HitPlayers; // identifiers of the heroes struck
    bool m_CrySounded;
};
