#include "BrAIStateFratBoyGrab.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrCharacterStateFratBoyGrab.h"
#include "BrCharacterStateIdle.h"
#include "BrFratBoy.h"
#include "BrFratBoyNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrAIStateFratBoyGrab::BrAIStateFratBoyGrab(BrEnemy* fratBoy, BrPlayer* hero)
    : BrAIState(fratBoy), m_Hero(hero), m_AnswerTime(0.0f), m_Released(false)
{
}

BrAIStateFratBoyGrab::~BrAIStateFratBoyGrab() = default;

BrFratBoy* BrAIStateFratBoyGrab::GetFratBoy() const
{
    return static_cast<BrFratBoy*>(m_pOwner);
}

BrPlayer* BrAIStateFratBoyGrab::GetHero() const
{
    return m_Hero.GetAs<BrPlayer>();
}

bool BrAIStateFratBoyGrab::IsHolding() const
{
    return dynamic_cast<BrCharacterStateFratBoyGrab*>(m_pOwner->GetStateMachine()->GetCurrentState()) !=
           nullptr;
}

void BrAIStateFratBoyGrab::Release()
{
    if (m_Released)
        return;
    m_Released = true;
    if (BrPlayer* hero = GetHero())
        m_pOwner->GetWorld().Send(m_pOwner, hero, BrNames::MSG_FREE);
}

void BrAIStateFratBoyGrab::Enter()
{
    BrPlayer* hero = GetHero();
    if (hero == nullptr || !GetFratBoy()->CanGrab(hero))
    {
        // Someone else got him first, or he got away: nobody to hold.
        m_Released = true;
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    m_pOwner->GetWorld().Send(m_pOwner, hero, BrNames::MSG_GRABBED);
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateIdle(m_pOwner, 0));
    m_pOwner->SetAITarget(nullptr, true);
    m_AnswerTime = ANSWER_TIME;
}

void BrAIStateFratBoyGrab::Update(float dt)
{
    // A hold refused on "GotMe" is asked for again while the answer time lasts.
    RetryCharacterState();
    if (m_AnswerTime <= 0.0f)
        return;
    m_AnswerTime -= dt;
    if (m_AnswerTime > 0.0f || IsHolding())
        return;
    // No hold began: the hero, grabbed or not, is let go.
    CancelCharacterRetry();
    Release();
    m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
}

void BrAIStateFratBoyGrab::HandleMessage(NoxMessage* message)
{
    NoxUnicode const& name = message->GetMessage();
    if (name == BrNames::MSG_ESCAPED)
    {
        m_Released = true;
        NoxTimer* timer = GetFratBoy()->GetNoGrabTimer();
        timer->Reset();
        timer->Start();
        m_pOwner->RequestCharacterState(new BrCharacterStateIdle(m_pOwner, 0));
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
    }
    // Whoever hits him, a hero, an enemy, a prop or a hazard, he lets go.
    if (BrGameAsset::IsHitMessage(name))
        Release();
    if (name == BrNames::FratBoy::MSG_GOT_ME && !m_Released)
    {
        BrEnemy* owner = m_pOwner;
        BrPlayer* hero = GetHero();
        if (RequestCharacterState(
                [owner, hero] {
                    return new BrCharacterStateFratBoyGrab(owner, hero,
                                                           BrCharacterStateFratBoyGrab::GRAB_PRIORITY);
                }))
            m_AnswerTime = 0.0f;
        else
            m_AnswerTime = ANSWER_TIME; // the retry's chance to begin the hold
    }
}

void BrAIStateFratBoyGrab::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    CancelCharacterRetry();
    // However the grab ends, a hero still held is let go.
    Release();
}
