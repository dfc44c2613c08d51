#pragma once

#include "BrBossScript.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrAgent;
class BrScriptTrigger0302Lustre;
class BrTFox;

struct BrScriptTrigger0303StartDesc : public BrScriptTriggerDesc
{
};

// The third level's boss: the TFox, under the chandeliers of the ballroom. The heroes walk left until he
// comes into view; he says his piece and runs off, and waits further on while the music starts. When the
// heroes reach him the fight starts, with two security Agents at his side; each time every chandelier has
// come down they are hung up again and the Agents who were beaten come back. Beaten, he takes the finisher,
// then the score bonus, the counting recap and a short epilogue before the hand-over. In time attack the
// lines, the finisher and the epilogue are left out and the recap card ends the run.
class BrScriptTrigger0303Start : public BrBossScript
{
public:
    using BrBossScript::Create;

    static constexpr float HOLD = 3.0f;          // seconds before the picture clears
    static constexpr float SIGHTING_X = -550.0f; // the TFox's x beyond which he speaks
    static constexpr float FIGHT_X = -500.0f;    // and beyond which he fights
    // A TFox who never leaves the screen on his run off does not hold the scene back.
    static constexpr float RUN_OFF_TIME_OUT = 10.0f; // seconds
    static constexpr unsigned int AGENTS = 2;

    BrScriptTrigger0303Start();

    virtual void Create(BrScriptTrigger0303StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrTFox* GetTFox() const;
    BrAgent* GetAgent(unsigned int index) const;
    unsigned int CountChandeliers() const { return static_cast<unsigned int>(m_Chandeliers.size()); }

    // Every chandelier found at the firing is down (its fall over); a scene without any never is, so the
    // Agents are not brought back without a chandelier brought down first.
    bool AreChandeliersDown() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_GUARDS,
        STEP_MODE,
        STEP_SIGHTING,
        STEP_HERO_1,
        STEP_TFOX_2,
        STEP_HERO_2,
        STEP_TFOX_3,
        STEP_HERO_3,
        STEP_RUN_OFF,
        STEP_PLACE,
        STEP_FIGHT,
        STEP_BATTLE,
        STEP_FINISHER,
        STEP_HERO_EPILOGUE,
        STEP_TFOX_EPILOGUE,
        STEP_HERO_LAST,
        STEP_FADE_OUT,
        STEP_HAND_OVER,
        STEP_DONE
    };

    // The Agents are made once: a set-up after a reset finds the ones it made still there.
    void CreateAgents();
    void RenewChandeliers();

    std::vector<NoxGameAssetHandle> m_Chandeliers;
    NoxGameAssetHandle m_Agents[AGENTS];
};
