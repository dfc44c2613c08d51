#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

class BrEnemy;
class BrJunior;

struct BrScriptTrigger0103EndDesc : public BrScriptTriggerDesc
{
};

// The first level's boss: Junior, sighted at the end of the street, exchanges two lines with the heroes and
// runs off; once they have caught up he fights behind waves of three FratBoys and two Ivys who walk in from
// both sides. When a wave is down he panics, calls for help and evades, and the next wave comes. Beaten, he
// takes the finisher, then the score bonus and the counting recap, and the level hands over to the next.
// In time attack the lines, the run and the finisher are left out and the recap ends on the level
// selection.
class BrScriptTrigger0103End : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr unsigned int ESCORT_SIZE = 5; // three FratBoys, then two Ivys
    static constexpr float SIGHTING_X = 450.0f;    // Junior's x when the introduction starts
    static constexpr float CAUGHT_UP_X = 300.0f;   // and when the fight starts
    static constexpr float RUN_OFF = 1.0f;         // seconds Junior runs off
    static constexpr float PANIC = 6.0f;           // seconds of panic after a wave
    static constexpr float HELP = 3.0f;            // seconds of his call for help
    static constexpr float VICTORY_LINE = 5.0f;    // seconds the hero's line stays in his bubble
    static constexpr float BRAWLING = FINISHER_BRAWLING;
    // A walker that never reaches the screen (blocked, pushed away) does not hold the wave back.
    static constexpr float ESCORT_IN_TIME_OUT = 10.0f;  // seconds
    static constexpr char const* HELP_KEY = "LOC01150"; // Junior's call for help
    static constexpr unsigned int AGENTS = 2;           // the security Agents of the epilogue
    static constexpr float EPILOGUE_LINE = 8.0f;        // seconds of Junior's first epilogue line, skippable
    // Agents that never come to rest, or a hero whose fall is refused, do not hold the level's end.
    static constexpr float AGENTS_IN_TIME_OUT = 15.0f; // seconds
    static constexpr float KNOCK_DOWN_TIME_OUT = 5.0f; // seconds

    BrScriptTrigger0103End();
    // Takes its walks back from the walkers still in the world.
    ~BrScriptTrigger0103End() override;

    virtual void Create(BrScriptTrigger0103EndDesc* desc) { BrScriptTrigger::Create(desc); }

    BrJunior* GetJunior() const;
    BrEnemy* GetEscort(unsigned int index) const;
    BrEnemy* GetAgent(unsigned int index) const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_ESCORT,
        STEP_SIGHTING,
        STEP_HERO_LINE,
        STEP_RUN_OFF,
        STEP_PLACE_JUNIOR,
        STEP_FIGHT,
        STEP_WAVE,
        STEP_ESCORT_IN,
        STEP_ESCORT_FIGHT,
        STEP_PANIC,
        STEP_HELP,
        STEP_BEATEN,
        STEP_VICTORY_LINE,
        STEP_FINISHER,
        STEP_AGENTS_CALLED,
        STEP_AGENTS_IN,
        STEP_JUNIOR_ANSWER,
        STEP_AGENTS_ORDER,
        STEP_JUNIOR_RUNS,
        STEP_SECOND_AGENT,
        STEP_HERO_PROTEST,
        STEP_PROTEST_TYPED,
        STEP_AGENTS_STRIKE,
        STEP_HEROES_FALL,
        STEP_HEROES_DOWN,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_DONE
    };

    // The escort is made once: a set-up after a reset finds the one it made still there.
    void CreateEscort();
    // The two Agents, made once and parked out of sight until the epilogue calls them in.
    void CreateAgents();
    bool AgentsStopped() const;
    // The heroes in play, script puppets showing their knock-out.
    void ShowHeroesDown();
    void SendWave();
    bool EscortOnScreen() const;
    void LetEscortFight();
    int CountEscortDown() const;
    void Clamp(BrEnemy* enemy) const;
    void RequestJunior(int state);
    // Each wave step gives way to the defeat once Junior is down.
    bool JuniorDown();

    NoxGameAssetHandle m_Junior;
    NoxGameAssetHandle m_Escort[ESCORT_SIZE];
    NoxGameAssetHandle m_Agents[AGENTS];
    float m_FirstSighting = 0.0f; // Junior's x when he came in sight
};
