#pragma once

#include "BrHudLevelTitle.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrCharacter;
class BrDoze;
class BrFratBoy;
class BrJunior;

struct BrScriptTrigger0101StartDesc : public BrScriptTriggerDesc
{
};

// The cut scene that opens the game: the enemies freeze (and think again when the fight begins), the mentor
// Doze, Junior and two FratBoys join the scene, the picture fades in under the level's title card, Doze
// greets the heroes in play, Junior and the FratBoys walk in, Doze and Junior exchange lines, Junior walks
// off and the fight begins. The two first lines may be cut short with the confirm action. In time attack a
// short card and the jingle open the run and the fight begins at once.
class BrScriptTrigger0101Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;              // seconds of black screen before the fade-in
    static constexpr float TITLE = 3.0f;             // seconds the title card stays in a story game
    static constexpr float TIME_ATTACK_TITLE = 1.0f; // and in time attack
    static constexpr float LINE = 8.0f;              // seconds of the two first lines, cut short by confirm
    // Waits on the actors' walks: one blocked or never leaving the screen does not hold the game back.
    static constexpr float WALK_IN_TIME_OUT = 10.0f;  // seconds
    static constexpr float WALK_OFF_TIME_OUT = 15.0f; // seconds

    BrScriptTrigger0101Start();
    // Takes its walks back from walkers still in the world.
    ~BrScriptTrigger0101Start() override;

    virtual void Create(BrScriptTrigger0101StartDesc* desc) { BrScriptTrigger::Create(desc); }

    // Doze's greeting for the heroes in play: two heroes of two players greeted together, a hero alone (or
    // the one of two players still in the game) by name; null when no hero is known, and no line is shown.
    static char const* GreetingKey(unsigned int playerCount, unsigned int heroBits);

    BrDoze* GetDoze() const;
    BrJunior* GetJunior() const;
    BrFratBoy* GetFratBoy(unsigned int index) const;
    BrHudLevelTitle const& GetTitle() const { return m_Title; }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_TITLE,
        STEP_GREETING,
        STEP_SECOND_LINE,
        STEP_WALK_IN,
        STEP_WALKERS_STOPPED,
        STEP_DOZE_2,
        STEP_JUNIOR_1,
        STEP_DOZE_3,
        STEP_JUNIOR_2,
        STEP_WALK_OFF,
        STEP_FIGHT,
        STEP_JUNIOR_GONE,
        STEP_DONE
    };

    // The actors are made once: a set-up after a reset finds the ones it made still there.
    void CreateActors();
    void ShowTitle();
    void Greet();
    bool WalkersStopped() const;
    // The fight starts: the enemies the opening stopped and the FratBoys wake, the heroes get their controls
    // and damage comes back; silence first when asked (the break music ends).
    void StartFight(bool silence);
    void HideDozeBubble();

    NoxGameAssetHandle m_Doze;
    NoxGameAssetHandle m_Junior;
    NoxGameAssetHandle m_FratBoys[2];
    BrHudLevelTitle m_Title;
    float m_Timer = 0.0f; // seconds
};
