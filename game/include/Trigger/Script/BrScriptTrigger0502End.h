#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrHelico;

struct BrScriptTrigger0502EndDesc : public BrScriptTriggerDesc
{
};

// The fifth level's end on the roof: once the dialog has been typed out the fight against the helicopter
// starts, and the script orders its strafes, from a random side along the nearest hero's ground row, every
// 6.0 to 8.9 seconds until the heroes' missiles bring it down. Then the bonus, the recap and the next
// scene; in time attack the recap card ends the run on the start screen. A scene without a helicopter
// goes straight to the ending.
class BrScriptTrigger0502End : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr unsigned int LEVEL = 5;
    static constexpr float DEFEAT_DELAY = 3.0f; // seconds from the helicopter's fall to the bonus
    static constexpr float TYPING_TIME_OUT =
        20.0f; // seconds: a dialog that never ends does not hold the fight
    static constexpr float FIRST_ATTACK_WAIT = 6.0f; // seconds between strafes, at least
    static constexpr int ATTACK_WAIT_STEPS = 30;     // of a tenth of a second each, above the least wait
    static constexpr char const* MUSIC = "Niveau5_Boss.wav";

    virtual void Create(BrScriptTrigger0502EndDesc* desc) { BrScriptTrigger::Create(desc); }

    BrHelico* GetHelico() const;
    float GetAttackTimer() const { return m_AttackTimer; }
    // The seconds to the next strafe for a random draw.
    static float AttackWait(int draw);

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_FIGHT_START,
        STEP_FIGHT,
        STEP_DEFEAT_DELAY,
        STEP_RECAP,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_TIME_ATTACK_CARD,
        STEP_DONE
    };

    bool IsDown(BrHelico const* helico) const;
    void OrderStrafe(BrHelico* helico);

    float m_AttackTimer = 0.0f; // seconds
    NoxGameAssetHandle m_Helico;
};
