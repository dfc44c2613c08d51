/*
 * A scene end with no steps of its own: the base class does the work.
 */
#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0402EndDesc : public BrScriptTriggerDesc
{
};

// Ends level 4's scene 2.
class BrScriptTrigger0402End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    // The descriptor adds no fields, so BrScriptTrigger's Create can take it as is.
    virtual void Create(BrScriptTrigger0402EndDesc* desc) { BrScriptTrigger::Create(desc); }
};
