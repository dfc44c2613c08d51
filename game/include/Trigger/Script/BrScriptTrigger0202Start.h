#pragma once

#include "BrScriptTrigger.h"
#include "BrVanScenery.h"

struct BrScriptTrigger0202StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 2's scene on the van's roof: the world scrolls past fast while the heroes and the effects
// stay with the van, the music and the van's sound start with the fade-in, then the first wave of the road
// comes (the leftmost spawn trigger is fired by hand) and the heroes get their controls. For as long as the
// scene lives the roof shakes and the scenery behind passes without end. Every game mode plays it alike.
class BrScriptTrigger0202Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;          // seconds of black screen before the fade-in
    static constexpr float ROAD_SPEED = 1600.0f; // world units per second of the automatic scrolling
    static constexpr float ROOF_MIN_Y = -240.0f; // the roof's shake band
    static constexpr float ROOF_MAX_Y = -220.0f;
    static constexpr char const* ROOF = "L22_P2_ToitFourgon";
    static constexpr char const* SPAWN = "0202Spawn"; // the type name of the waves' spawn triggers

    virtual void Create(BrScriptTrigger0202StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrVanScenery const& GetScenery() const { return m_Scenery; }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_FIRST_WAVE,
        STEP_DONE
    };

    void RunSteps(float dt);
    void Shake(float dt);
    // The leftmost spawn trigger among the world's objects (the earlier one of two at the same x).
    BrTrigger* FindFirstSpawn() const;

    BrVanScenery m_Scenery;
    float m_Timer = 0.0f; // seconds
};
