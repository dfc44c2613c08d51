#pragma once

#include "BrScriptTriggerLevelExit.h"

struct BrScriptTrigger0203EndDesc : public BrScriptTriggerDesc
{
};

// The exit of level 2's scene 3: in a story game the heroes lose their controls before the fade, and the
// automatic scrolling stops before the next scene.
class BrScriptTrigger0203End : public BrScriptTriggerLevelExit
{
public:
    using BrScriptTriggerLevelExit::Create;

    virtual void Create(BrScriptTrigger0203EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;
    unsigned int GetLevelNumber() const override { return 2; }
};
