#pragma once

#include "BrLevelIntro.h"

class BrYuppie;

struct BrScriptTrigger0401StartDesc : public BrScriptTriggerDesc
{
};

// The opening of level four in the offices: the first yuppie freezes, the picture clears under the title
// card while the heroes may walk, and once the yuppie has come into view he and the active hero exchange
// three lines before the fight. In time attack the clock starts with the card's end and the fight at once.
class BrScriptTrigger0401Start : public BrLevelIntro
{
public:
    using BrLevelIntro::Create;

    virtual void Create(BrScriptTrigger0401StartDesc* desc) { BrScriptTrigger::Create(desc); }

    BrYuppie* GetYuppie() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_CONTROLS,
        STEP_TITLE,
        STEP_YUPPIE_LINE,
        STEP_HERO_LINE,
        STEP_YUPPIE_LINE_2,
        STEP_LAST_LINE,
        STEP_FIGHT,
        STEP_DONE
    };

    NoxGameAssetHandle m_Yuppie;
};
