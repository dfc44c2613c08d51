#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0101EndDesc : public BrScriptTriggerDesc
{
};

// Ends the game's first scene as soon as a hero fires it (the mentor's set piece places it): the clock
// stops, the heroes lose their controls before the fade.
class BrScriptTrigger0101End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    virtual void Create(BrScriptTrigger0101EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;
};
