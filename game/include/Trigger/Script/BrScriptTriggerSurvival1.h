#pragma once

#include "BrSurvivalScript.h"

struct BrScriptTriggerSurvival1Desc : public BrScriptTriggerDesc
{
};

// A survival arena played wave by wave: every enemy of a wave enters at once from both sides, and the
// next wave comes when every enemy is down. After the last wave the recap counts the score, the arena
// achievements are booked and the level selection follows. A lost run ends through the heroes' own
// knock-out handling (the game-over screen); the script does not watch them.
class BrScriptTriggerSurvival1 : public BrSurvivalScript
{
public:
    using BrSurvivalScript::Create;

    virtual void Create(BrScriptTriggerSurvival1Desc* desc) { BrScriptTrigger::Create(desc); }

    // Where each arena's enemies enter, left and right of the scroll offset (world units); any other
    // level index takes the last entry.
    static float LeftSpawnX(int level);
    static float RightSpawnX(int level);
    static char const* MusicOf(int level);

protected:
    void OnRunStart() override;
    char const* ArenaMusic() const override { return MusicOf(GetLevelIndex()); }
    void RunWaves(float dt) override;
    void AfterEnd() override;
    void ShowMenu() override;

private:
    void SpawnWave();

    float m_LeftSpawnX = 0.0f;
    float m_RightSpawnX = 0.0f;
};
