#pragma once

#include "BrAIState.h"

// The shield held up: 0.5 s, renewed to 1.0 s by every hit the shield takes; the sixth blocked hit breaks
// out with a short charge towards the screen centre.
class BrAIStateRiotCopBlock : public BrAIState
{
public:
    static constexpr float BLOCK_TIME = 0.5f;           // seconds without a hit
    static constexpr float BLOCK_TIME_AFTER_HIT = 1.0f; // seconds after each blocked hit
    static constexpr int BREAK_OUT_HITS = 6;            // blocked hits before he charges out
    static constexpr float BREAK_OUT_DISTANCE = 100.0f; // world units
    static constexpr int SHIELD_PRIORITY = 5;           // of the character state

    explicit BrAIStateRiotCopBlock(BrEnemy* owner);
    BrAIStateRiotCopBlock(BrEnemy* owner, int priority);
    BrAIStateRiotCopBlock(BrAIStateRiotCopBlock const&) = delete;
    BrAIStateRiotCopBlock& operator=(BrAIStateRiotCopBlock const&) = delete;
    ~BrAIStateRiotCopBlock() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // One hit taken on the shield, while the character holds it up.
    void Hit();

    float GetBlockTime() const { return m_fBlockTime; }
    int GetBlockedHits() const { return m_iBlockedHits; }

private:
    float m_fBlockTime; // seconds left
    int m_iBlockedHits;
};
