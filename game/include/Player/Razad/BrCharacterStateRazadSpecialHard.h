#pragma once

#include "BrCharacterStateSpecial.h"

// Razad's hard special: held as long as the hit action stays held, at most 4 s; every live character in
// front on her depth band within her hard-special reach, and every breakable prop in reach, is struck on
// every tick. Costs 5 stamina at the start.
class BrCharacterStateRazadSpecialHard : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateRazadSpecialHard(BrCharacter* hero);
    BrCharacterStateRazadSpecialHard(BrCharacter* hero, int priority);
    BrCharacterStateRazadSpecialHard(BrCharacterStateRazadSpecialHard const& other);
    BrCharacterStateRazadSpecialHard& operator=(BrCharacterStateRazadSpecialHard const& other);

    void Enter() override;
    void Update(float dt) override;

    float GetTimeLeft() const { return m_timeLeft; }

    static constexpr float DURATION = 4.0f; // seconds

private:
    float m_timeLeft = DURATION;
    BrHitTicker m_ticker;
};
