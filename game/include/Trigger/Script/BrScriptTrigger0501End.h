#pragma once

#include "BrScriptTriggerLevelExit.h"

struct BrScriptTrigger0501EndDesc : public BrScriptTriggerDesc
{
};

// The exit of level 5's scene 1: a helicopter still up does not hold it. In time attack a half-second
// pause with the active hero's controls off, the heroes' life bonus and silence come before the recap.
class BrScriptTrigger0501End : public BrScriptTriggerLevelExit
{
public:
    using BrScriptTriggerLevelExit::Create;

    static constexpr float BONUS_PAUSE = 0.5f; // seconds

    virtual void Create(BrScriptTrigger0501EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;
    unsigned int GetLevelNumber() const override { return 5; }

private:
    enum Step
    {
        STEP_ENEMIES,
        STEP_EXIT,
        STEP_BONUS,
        STEP_FADE_OUT,
        STEP_FADE,
        STEP_RECAP,
        STEP_DONE
    };

    // Every enemy in play but the helicopters is down.
    bool AllDownButHelicopters() const;
};
