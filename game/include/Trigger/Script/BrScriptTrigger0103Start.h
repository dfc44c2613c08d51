#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrJunior;

struct BrScriptTrigger0103StartDesc : public BrScriptTriggerDesc
{
};

// Opens the first level's last street: Junior waits far ahead with his AI off for the boss script that
// meets him there, the picture fades in (the time-attack clock starts with it), and once the fade is done
// the players get their controls and the street's music starts.
class BrScriptTrigger0103Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f; // seconds of black screen before the fade-in
    static constexpr char const* MUSIC = "Niveau1_SousScene3.wav";

    virtual void Create(BrScriptTrigger0103StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrJunior* GetJunior() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_PLAY,
        STEP_DONE
    };

    NoxGameAssetHandle m_Junior;
    float m_Timer = 0.0f; // seconds
};
