#pragma once

#include "BrScriptTriggerSceneStart.h"

struct BrScriptTrigger0502StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 5's scene 2: the music starts with the fade-in, the controls once it has ended.
class BrScriptTrigger0502Start : public BrScriptTriggerSceneStart
{
public:
    using BrScriptTriggerSceneStart::Create;

    virtual void Create(BrScriptTrigger0502StartDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;
    char const* GetMusic() const override { return "Niveau5_SousScene2.wav"; }
};
