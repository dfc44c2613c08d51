#pragma once

#include "BrCharacterStateSpecial.h"

// Razad's soft special: a short, almost vertical leap (500 units per second, 87 degrees facing left, 93
// facing right, so she drifts backwards); during the first three frames of her strike animation every
// live character in front on her depth band within her soft-special reach is struck once, breakable props
// on every tick. She lands back on her start line. Costs 2 stamina at the start.
class BrCharacterStateRazadSpecialSoft : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateRazadSpecialSoft(BrCharacter* hero);
    BrCharacterStateRazadSpecialSoft(BrCharacter* hero, int priority);
    BrCharacterStateRazadSpecialSoft(BrCharacterStateRazadSpecialSoft const& other);
    BrCharacterStateRazadSpecialSoft& operator=(BrCharacterStateRazadSpecialSoft const& other);

    void Enter() override;
    void Update(float dt) override;

    BrHitList const& GetHitCharacters() const { return m_hitCharacters; }

    static constexpr float LAUNCH_SPEED = 500.0f;    // world units per second
    static constexpr float ANGLE_LEFT = 1.5184364f;  // radians, facing left
    static constexpr float ANGLE_RIGHT = 1.6231562f; // radians, facing right
    static constexpr unsigned int STRIKE_FRAMES = 3; // frames 0 to 2 of the strike animation

private:
    BrHitList m_hitCharacters;
    BrHitTicker m_ticker;
};
