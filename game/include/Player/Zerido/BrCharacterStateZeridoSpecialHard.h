#pragma once

#include "BrCharacterStateSpecial.h"

class NoxSpriteAnimationPlayer;

// Zerido's hard special: 0.7 s of charge while the hit action stays held (letting go cancels at no cost),
// then the strike; when its first animation ends every live character and breakable prop within 390 units
// (ground-polygon centres) is struck once, and two shock waves race outward for 0.25 s. Costs 5 stamina
// at the end.
class BrCharacterStateZeridoSpecialHard : public BrCharacterStateSpecial
{
public:
    explicit BrCharacterStateZeridoSpecialHard(BrCharacter* hero);
    BrCharacterStateZeridoSpecialHard(BrCharacter* hero, int priority);
    BrCharacterStateZeridoSpecialHard(BrCharacterStateZeridoSpecialHard const& other);
    BrCharacterStateZeridoSpecialHard& operator=(BrCharacterStateZeridoSpecialHard const& other);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    void DynamicEndHitAnim();
    static void EndHitAnim(NoxSpriteAnimationPlayer* player, void* data);

    BrGameAsset* GetFrontFx() const;
    BrGameAsset* GetBackFx() const;
    float GetChargeTimeLeft() const { return m_chargeTimeLeft; }

    static constexpr float CHARGE_TIME = 0.7f;  // seconds
    static constexpr float FX_DURATION = 0.25f; // seconds
    static constexpr float REACH = 390.0f;      // world units between ground-polygon centres

private:
    NoxGameAssetHandle m_frontFx;
    NoxGameAssetHandle m_backFx;
    float m_chargeTimeLeft = CHARGE_TIME;
    float m_fxDuration = FX_DURATION;
    float m_fxTime = 0.0f;  // seconds since the impact
    float m_fxSpeed = 0.0f; // world units per second
    bool m_impactDone = false;
    bool m_paid = false;
};
