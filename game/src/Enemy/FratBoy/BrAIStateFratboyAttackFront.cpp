/*
 * Sends a FratBoy at a hero from the front and asks for a hit as soon as the hero is in reach.
 * Otherwise his place among the hero's front attackers shapes the pursuit: the first comes
 * straight in, while the others keep a waiting distance at shifting angles. Places are worked out
 * again on each such update, so a waiting FratBoy moves up when those before him drop out.
 */
#include "BrAIStateFratboyAttackFront.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateFratboyHit.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "NoxRandom.h"

BrAIStateFratboyAttackFront::BrAIStateFratboyAttackFront(BrEnemy* fratBoy, BrPlayer* hero)
    : BrAIState(fratBoy), m_Hero(hero)
{
}

BrAIStateFratboyAttackFront::~BrAIStateFratboyAttackFront() = default;

BrFratBoy* BrAIStateFratboyAttackFront::GetFratBoy() const
{
    return static_cast<BrFratBoy*>(m_pOwner);
}

unsigned int BrAIStateFratboyAttackFront::CountAhead(BrPlayer const* hero, BrEnemy const* fratBoy)
{
    // Enemies of other kinds are left out of the count, so they do not make a FratBoy wait.
    return hero->CountFrontAttackersBefore(
        fratBoy, [](BrEnemy const* enemy) { return KindCast<BrFratBoy>(enemy) != nullptr; });
}

bool BrAIStateFratboyAttackFront::TryPunch(BrPlayer* hero)
{
    BrFratBoy* fratBoy = GetFratBoy();
    if (!BrEnemyRoster::LineReach(fratBoy->GetReach()).Reaches(fratBoy, hero) || !fratBoy->IsInFrontOf(hero))
        return false;
    // The draw adds whole tenths of a second: a remainder of 7 makes the wait 0.7 longer than the
    // shortest.
    const float wait = SHORTEST_WAIT + static_cast<float>(NoxRandom::Next() % WAIT_TENTHS) / 10.0f;
    m_pOwner->RequestAIState(new BrAIStateFratboyHit(m_pOwner, hero, wait));
    return true;
}

void BrAIStateFratboyAttackFront::Enter()
{
    auto* hero = m_Hero.GetAs<BrPlayer>();
    if (hero == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    m_pOwner->SetAITarget(hero, true);
    // A hero already in reach is hit without a chase, so the pursuit may never have been added
    // when Exit removes it.
    if (TryPunch(hero))
        return;
    GetFratBoy()->GetPuisuitFrontBehavior()->SetEvader(hero);
    m_pOwner->AddSteering(GetFratBoy()->GetPuisuitFrontBehavior());
}

void BrAIStateFratboyAttackFront::Update(float)
{
    BrPlayer* hero = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (hero == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    if (TryPunch(hero))
        return;
    BrSteeringBehaviorPursuitFront* pursuit = GetFratBoy()->GetPuisuitFrontBehavior();
    if (CountAhead(hero, m_pOwner) == 0)
    {
        // Both branches set all three values, because the pursuit keeps whatever the other branch
        // gave it when his place changes.
        pursuit->SetFrontDirOffsetAngle(0.0f);
        pursuit->SetFrontDirOffsetDist(FIRST_DISTANCE);
        pursuit->SetKeepInView(false);
    }
    else
    {
        // Drawn anew on each update spent waiting, so he does not settle at one angle.
        pursuit->SetFrontDirOffsetAngle(
            static_cast<float>(NoxRandom::Next() % WAITING_ANGLES - WAITING_ANGLES / 2));
        pursuit->SetFrontDirOffsetDist(WAITING_DISTANCE);
        // The others wait their turn where the players see them, not past the edge the hero faces.
        pursuit->SetKeepInView(true);
    }
}

void BrAIStateFratboyAttackFront::Exit()
{
    // The pursuit belongs to the FratBoy and is used again by later front attacks, which should
    // not start with this setting left on.
    GetFratBoy()->GetPuisuitFrontBehavior()->SetKeepInView(false);
    m_pOwner->RemoveSteering(GetFratBoy()->GetPuisuitFrontBehavior());
}
