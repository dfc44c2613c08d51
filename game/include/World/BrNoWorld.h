#pragma once

#include "BrWorld.h"

// The world of an object made outside a game (tools, tests of a lone object): nobody in it, no services,
// nothing reached; messages and the scroll hold go nowhere.
class BrNoWorld final : public BrWorld
{
public:
    static BrNoWorld& Get();

    unsigned int CountPlayers() const override { return 0; }
    BrPlayer* PlayerAt(unsigned int) const override { return nullptr; }
    void CollectEnemies(std::vector<BrEnemy*>& out) const override { out.clear(); }
    unsigned int CountObjects() const override { return 0; }
    NoxGameAsset* ObjectAt(unsigned int) const override { return nullptr; }
    NoxGameAsset* FindObject(int) const override { return nullptr; }
    void CollectInBand(float, float, std::vector<NoxGameAsset*>& out) override { out.clear(); }
    void Send(NoxGameAsset*, NoxGameAsset*, char const*) override {}
    BrSoundPlayer* Sounds() const override { return nullptr; }
    BrFxGenerator* Effects() const override { return nullptr; }
    BrHud* Notices() const override { return nullptr; }
    bool IsFriendlyFire() const override { return false; }
    bool IsDamageOn() const override { return true; }
    void HoldScrolling() override {}

    bool GetWalkableBand(float&, float&) const override { return false; }
    unsigned int CountScrollBlockers() const override { return 0; }
    BrScrollBlocker* ScrollBlockerAt(unsigned int) const override { return nullptr; }
    void CountAchievement(BrAchievementType) override {}
};
