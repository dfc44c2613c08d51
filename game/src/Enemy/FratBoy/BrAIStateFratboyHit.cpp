/*
 * Keeps a FratBoy standing and turned towards his hero until a wait runs out, then asks for the
 * blow and returns to deciding when its animation ends. Update counts the wait down and calls
 * EndWaitTime, which requests the hit state and registers AnimHitEnd. Exit undoes what Enter and
 * EndWaitTime set up: the stop steering, the pending retry and the callback.
 */
#include "BrAIStateFratboyHit.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"

BrAIStateFratboyHit::BrAIStateFratboyHit(BrEnemy* fratBoy, BrPlayer* hero, float wait)
    : BrAIState(fratBoy), m_Hero(hero), m_Wait(wait)
{
}

BrAIStateFratboyHit::~BrAIStateFratboyHit() = default;

BrPlayer* BrAIStateFratboyHit::GetTarget() const
{
    return m_Hero.GetAs<BrPlayer>();
}

void BrAIStateFratboyHit::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    // A weapon in hand replaces the wait given to the constructor.
    if (m_pOwner->GetWeaponID() != 0)
        m_Wait = ARMED_WAIT;
}

void BrAIStateFratboyHit::Update(float dt)
{
    BrPlayer* hero = GetTarget();
    if (BrEnemyRoster::TargetPlayer(m_pOwner) == nullptr || hero == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    // A blow refused because another change waited is asked for again.
    RetryCharacterState();
    static_cast<BrFratBoy*>(m_pOwner)->TurnTowards(hero);
    // After the blow has been requested the wait stays at or below zero, so this return keeps
    // EndWaitTime from running again.
    if (m_Wait <= 0.0f)
        return;
    m_Wait -= dt;
    if (m_Wait <= 0.0f)
        EndWaitTime();
}

void BrAIStateFratboyHit::EndWaitTime()
{
    BrEnemy* owner = m_pOwner;
    RequestCharacterState([owner] { return new BrCharacterStateHit1(owner, 0); });
    NoxUnicode weapon = BrCharacterStateHelpers::GetWeaponType(owner);
    // Kept in a member because Exit needs the same name to take the callback away.
    m_AnimationName = owner->GetType() + NoxUnicode("_") + weapon + NoxUnicode(BrNames::ANIM_HIT1);
    // The state, not the FratBoy, is the callback's data: a state left early takes exactly its own away.
    if (NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(m_AnimationName, AnimHitEnd, this);
}

void BrAIStateFratboyHit::AnimHitEnd(NoxSpriteAnimationPlayer*, void* state)
{
    BrEnemy* owner = static_cast<BrAIStateFratboyHit*>(state)->m_pOwner;
    owner->RequestAIState(new BrAIStateFratBoyDecide(owner));
}

void BrAIStateFratboyHit::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    CancelCharacterRetry();
    // An empty name means EndWaitTime never ran, so no callback was registered.
    if (m_AnimationName.Length() == 0)
        return;
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(m_AnimationName, AnimHitEnd, this);
}
