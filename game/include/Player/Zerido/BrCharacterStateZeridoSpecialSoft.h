#pragma once

#include "BrCharacterStateSpecial.h"

class NoxSpriteAnimationPlayer;

// Zerido's soft special: a dash of 80 units at 500 units per second, then the strike; every live
// character in front on his depth band within his soft-special reach is struck once, breakable props in
// reach are struck on every tick. Costs 2 stamina at the start.
class BrCharacterStateZeridoSpecialSoft : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateZeridoSpecialSoft(BrCharacter* hero);
    BrCharacterStateZeridoSpecialSoft(BrCharacter* hero, int priority);
    BrCharacterStateZeridoSpecialSoft(BrCharacterStateZeridoSpecialSoft const& other);
    BrCharacterStateZeridoSpecialSoft& operator=(BrCharacterStateZeridoSpecialSoft const& other);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    static void EndHitCallBack(NoxSpriteAnimationPlayer* player, void* data);

    float GetDashDistanceLeft() const { return m_dashDistanceLeft; }
    BrHitList const& GetHitCharacters() const { return m_hitCharacters; }

    static constexpr float DASH_SPEED = 500.0f;   // world units per second
    static constexpr float DASH_DISTANCE = 80.0f; // world units

private:
    float m_dashSpeed = DASH_SPEED;
    float m_dashDistanceLeft = DASH_DISTANCE;
    BrHitList m_hitCharacters;
    BrHitTicker m_ticker;
};
