#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrFRedore;

struct BrScriptTrigger0602EndDesc : public BrScriptTriggerDesc
{
};

// Level six's second scene ends with FRedore: once the scrolling has brought him into view the scroll
// stops, he and the heroes exchange lines (two more with Zerido in play), the fight starts three seconds
// after the last line, and his defeat leads to the finisher, the score bonus and the counting recap before
// the hand-over to the next scene. In time attack the lines and the finisher are left out and the recap
// card ends the run on the level selection.
class BrScriptTrigger0602End : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr float HOLD = 3.0f;        // seconds between the last line and the fight
    static constexpr float IN_VIEW_X = 500.0f; // FRedore's x left of which he speaks
    // A FRedore who never comes into view does not hold the scene back.
    static constexpr float APPROACH_TIME_OUT = 15.0f; // seconds

    BrScriptTrigger0602End();

    virtual void Create(BrScriptTrigger0602EndDesc* desc) { BrScriptTrigger::Create(desc); }

    BrFRedore* GetFRedore() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_APPROACH,
        STEP_FREDORE_LINE,
        STEP_HERO_LINE,
        STEP_ZERIDO_LINE,
        STEP_FREDORE_ANSWER,
        STEP_FREDORE_LINE_2,
        STEP_HERO_LAST,
        STEP_FIGHT,
        STEP_DEFEAT,
        STEP_FINISHER,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_DONE
    };

    bool InView() const;
    // Zerido is one of the heroes in play.
    bool WithZerido() const;

};
