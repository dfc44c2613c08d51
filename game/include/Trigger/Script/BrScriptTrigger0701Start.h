#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrDoze;
class BrFRedore;

struct BrScriptTrigger0701StartDesc : public BrScriptTriggerDesc
{
};

// The last scene of the game: everybody stands still without damage, the picture fades in on a talk (the
// television, Doze, the hero in front, then FRedore), the enemies still standing walk off, the closing
// jingle plays, and when it has ended the run's achievements are granted and the closing text leads on to
// the credits. Every game mode plays it alike.
class BrScriptTrigger0701Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;           // seconds of black screen before the fade-in
    static constexpr float WALK = 550.0f;         // world units the enemies walk off
    static constexpr float WALK_TIME_OUT = 10.0f; // seconds: a walker that never stops holds nothing back
    static constexpr char const* JINGLE = "Jingle_Final_Shoot.wav";

    BrScriptTrigger0701Start();
    // A walk that goes leaves its walker's steering by itself.
    ~BrScriptTrigger0701Start() override;

    virtual void Create(BrScriptTrigger0701StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrDoze* GetDoze() const;
    BrFRedore* GetFRedore() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_TV_1,
        STEP_TV_2,
        STEP_DOZE_1,
        STEP_HERO,
        STEP_DOZE_2,
        STEP_WALK_OFF,
        STEP_FREDORE,
        STEP_JINGLE,
        STEP_END,
        STEP_DONE
    };

    // The run's achievements: given, never taken away.
    void GrantAchievements();

    NoxGameAssetHandle m_Doze;
    NoxGameAssetHandle m_FRedore;
    float m_Timer = 0.0f; // seconds
};
