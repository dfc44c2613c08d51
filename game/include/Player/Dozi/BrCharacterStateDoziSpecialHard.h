#pragma once

#include "BrCharacterStateSpecial.h"

class NoxSpriteAnimationPlayer;

// Dozi's hard special: 0.7 s of charge while the hit action stays held (letting go cancels at no cost),
// then the swing; when it ends every live character and breakable prop in front within 400 units
// (ground-polygon centres) and 5 units of depth is struck once. Costs 5 stamina when the charge completes.
class BrCharacterStateDoziSpecialHard : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateDoziSpecialHard(BrCharacter* hero);
    BrCharacterStateDoziSpecialHard(BrCharacter* hero, int priority);
    BrCharacterStateDoziSpecialHard(BrCharacterStateDoziSpecialHard const& other);
    BrCharacterStateDoziSpecialHard& operator=(BrCharacterStateDoziSpecialHard const& other);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void DynamicEndHitAnim();
    static void EndHitAnim(NoxSpriteAnimationPlayer* player, void* data);

    float GetChargeTime() const { return m_chargeTime; }

    static constexpr float CHARGE_TIME = 0.7f; // seconds
    static constexpr float REACH = 400.0f;     // world units between ground-polygon centres
    static constexpr float DEPTH_GAP = 5.0f;   // world units

private:
    float m_chargeTime = CHARGE_TIME; // seconds left
    bool m_cancelled = false;
};
