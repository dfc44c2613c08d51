/*
 * Keeps the enemy away from the heroes while he thinks and then sends him leaping at his target.
 * Enter starts the thinking time and the evasion, Update turns him and lets the time run, and
 * EndThinkingTime requests the leap. The first attack skips the wait and is requested on entry.
 */
#include "BrAIStateFatCatDecide.h"

#include "BrAIStateFatCatJumpHit.h"
#include "BrEnemyRoster.h"
#include "BrFatCat.h"
#include "BrPlayer.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorEvade.h"

BrAIStateFatCatDecide::BrAIStateFatCatDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateFatCatDecide::~BrAIStateFatCatDecide() = default;

BrFatCat* BrAIStateFatCatDecide::GetFatCat() const
{
    return static_cast<BrFatCat*>(m_pOwner);
}

void BrAIStateFatCatDecide::Enter()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    // Without a first attack to make, or with nobody to make it on, the wait is a whole number of
    // seconds from 1 to THINK_SECONDS.
    if (GetFatCat()->GetFirstAttack() && target != nullptr)
    {
        LeapOn(target);
        StartThinking(FIRST_ATTACK_THINKING);
    }
    else
        StartThinking(static_cast<float>(NoxRandom::Next() % THINK_SECONDS) + 1.0f);
    // A hero who joined since is kept away from as well.
    BrEnemyRoster::AddPlayersAsPursuers(m_pOwner, GetFatCat()->GetEvadeBehavior());
    m_pOwner->AddSteering(GetFatCat()->GetEvadeBehavior());
}

void BrAIStateFatCatDecide::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // He is turned towards the hero only when he has all but stopped; while he evades, his
    // direction is left alone.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed() &&
        BrEnemyRoster::DistanceTo(m_pOwner, target) > 0.0f)
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    Think(dt);
}

void BrAIStateFatCatDecide::EndThinkingTime()
{
    // The target is looked up again, because the hero may have gone while he was thinking; then
    // there is no leap.
    if (BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner))
        LeapOn(target);
}

void BrAIStateFatCatDecide::LeapOn(BrPlayer* target)
{
    m_pOwner->RequestAIState(new BrAIStateFatCatJumpHit(m_pOwner, target));
    // Any leap uses up the first attack, so later entries into this state wait before leaping.
    GetFatCat()->SetFirstAttack(false);
}

void BrAIStateFatCatDecide::Exit()
{
    m_pOwner->RemoveSteering(GetFatCat()->GetEvadeBehavior());
}
