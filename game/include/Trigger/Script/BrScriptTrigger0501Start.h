#pragma once

#include "BrLevelIntro.h"

class BrAgent;

struct BrScriptTrigger0501StartDesc : public BrScriptTriggerDesc
{
};

// The opening of level five on the roofs: two agents freeze, the heroes face them without their controls,
// the picture clears under the title card and the active hero and the first agent exchange six lines; the
// fight sound, then the level's music, start the fight. In time attack the clock starts with the card's
// end and the fight at once.
class BrScriptTrigger0501Start : public BrLevelIntro
{
public:
    using BrLevelIntro::Create;

    virtual void Create(BrScriptTrigger0501StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrAgent* GetAgent(unsigned int index) const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_CONTROLS,
        STEP_TITLE,
        STEP_HERO_LINE,
        STEP_AGENT_LINE,
        STEP_HERO_LINE_2,
        STEP_AGENT_LINE_2,
        STEP_AGENT_LINE_3,
        STEP_HERO_LINE_3,
        STEP_FIGHT,
        STEP_DONE
    };

    NoxGameAssetHandle m_Agents[2];
};
