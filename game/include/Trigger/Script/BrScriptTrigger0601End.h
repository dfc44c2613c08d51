/*
 * A level script whose steps all run in its scene-end base.
 */
#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0601EndDesc : public BrScriptTriggerDesc
{
};

// Ends level 6's scene 1.
class BrScriptTrigger0601End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    // Without the using line this would hide the inherited Create overloads.
    virtual void Create(BrScriptTrigger0601EndDesc* desc) { BrScriptTrigger::Create(desc); }
};
