#pragma once

#include "BrScriptTriggerSceneStart.h"

struct BrScriptTrigger0203StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 2's scene 3, after the van roof: the fade starts a frame after the hold, and the second
// hero and the effects scroll with the world again (the roof scene had stopped them).
class BrScriptTrigger0203Start : public BrScriptTriggerSceneStart
{
public:
    using BrScriptTriggerSceneStart::Create;

    virtual void Create(BrScriptTrigger0203StartDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;
    char const* GetMusic() const override { return "Niveau2_SousScene3.wav"; }
};
