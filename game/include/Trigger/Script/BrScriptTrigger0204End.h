#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrSchuld;

struct BrScriptTrigger0204EndDesc : public BrScriptTriggerDesc
{
};

// The second level's boss: the picture clears, the Schuld comes to a stop in view and exchanges lines with
// the heroes (a longer exchange with Razad), then fights to the score bonus and the counting recap; an
// epilogue of lines with the news on TV closes the level before the hand-over. In time attack the finisher
// and the epilogue are left out and the recap card ends the run on the level selection.
class BrScriptTrigger0204End : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr float HOLD = 3.0f;        // seconds before the picture clears
    static constexpr float IN_VIEW_X = 600.0f; // the Schuld's x at or left of which he may speak
    // A Schuld that never comes to rest in view does not hold the scene back.
    static constexpr float APPROACH_TIME_OUT = 15.0f; // seconds
    static constexpr float BONUS_DELAY = 8.0f;        // seconds from the last line to a time-attack bonus

    BrScriptTrigger0204End();

    virtual void Create(BrScriptTrigger0204EndDesc* desc) { BrScriptTrigger::Create(desc); }

    BrSchuld* GetSchuld() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_APPROACH,
        STEP_RAZAD_LINE,
        STEP_SCHULD_ANSWER,
        STEP_LAST_LINE,
        STEP_FIGHT,
        STEP_DEFEAT,
        STEP_FINISHER,
        STEP_HERO_EPILOGUE,
        STEP_SCHULD_EPILOGUE_2,
        STEP_HERO_EPILOGUE_2,
        STEP_SCHULD_EPILOGUE_3,
        STEP_TV_1,
        STEP_TV_2,
        STEP_SCHULD_LAST,
        STEP_HERO_LAST,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_DONE
    };

    bool InView() const;

};
