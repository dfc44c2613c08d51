#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrJunior;

struct BrScriptTrigger0102StartDesc : public BrScriptTriggerDesc
{
};

// Opens the first level's second street: the enemies freeze, Junior stands ahead of the heroes, the picture
// fades in under the street's music, Junior says one line in his bubble and, once it is gone (the confirm
// action cuts it short), walks off to the right while the players get their controls; once he has left the
// screen the FratBoys wake. In time attack the fight starts with the clock, without Junior.
class BrScriptTrigger0102Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;   // seconds of black screen before the fade-in
    static constexpr float BUBBLE = 5.0f; // seconds his bubble shows the line, cut short by confirm
    static constexpr float WALK_OFF_TIME_OUT =
        15.0f; // seconds: one who never leaves the screen goes all the same
    static constexpr char const* MUSIC = "Niveau1_SousScene2.wav";
    static constexpr char const* JUNIOR_LINE = "LOC01026";

    BrScriptTrigger0102Start();
    // Takes Junior's walk back from him when he is still in the world.
    ~BrScriptTrigger0102Start() override;

    virtual void Create(BrScriptTrigger0102StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrJunior* GetJunior() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_LINE,
        STEP_WALK_OFF,
        STEP_JUNIOR_GONE,
        STEP_FIGHT,
        STEP_DONE
    };

    // The FratBoys wake and every player gets his controls.
    void StartFight();

    NoxGameAssetHandle m_Junior;
    float m_Timer = 0.0f; // seconds
};
