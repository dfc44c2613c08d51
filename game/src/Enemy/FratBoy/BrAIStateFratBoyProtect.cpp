/*
 * Keeps a FratBoy between an ally and one hero by means of the interpose steering. While he stands
 * guard he hits the hero if he comes close enough in front, and he goes back to deciding once that
 * hero is down or gone.
 */
#include "BrAIStateFratBoyProtect.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateFratboyHit.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorInterpose.h"

BrAIStateFratBoyProtect::BrAIStateFratBoyProtect(BrEnemy* fratBoy, BrEnemy* ally, BrPlayer* hero)
    : BrAIState(fratBoy), m_Ally(ally), m_Hero(hero)
{
}

BrAIStateFratBoyProtect::~BrAIStateFratBoyProtect() = default;

BrEnemy* BrAIStateFratBoyProtect::GetAlly() const
{
    return m_Ally.GetAs<BrEnemy>();
}

BrPlayer* BrAIStateFratBoyProtect::GetThreat() const
{
    return m_Hero.GetAs<BrPlayer>();
}

BrFratBoy* BrAIStateFratBoyProtect::GetFratBoy() const
{
    return static_cast<BrFratBoy*>(m_pOwner);
}

void BrAIStateFratBoyProtect::Enter()
{
    BrSteeringBehaviorInterpose* interpose = GetFratBoy()->GetInterposeBehavior();
    interpose->SetTarget(m_Ally.GetAs<BrCharacter>());
    interpose->SetThreat(m_Hero.GetAs<BrCharacter>());
    m_pOwner->AddSteering(interpose);
}

void BrAIStateFratBoyProtect::Update(float)
{
    auto* hero = m_Hero.GetAs<BrPlayer>();
    // A hero who is down, or gone, needs no more keeping away.
    if (hero == nullptr || hero->GetCurrentHitPoints() < 1)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    BrFratBoy* fratBoy = GetFratBoy();
    // The margin makes him wait until the hero is well inside his reach: a reach of 100 with a
    // margin of 10 would need a distance below 90.
    if (BrEnemyRoster::DistanceTo(fratBoy, hero) < fratBoy->GetReach() - REACH_MARGIN &&
        fratBoy->IsInFrontOf(hero))
        m_pOwner->RequestAIState(new BrAIStateFratboyHit(m_pOwner, hero, WAIT));
    // Interposing can leave him at rest, so he is turned to face the hero when his speed is at or
    // below the minimum.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        fratBoy->TurnTowards(hero);
}

void BrAIStateFratBoyProtect::Exit()
{
    m_pOwner->RemoveSteering(GetFratBoy()->GetInterposeBehavior());
}
