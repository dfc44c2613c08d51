#include "BrAIStateZEVCallBackup.h"

#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateZEVCallBackup.h"
#include "BrEnemyRoster.h"
#include "BrZEV.h"
#include "BrZEVNames.h"
#include "NoxSpriteAnimationPlayer.h"

BrAIStateZEVCallBackup::BrAIStateZEVCallBackup(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateZEVCallBackup::~BrAIStateZEVCallBackup() = default;

void BrAIStateZEVCallBackup::Enter()
{
    // He calls from where he stands: no step of a walk carries him on before the call begins.
    m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::ZEV::ANIM_CALL_BACKUP), &EndHitCallBack,
                                              this);
    // Refused while another state waits to begin, the call is asked for again each frame.
    BrEnemy* zev = m_pOwner;
    RequestCharacterState([zev] { return new BrCharacterStateZEVCallBackup(zev); });
}

void BrAIStateZEVCallBackup::EndHitCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrEnemy* zev = static_cast<BrAIStateZEVCallBackup*>(state)->m_pOwner;
    static_cast<BrZEV*>(zev)->CallBackup();
    zev->RequestCharacterState(new BrCharacterStateIdle(zev));
    zev->RequestAIState(new BrAIStateZEVDecide(zev));
}

void BrAIStateZEVCallBackup::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::ZEV::ANIM_CALL_BACKUP), &EndHitCallBack,
                                                 this);
}
