#pragma once

#include "BrHudLevelTitle.h"
#include "BrScriptTriggerSceneEnd.h"

// The exit of the scene where a time-attack run of a level ends. In a story game it ends the scene as a
// scene end does. In a time-attack game it finishes the run: the clock stops and leaves the HUD, a recap
// card shows the level's title and the time left, the profile books the run, the heroes stand frozen and
// healed without their weapons, and after ten seconds (or the active hero's confirm action) the
// level-selection screen takes over. The members differ in their level number and a few steps.
class BrScriptTriggerLevelExit : public BrScriptTriggerSceneEnd
{
public:
    using BrScriptTriggerSceneEnd::Create;

    static constexpr float RECAP = 10.0f; // seconds the recap stays; the confirm action counts after 0.2
    static constexpr char const* RECAP_TITLE_KEY = "LOC20009";  // "Level %d complete"
    static constexpr char const* TIME_LEFT_KEY = "LOC20020";    // "Time left: "
    static constexpr unsigned int RECAP_TITLE_MAXIMUM = 32;     // characters, with the end mark

    BrHudLevelTitle const& GetRecap() const { return m_Recap; }
    float GetTimer() const { return m_Timer; }

protected:
    enum Step
    {
        STEP_ENEMIES,
        STEP_EXIT,
        STEP_DECIDE,
        STEP_FADE,
        STEP_RECAP,
        STEP_DONE
    };

    void RunStep(float dt) override;
    // The level number of the recap's title.
    virtual unsigned int GetLevelNumber() const = 0;
    // Stops the clock, shows the recap, books the run, freezes, heals and disarms the heroes; the scroll
    // block goes when releaseScroll says so. The recap then runs for RECAP seconds.
    void FinishRun(bool releaseScroll);
    bool WaitRecap(float dt) { return WaitSkippable(m_Timer, dt, RECAP); }
    void ShowLevelSelection();

    float m_Timer = 0.0f; // seconds
    BrHudLevelTitle m_Recap;
};
