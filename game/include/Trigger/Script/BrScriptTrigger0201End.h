/*
 * Leaves the scene's ending to the base class and adds only a typed Create.
 */
#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0201EndDesc : public BrScriptTriggerDesc
{
};

// Ends level 2's scene 1.
class BrScriptTrigger0201End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    // Without the using-declaration above, this overload would hide the inherited ones.
    virtual void Create(BrScriptTrigger0201EndDesc* desc) { BrScriptTrigger::Create(desc); }
};
