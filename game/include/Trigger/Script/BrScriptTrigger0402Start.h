/*
 * Leaves the opening's steps to the base class and differs from it in descriptor type and music.
 */
#pragma once

#include "BrScriptTriggerSceneStart.h"

struct BrScriptTrigger0402StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 4's scene 2 in the plain order.
class BrScriptTrigger0402Start : public BrScriptTriggerSceneStart
{
public:
    using BrScriptTriggerSceneStart::Create;

    // Being qualified, this call is not virtual, so it cannot come back to an override here.
    virtual void Create(BrScriptTrigger0402StartDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    char const* GetMusic() const override { return "Niveau4_SousScene2.wav"; }
};
