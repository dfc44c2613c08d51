#pragma once

#include "BrHudLevelTitle.h"
#include "BrScriptTrigger.h"
#include "BrVanScenery.h"
#include "NoxGameAssetHandle.h"

class BrAgent;

struct BrScriptTrigger0201StartDesc : public BrScriptTriggerDesc
{
};

// Opens level 2 in the back of a moving van: the heroes lie knocked out beside two agents, the picture fades
// in under the level's title card, the agents and the heroes exchange eight lines, the heroes get up and
// the fight starts. For as long as the scene lives the van shakes and the scenery behind it passes without
// end. Time attack leaves the lines out.
class BrScriptTrigger0201Start : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float HOLD = 3.0f;              // seconds of black screen before the fade-in
    static constexpr float TITLE = 3.0f;             // seconds the title card stays in a story game
    static constexpr float TIME_ATTACK_TITLE = 1.0f; // and in time attack
    static constexpr float SCENERY_SPEED = 1500.0f;  // world units per second the scenery passes at
    static constexpr float VAN_MIN_Y = -10.0f;       // the van rear's shake band
    static constexpr float VAN_MAX_Y = 10.0f;
    static constexpr char const* VAN_REAR = "L21_P3_IntFourgon_Arriere";

    virtual void Create(BrScriptTrigger0201StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrAgent* GetAgent(unsigned int index) const;
    BrHudLevelTitle const& GetTitle() const { return m_Title; }
    BrVanScenery const& GetScenery() const { return m_Scenery; }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_FADE_IN,
        STEP_TITLE,
        STEP_GET_UP,
        STEP_LINE_2,
        STEP_LINE_3,
        STEP_LINE_4,
        STEP_LINE_5,
        STEP_LINE_6,
        STEP_LINE_7,
        STEP_LINE_8,
        STEP_FIGHT,
        STEP_DONE
    };

    // The bars that hide the world above and below the van, made once: a set-up after a reset finds them.
    void CreateBars();
    void RunSteps(float dt);
    void Shake(float dt);
    // The key of a line: the first for one hero in play, the second for two.
    char const* Line(char const* one, char const* two) const;

    BrVanScenery m_Scenery;
    NoxGameAssetHandle m_Agents[2];
    NoxGameAssetHandle m_Bars[2];
    BrHudLevelTitle m_Title;
    float m_Timer = 0.0f; // seconds
};
