#pragma once

#include "BrScriptTrigger.h"

// The end of a scene in the middle of a level: once every enemy in play is down and a hero stands in the
// zone (the scene's exit), the time-attack clock stops, the screen fades to black, every sound stops and
// the level's next scene is asked for; the heroes keep their controls through the fade and lose them (and
// their bubbles) with the request. Its members differ only in their names.
class BrScriptTriggerSceneEnd : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

protected:
    void RunStep(float dt) override;
    // Steps the members share: all enemies in play down, and a hero at the exit.
    bool WaitEnemiesDown() const { return CheckIfAllEnemiesAreKO(SKIP_HIDDEN | SKIP_DISABLED); }
    // A hero in the zone from any row of the street, or past it: the view lets the heroes walk on beyond an
    // exit short of the street's end, and one standing there has reached it.
    bool WaitHeroAtExit() const;
    bool IsAtExit(BrGameAsset* hero) const { return IsMetBy(hero) || IsPassedBy(hero); }
};
