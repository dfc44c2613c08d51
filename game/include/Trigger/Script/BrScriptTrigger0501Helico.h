#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"

class BrHelico;
class BrWayPoint;

struct BrScriptTrigger0501HelicoDesc : public BrScriptTriggerDesc
{
};

// The helicopter's pass over the rooftops: the first hero to reach the zone sends the scene's helicopter
// across the screen, firing along the target way point's ground row, towards the target's side. Without a
// target it flies leftwards along row 0. The helicopter and the target are held by handle.
class BrScriptTrigger0501Helico : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    virtual void Create(BrScriptTrigger0501HelicoDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    void SetTarget(BrWayPoint* target);
    BrWayPoint* GetTarget() const;
    // The helicopter the last first firing found; null before it or once it is gone.
    BrHelico* GetHelico() const;

protected:
    void OnFirstFiring(BrPlayer* hero) override;

private:
    NoxGameAssetHandle m_Helico;
    NoxGameAssetHandle m_Target;
};
