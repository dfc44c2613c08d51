#pragma once

#include "BrScriptTriggerSceneEnd.h"

struct BrScriptTrigger0101EndDesc : public BrScriptTriggerDesc
{
};

// Ends the game's first scene as soon as a hero fires it (the mentor's set piece places it): the clock
// stops, the heroes lose their controls before the fade. A hero at the exit fires it, in its zone or past it:
// the heroes may have walked to the street's end before the meeting, beyond the place it is put.
class BrScriptTrigger0101End : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    virtual void Create(BrScriptTrigger0101EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;
    bool IsReachedBy(BrGameAsset* hero) const override { return IsAtExit(hero); }
};
