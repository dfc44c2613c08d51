#pragma once

#include "BrLevelIntro.h"

class BrAgent;

struct BrScriptTrigger0301StartDesc : public BrScriptTriggerDesc
{
};

// The opening of level three in the park: the first agent freezes, the picture clears under the title
// card while the heroes may walk, and once the agent has come into view the active hero and the agent
// exchange a line each before the fight. The fountains are heard while one of them is on screen. In time
// attack the clock starts with the card's end and the fight at once.
class BrScriptTrigger0301Start : public BrLevelIntro
{
public:
    using BrLevelIntro::Create;

    virtual void Create(BrScriptTrigger0301StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrAgent* GetAgent() const;
    unsigned int GetFountainCount() const { return static_cast<unsigned int>(m_Fountains.size()); }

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
        STEP_LAST_LINE,
        STEP_FIGHT,
        STEP_AMBIENT
    };

    NoxGameAssetHandle m_Agent;
    std::vector<NoxGameAssetHandle> m_Fountains;
};
