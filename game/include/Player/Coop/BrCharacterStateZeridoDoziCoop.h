#pragma once

#include "BrCharacterStateCoop.h"

// The co-operative attack of Zerido and Dozi: Zerido takes his place beside Dozi, the two play the halves
// of the joint animation, and at frame 11 of his half each hero throws a shock wave behind himself:
// every live character (but the pair) and breakable prop within 600 units on that side is struck once.
// 0.55 s after his strike each hero returns to idle. A strike frame never reached (a half that ends
// first) strikes at the end of the half.
class BrCharacterStateZeridoDoziCoop : public BrCharacterStateCoop
{
public:
    explicit BrCharacterStateZeridoDoziCoop(BrCharacter* hero);
    BrCharacterStateZeridoDoziCoop(BrCharacter* hero, int priority);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void DyanamicFrameCoopAnim() override;
    void DyanamicEndCoopAnim() override;

    BrGameAsset* GetEffect() const;
    bool GetHasStruck() const { return m_hasStruck; }

    static constexpr unsigned int SOUND_FRAME = 1;
    static constexpr unsigned int STRIKE_FRAME = 11;
    static constexpr float REACH = 600.0f;      // world units between ground-polygon centres
    static constexpr float WALK_SPEED = 50.0f;  // world units per second
    static constexpr float FX_DURATION = 0.55f; // seconds
    static constexpr float PLACE_OFFSET = 122.0f; // world units beside the partner
    static constexpr float WALK_STOP = 220.0f;  // world units from the place

private:
    // +1 or -1; a heading of exactly 0 takes the partner's into account.
    float FacingSign() const;
    void Strike();

    NoxGameAssetHandle m_effect;
    float m_walkSpeed = WALK_SPEED;
    float m_fxDuration = FX_DURATION;
    float m_fxTime = 0.0f;  // seconds since the strike
    float m_fxSpeed = 0.0f; // world units per second
    bool m_hasStruck = false;
};
