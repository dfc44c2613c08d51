#pragma once

#include "BrScriptTriggerSceneStart.h"
#include "NoxGameAssetHandle.h"

class BrSchuld;

struct BrScriptTrigger0204StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 2's scene 4, the Schuld's: after the fade-in the heroes walk (with the music) until the
// Schuld comes into view, stand still through three lines between him and the active hero, and the fight
// starts when the last line has been typed. Time attack skips the lines. Heroes lose their weapons.
class BrScriptTrigger0204Start : public BrScriptTriggerSceneStart
{
public:
    using BrScriptTriggerSceneStart::Create;

    // The heroes walk towards the Schuld; one who never comes into view does not hold the fight back.
    static constexpr float SCHULD_IN_VIEW_TIME_OUT = 30.0f; // seconds

    virtual void Create(BrScriptTrigger0204StartDesc* desc) { BrScriptTrigger::Create(desc); }
    BrSchuld* GetSchuld() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;
    char const* GetMusic() const override { return "Niveau2_SousScene4.wav"; }

private:
    enum Step
    {
        STEP_HOLD,
        STEP_MUSIC,
        STEP_SCHULD_IN_VIEW,
        STEP_ANSWER,
        STEP_THREAT,
        STEP_LAST_LINE,
        STEP_FIGHT,
        STEP_DONE
    };

    // Controls of the active hero and, when there is one, the passive hero.
    void HeroControls(bool enable);

    NoxGameAssetHandle m_Schuld;
};
