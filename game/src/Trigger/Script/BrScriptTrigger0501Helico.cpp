/*
 * Sends the world's first helicopter on one attack pass when the trigger first fires. An optional
 * way point decides both the side and the height of the pass.
 */
#include "BrScriptTrigger0501Helico.h"

#include "BrCollisionZone.h"
#include "BrHelico.h"
#include "BrWayPoint.h"
#include "BrWorld.h"

void BrScriptTrigger0501Helico::SetTarget(BrWayPoint* target)
{
    m_Target = NoxGameAssetHandle(target);
}

BrWayPoint* BrScriptTrigger0501Helico::GetTarget() const
{
    return m_Target.GetAs<BrWayPoint>();
}

BrHelico* BrScriptTrigger0501Helico::GetHelico() const
{
    return m_Helico.GetAs<BrHelico>();
}

void BrScriptTrigger0501Helico::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Target, object);
}

void BrScriptTrigger0501Helico::OnFirstFiring(BrPlayer*)
{
    BrHelico* helico = GetWorld().FindFirst<BrHelico>();
    m_Helico = NoxGameAssetHandle(helico);
    if (helico == nullptr)
    {
        Log("no helicopter among the world's objects; no pass");
        return;
    }
    BrWayPoint* target = GetTarget();
    if (target == nullptr)
    {
        // Without a target it still attacks, to the left at height 0.
        helico->AttackLeft(0.0f);
        return;
    }
    float const row = target->GetPerspectiveCollisionZone()->GetCentroid().GetY();
    // The side follows from where the target lies: with the trigger at x 500, a target at 900
    // gives a pass to the right. Equal x values go left.
    if (target->GetPosition().GetX() > GetPosition().GetX())
        helico->AttackRight(row);
    else
        helico->AttackLeft(row);
}
