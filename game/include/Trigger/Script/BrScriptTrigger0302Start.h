/*
 * Inherits the whole opening sequence and supplies just a descriptor type and the music's file
 * name.
 */
#pragma once

#include "BrScriptTriggerSceneStart.h"

struct BrScriptTrigger0302StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 3's scene 2 in the plain order.
class BrScriptTrigger0302Start : public BrScriptTriggerSceneStart
{
public:
    using BrScriptTriggerSceneStart::Create;

    // The qualified call goes straight to BrScriptTrigger, passing over any Create of the direct
    // base.
    virtual void Create(BrScriptTrigger0302StartDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    char const* GetMusic() const override { return "Niveau3_SousScene2.wav"; }
};
