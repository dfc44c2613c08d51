#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrObstacle;
class BrScriptTrigger0202Speed;

struct BrScriptTrigger0202SpawnDesc : public BrScriptTriggerDesc
{
};

// One wave of the van-roof ride: road signs, pillars and enemies held back until the wave fires. Then the
// signs come in from the right of the screen with the road, the HUD's arrows tell which way to dodge the
// ones close ahead, a sign that reaches a character hits it, and the enemies climb on from the left. Once
// every sign has gone past and every enemy is down, the wave hands over to the next one of the chain, or
// to the scene's end. The wave is held by object identifier: an object that is gone is skipped.
class BrScriptTrigger0202Spawn : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float ENTRY_X = 1000.0f; // where a wave's layout starts, right of the screen
    static constexpr float ENTRY_Y = -150.0f;
    static constexpr float PASSED_X = -1000.0f;   // a sign at or left of it has gone past
    static constexpr float REACH_X = 1000.0f;     // a sign at or left of it may hit
    static constexpr float WARN_X = 3000.0f;      // a sign left of it (and out of reach) is warned of
    static constexpr float JUMP_CLEARANCE = 5.0f; // ground offset that clears a jumpable sign
    static constexpr char const* PASSING_SOUND = "Niveau2_PanneauDoppler.wav";

    virtual void Create(BrScriptTrigger0202SpawnDesc* desc);

    // The wave's objects by identifier, in the order added, each once.
    void AddGameAsset(int id);
    void RemoveGameAsset(int id);
    void RemoveAllGameAssets();
    bool IsGameAsset(int id) const;
    unsigned int GetGameAssetCount() const { return m_GameAssets.GetSize(); }
    // NoxArrayException when the index is not below the count.
    int GetGameAsset(unsigned int index) const;
    void SetGameAsset(unsigned int index, int id);

    void SetNextTrigger(int id) { m_NextTrigger = id; }
    int GetNextTriggerID() const { return m_NextTrigger; }
    void SetSpeedTrigger(BrScriptTrigger0202Speed* trigger);
    BrScriptTrigger0202Speed* GetSpeedTrigger() const;

    unsigned int GetAnnouncedSignCount() const { return m_Announced.GetSize(); }

    // An object of the wave counts as held back for its entrance.
    bool IsHoldingGameAsset(int id) const override;
    // An object that goes leaves the wave.
    void ForgetGameAsset(BrGameAsset* object) override;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    // One pass over the wave: warns, hits and announces; true when the wave is over.
    bool WatchWave();
    void WatchSign(BrObstacle* sign);
    void HandOver();
    bool IsAnnounced(BrObstacle const* sign) const;

    NoxTObjectArray<int> m_GameAssets;
    int m_NextTrigger = 0;
    NoxGameAssetHandle m_SpeedTrigger;
    NoxTObjectArray<NoxGameAssetHandle> m_Announced; // signs whose passing sound has played
};
