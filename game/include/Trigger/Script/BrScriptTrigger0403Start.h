#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrAgent;
class BrDavaze;

struct BrScriptTrigger0403StartDesc : public BrScriptTriggerDesc
{
};

// The fourth level's boss: Davaze in his office. The picture clears on the heroes facing him without their
// controls; he exchanges lines with them (which depend on how many they are and on Dozi being one of them)
// and the fight starts. Beaten, he takes the finisher, then the score bonus and the counting recap; in the
// epilogue two security Agents walk in from the left and one of them has the last word but the hero's. In
// time attack the lines, the finisher and the epilogue are left out and the recap card ends the run.
class BrScriptTrigger0403Start : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr float HOLD = 1.0f; // seconds before the picture clears
    static constexpr unsigned int AGENTS = 2;
    // An Agent is in once he stands ARRIVED near his place (kept on the ground band); one who never gets
    // there does not hold the epilogue back.
    static constexpr float WALK_TIME_OUT = 10.0f; // seconds
    static constexpr char const* DOZI = "Dozi";

    BrScriptTrigger0403Start();

    virtual void Create(BrScriptTrigger0403StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrDavaze* GetDavaze() const;
    BrAgent* GetAgent(unsigned int index) const;
    // Dozi is one of the heroes of this game (not of an earlier one).
    bool IsDoziInPlay() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_INTRODUCTION,
        STEP_HERO_1,
        STEP_DAVAZE_2,
        STEP_HERO_2,
        STEP_DAVAZE_3,
        STEP_DOZI,
        STEP_HERO_3,
        STEP_FIGHT,
        STEP_DEFEAT,
        STEP_FINISHER,
        STEP_DAVAZE_EPILOGUE,
        STEP_HERO_EPILOGUE,
        STEP_DAVAZE_EPILOGUE_2,
        STEP_DAVAZE_EPILOGUE_3,
        STEP_HERO_EPILOGUE_2,
        STEP_DAVAZE_LAST,
        STEP_AGENTS_WALK,
        STEP_AGENTS_IN,
        STEP_AGENT_LINE,
        STEP_HERO_LAST,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_DONE
    };

    // The Agents are made once: a set-up after a reset finds the ones it made still there.
    void CreateAgents();

    NoxGameAssetHandle m_Agents[AGENTS];
};
