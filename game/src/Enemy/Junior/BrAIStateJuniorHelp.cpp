/*
 * Stops Junior, puts him in the help pose and makes him invincible; Exit releases the stop and
 * sets a new invincibility time for the moments after.
 */
#include "BrAIStateJuniorHelp.h"

#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateJuniorHelp.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrAIStateJuniorHelp::BrAIStateJuniorHelp(BrEnemy* junior) : BrAIState(junior) {}

BrAIStateJuniorHelp::~BrAIStateJuniorHelp() = default;

void BrAIStateJuniorHelp::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateJuniorHelp(m_pOwner));
    m_pOwner->SetInvincible(HELP_INVINCIBILITY, false);
    // Finds the grabbed state only while the pose requested above has not yet replaced it. The
    // grabber is then told that his captive got away.
    if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(m_pOwner->GetStateMachine()->GetCurrentState()) ==
        nullptr)
        return;
    if (BrPlayer* grabber = m_pOwner->GetGrabber())
        m_pOwner->GetWorld().Send(m_pOwner, grabber, BrNames::MSG_ESCAPED);
}

void BrAIStateJuniorHelp::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    m_pOwner->SetInvincible(AFTER_HELP_INVINCIBILITY, false);
}
