#pragma once

#include "BrScriptTrigger.h"

struct BrScriptTrigger0202EndDesc : public BrScriptTriggerDesc
{
};

// The van crash that ends the roof scene: the first player's hero says his line while the road speeds up
// and the van's sound swells, then the players lose their controls, the HUD's arrows go and the screen
// fades out as the road speeds on; on the black screen the crash is heard and the level goes on to its
// next scene. The line may be cut short with the confirm action; time attack leaves it out.
class BrScriptTrigger0202End : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float LINE = 8.0f;           // seconds of the line, cut short by confirm
    static constexpr float SPEECH = 5.0f;         // seconds the line's bubble shows
    static constexpr float ACCELERATION = 500.0f; // world units per second, each second
    static constexpr float GAIN_RISE = 0.6f;      // gain per second of the van's sound, up to 1
    static constexpr float CRASH = 6.0f;          // seconds of black screen after the crash is heard
    static constexpr char const* VAN_SOUND = "Gen_FourgonExterieur.wav";

    virtual void Create(BrScriptTrigger0202EndDesc* desc) { BrScriptTrigger::Create(desc); }

protected:
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_LINE,
        STEP_SPEED_UP,
        STEP_FADE_OUT,
        STEP_CRASH,
        STEP_DONE
    };

    void SpeedUp(float dt);
    void HideHudSigns();

    float m_Timer = 0.0f; // seconds
};
