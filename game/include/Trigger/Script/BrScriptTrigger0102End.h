#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0102EndDesc : public BrScriptTriggerDesc
{
};

// Ends level 1's scene 2: at the exit with every enemy down, a pause the active hero may cut short with
// the confirm action, then the heroes lose their controls and the screen fades; the clock runs on.
class BrScriptTrigger0102End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    static constexpr float PAUSE = 8.0f; // seconds; the confirm action counts after the first 0.2

    virtual void Create(BrScriptTrigger0102EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    float m_Pause = PAUSE; // seconds left
};
