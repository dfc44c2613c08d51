#pragma once

#include "BrBossScript.h"
#include "BrSurvivalSpawnTable.h"
#include "NoxGameAssetHandle.h"

class BrArena;

// What the two survival scripts share: the opening (every hero down to one life, the fade, the arena's
// caption and jingle, then the arena music), the spawning of a wave's names through the survival spawn
// table, the end of the run (the hit points left go to the scores, one end jingle, the counting recap)
// and the return to the menus. Each script keeps its own waves (steps 3 and 4) and its own menu.
class BrSurvivalScript : public BrBossScript
{
public:
    using BrBossScript::Create;

    // The step table both scripts share; 3 and 4 are each script's own.
    static constexpr int STEP_OPENING = 0;
    static constexpr int STEP_CAPTION = 1;
    static constexpr int STEP_CAPTION_SHOWN = 2;
    static constexpr int STEP_WAVE = 3;
    static constexpr int STEP_WAVE_PLAY = 4;
    static constexpr int STEP_END = 5;
    static constexpr int STEP_RECAP = 6;
    static constexpr int STEP_CONTROLS_OFF = 7;
    static constexpr int STEP_MENU = 8;
    static constexpr int STEP_DONE = 9;

    static constexpr float OPENING = 3.0f; // seconds before the fade
    static constexpr float CAPTION = 2.0f; // seconds the arena's caption shows
    static constexpr unsigned int CAPTION_MAXIMUM = 256;
    static constexpr char const* CAPTION_KEY = "LOC20002"; // "Arena %d"
    static constexpr char const* RECAP_TITLE = "LOC20010"; // "Arena %d cleared"
    static constexpr char const* CAPTION_TYPE = "LevelStartLabel";
    static constexpr char const* JINGLE = "Jingle_Survival.wav";
    static constexpr char const* END_JINGLE = "Niveau1_JingleFin.wav";

    BrSurvivalScript();
    ~BrSurvivalScript() override;

    // The music hand-over, then the script base's update.
    void Update(float dt) override;

    int GetWaveIndex() const { return m_WaveIndex; }
    int GetWaveCount() const { return m_WaveCount; }
    // The waves the heroes have met, the one being fought included: 0 before the first, the count once
    // the last is down.
    int GetWavesReached() const;
    bool IsMusicPending() const { return m_MusicPending; }
    NoxGameAsset* GetCaption() const { return m_Caption.Get(); }
    // The arena played: the one given here (tests), else the current scene's.
    void UseArena(BrArena const* arena) { m_ArenaInUse = arena; }
    BrArena const* GetArena() const;
    // The random draws of the spawns; the C runtime's by default.
    void SetDraw(BrSurvivalSpawnTable::Draw draw) { m_Draw = std::move(draw); }
    // The arena picked on the level selection, 0 for the first; 0 without a profile.
    int GetLevelIndex() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

    // The script's own start of the run, after the heroes' lives and the opening's countdown are set.
    virtual void OnRunStart() {}
    // The arena music once the jingle has ended.
    virtual char const* ArenaMusic() const = 0;
    // The heroes' controls are on: the waves may start.
    virtual void OnFightStart() {}
    // Steps 3 and 4.
    virtual void RunWaves(float dt) = 0;
    // What the run's end does before, and after, the shared part (bonus, jingle, recap).
    virtual void BeforeEnd() {}
    virtual void AfterEnd() {}
    // The menu screen that follows the recap.
    virtual void ShowMenu() = 0;

    // One enemy of a wave's name at that x; null for a name of no enemy.
    BrEnemy* SpawnNamed(NoxUnicode const& name, float x, unsigned int band);
    unsigned int DrawRandom();

    int m_WaveIndex = 0;
    int m_WaveCount = 0;

private:
    void ShowCaption();
    void EndRun();

    bool m_MusicPending = false;
    NoxGameAssetHandle m_Caption;
    BrArena const* m_ArenaInUse = nullptr; // not owned
    BrSurvivalSpawnTable::Draw m_Draw;
};
