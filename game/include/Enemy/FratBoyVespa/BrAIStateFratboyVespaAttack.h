#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrFratBoyVespa;
class NoxGameAsset;

// The charge: the scooter runs along its charge direction and back, striking every character whose ground
// polygon it overlaps in depth within its first hit's range, each at most once a second, and revs its
// engine each time it comes onto the screen.
class BrAIStateFratboyVespaAttack final : public BrAIState
{
public:
    static constexpr float HIT_INTERVAL = 1.0f; // seconds between two strikes on one character

    explicit BrAIStateFratboyVespaAttack(BrEnemy* owner);
    ~BrAIStateFratboyVespaAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    bool GetEngineSoundsStarted() const { return m_EngineSoundsStarted; }

private:
    struct Struck
    {
        NoxGameAssetHandle character;
        float wait; // seconds before it may be struck again
    };

    BrFratBoyVespa* GetVespa() const;
    void Strike(float dt);
    void Rev();

    bool m_EngineSoundsStarted;
    std::vector<Struck> m_Struck;
    std::vector<NoxGameAsset*> m_Nearby; // kept between frames to spare an allocation each
};
