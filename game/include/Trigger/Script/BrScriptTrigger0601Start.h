#pragma once

#include "BrLevelIntro.h"

struct BrScriptTrigger0601StartDesc : public BrScriptTriggerDesc
{
};

// The opening of level six in the compound: every enemy freezes, the heroes face right without their
// controls, the picture clears under the title card, the ZEV speaks over the loudspeakers and the active
// hero answers; then the enemies in play wake and the fight begins. The incinerators and the torture room
// behind its windows are heard while one of them is on screen. Time attack shows the short card and the
// same lines; the clock starts in the next scene.
class BrScriptTrigger0601Start : public BrLevelIntro
{
public:
    using BrLevelIntro::Create;

    virtual void Create(BrScriptTrigger0601StartDesc* desc) { BrScriptTrigger::Create(desc); }

    unsigned int GetIncineratorCount() const { return static_cast<unsigned int>(m_Incinerators.size()); }
    unsigned int GetWindowCount() const { return static_cast<unsigned int>(m_Windows.size()); }

protected:
    void OnFirstFiring(BrPlayer* hero) override;
    void RunStep(float dt) override;

private:
    enum Step
    {
        STEP_HOLD,
        STEP_CONTROLS,
        STEP_TITLE,
        STEP_TITLE_END,
        STEP_ZEV_LINE,
        STEP_HERO_LINE,
        STEP_FIGHT,
        STEP_AMBIENT
    };

    std::vector<NoxGameAssetHandle> m_Incinerators;
    std::vector<NoxGameAssetHandle> m_Windows;
};
