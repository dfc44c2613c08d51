/*
 * Takes all its behaviour from the shared scene end, adding only a descriptor type.
 */
#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0301EndDesc : public BrScriptTriggerDesc
{
};

// Ends level 3's scene 1.
class BrScriptTrigger0301End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    // Without the using-declaration above, this overload would hide the inherited Create.
    virtual void Create(BrScriptTrigger0301EndDesc* desc) { BrScriptTrigger::Create(desc); }
};
