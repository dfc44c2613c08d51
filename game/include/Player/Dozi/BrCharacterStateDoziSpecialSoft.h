#pragma once

#include "BrCharacterStateSpecial.h"

// Dozi's soft special: a forward leap (900 units per second at 35 degrees); every live character in front
// on his depth band within his soft-special reach is struck once per leap, breakable props in reach on
// every tick. Costs 2 stamina at the start.
class BrCharacterStateDoziSpecialSoft : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateDoziSpecialSoft(BrCharacter* hero);
    BrCharacterStateDoziSpecialSoft(BrCharacter* hero, int priority);
    BrCharacterStateDoziSpecialSoft(BrCharacterStateDoziSpecialSoft const& other);
    BrCharacterStateDoziSpecialSoft& operator=(BrCharacterStateDoziSpecialSoft const& other);

    void Enter() override;
    void Update(float dt) override;

    BrHitList const& GetHitCharacters() const { return m_hitCharacters; }

    static constexpr float LAUNCH_SPEED = 900.0f;    // world units per second
    static constexpr float ANGLE_RIGHT = 0.6108652f; // radians
    static constexpr float ANGLE_LEFT = 2.5307274f;  // radians

private:
    BrHitList m_hitCharacters;
    BrHitTicker m_ticker;
};
