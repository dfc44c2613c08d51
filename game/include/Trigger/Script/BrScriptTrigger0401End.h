#pragma once

#include "BrScriptTriggerLevelExit.h"

struct BrScriptTrigger0401EndDesc : public BrScriptTriggerDesc
{
};

// The exit of level 4's scene 1, where its time-attack run ends.
class BrScriptTrigger0401End : public BrScriptTriggerLevelExit
{
public:
    using BrScriptTriggerLevelExit::Create;

    virtual void Create(BrScriptTrigger0401EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    unsigned int GetLevelNumber() const override { return 4; }
};
