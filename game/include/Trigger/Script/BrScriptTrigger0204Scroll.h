#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrSchuld;

struct BrScriptTrigger0204ScrollDesc : public BrScriptTriggerDesc
{
};

// The chase after Schuld: the street scrolls on by itself and carries the heroes along, waiting for a
// hero who lags at the left edge of the view, until Schuld has come to a stop at his arena. Schuld is held
// by handle: without him (none in the scene, or gone since) the section ends at once rather than scroll
// for good.
class BrScriptTrigger0204Scroll : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float SPEED = 500.0f;      // world units per second
    static constexpr float LEFT_EDGE = -640.0f; // the view's left border, in world units
    static constexpr float STOP_X = 600.0f;     // Schuld stopped at or left of it ends the section

    virtual void Create(BrScriptTrigger0204ScrollDesc* desc) { BrScriptTrigger::Create(desc); }

    // The section is running.
    bool IsScrolling() const { return GetIsActive() && GetStep() == 0; }
    BrSchuld* GetSchuld() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    bool IsAnyHeroLagging() const;
    bool HasSchuldStopped(BrSchuld const& schuld) const;
    bool IsAnotherSectionScrolling() const;
    void StopScrolling();

    NoxGameAssetHandle m_Schuld;
    bool m_HadSchuld = false;
};
