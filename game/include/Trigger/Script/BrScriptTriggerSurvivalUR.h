#pragma once

#include "BrSurvivalScript.h"

class BrProfile;
class NoxTimer;

struct BrScriptTriggerSurvivalURDesc : public BrScriptTriggerDesc
{
};

// The survival arena against the clock: each wave lasts its duration, during which batches of enemies
// drawn from the wave's lists arrive from both sides at a fixed interval. The run ends when the last wave's
// time is over or the profile's clock reaches its limit: the enemies freeze, the recap counts the score
// and the start screen follows. The profile's clock calls this script only during its run; before and
// after, and once the script is gone, the clock's end is the profile's own.
class BrScriptTriggerSurvivalUR : public BrSurvivalScript
{
public:
    using BrSurvivalScript::Create;

    static constexpr float LEFT_X = -1180.0f; // world units from the scroll offset
    static constexpr float RIGHT_X = 1180.0f;
    static constexpr float CLOCK_LIMIT = 10000.0f; // seconds on the profile's clock
    static constexpr char const* MUSIC = "Niveau1_SousScene1.wav";

    BrScriptTriggerSurvivalUR();
    // The profile's clock no longer reaches this script.
    ~BrScriptTriggerSurvivalUR() override;

    virtual void Create(BrScriptTriggerSurvivalURDesc* desc) { BrScriptTrigger::Create(desc); }

    // Ends the run at the next update (from the profile's clock, or called); nothing once it is ending.
    void Terminate();

    float GetWaveClock() const { return m_Timer; }
    float GetWaveDuration() const { return m_WaveDuration; }
    float GetNextBatchTime() const { return m_NextBatchTime; }
    // Whether the profile's clock calls this script when it runs out.
    bool HoldsClock() const;

    // The end callback this script gives the profile's clock: ends the running timed arena, or, with
    // none running, does what the profile's own does (data is the profile).
    static void ClockEnd(NoxTimer* timer, void* data);

protected:
    void OnRunStart() override;
    char const* ArenaMusic() const override { return MUSIC; }
    void OnFightStart() override;
    void RunWaves(float dt) override;
    void BeforeEnd() override;
    void ShowMenu() override;

private:
    void SendBatch();
    void SendSide(bool left);
    void StartWave();
    void GiveClockBack();

    float m_WaveDuration = 0.0f;         // seconds
    float m_NextBatchTime = 0.0f;        // seconds of the wave clock
    BrProfile* m_ClockProfile = nullptr; // whose clock calls this script; not owned
};
