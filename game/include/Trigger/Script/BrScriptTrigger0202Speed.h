#pragma once

#include "BrScriptTrigger.h"

struct BrScriptTrigger0202SpeedDesc : public BrScriptTriggerDesc
{
};

// The road speeding up under the van: over three seconds the scrolling gains its custom value's fifth
// each second and the roof music rises in pitch with it. A hero or a road-sign wave fires it; the new
// speed and pitch stay.
class BrScriptTrigger0202Speed : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float RAMP = 3.0f;         // seconds
    static constexpr float RATE = 0.2f;         // share of the custom value added each second
    static constexpr float PITCH_RISE = 0.018f; // pitch per second of the roof music
    static constexpr char const* MUSIC = "Niveau2_SousScene2.wav";

    virtual void Create(BrScriptTrigger0202SpeedDesc* desc);

    float GetAddedSpeed() const { return m_AddedSpeed; }
    float GetTimeLeft() const { return m_TimeLeft; }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    float m_AddedSpeed = 0.0f; // world units per second
    float m_TimeLeft = 0.0f;   // seconds
};
