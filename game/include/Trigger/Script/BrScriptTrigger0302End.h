#pragma once

#include "BrScriptTriggerLevelExit.h"

struct BrScriptTrigger0302EndDesc : public BrScriptTriggerDesc
{
};

// The exit of level 3's scene 2, where its time-attack run ends.
class BrScriptTrigger0302End : public BrScriptTriggerLevelExit
{
public:
    using BrScriptTriggerLevelExit::Create;

    virtual void Create(BrScriptTrigger0302EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    unsigned int GetLevelNumber() const override { return 3; }
};
