/*
 * Takes a Yuppie out of harm's way: he teleports to a random spot, plays the ricane pose there and
 * goes back to deciding. Enter asks for the teleport, and the ends of the two animations trigger
 * the later steps. Stop steering is on throughout.
 */
#include "BrAIStateYuppieDodge.h"

#include "BrCharacterStateYuppieRicane.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrYuppie.h"
#include "BrYuppieNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

BrAIStateYuppieDodge::BrAIStateYuppieDodge(BrEnemy* owner)
    : BrAIState(owner), m_vDestination(0.0f, 0.0f, 0.0f)
{
}

BrAIStateYuppieDodge::~BrAIStateYuppieDodge() = default;

void BrAIStateYuppieDodge::Enter()
{
    auto* yuppie = static_cast<BrYuppie*>(m_pOwner);
    yuppie->AddSteering(yuppie->GetStopBehavior());
    yuppie->SetAITarget(nullptr, true);
    // The spot is drawn once and copied into the request, so asking again after a refusal does not
    // move the destination.
    m_vDestination = yuppie->ComputeRandomTeleportPosition();
    const NoxVector3D destination = m_vDestination;
    RequestCharacterState([yuppie, destination]
                          { return new BrCharacterStateYuppieTeleport(yuppie, destination); });
    if (NoxSpriteAnimationPlayer* player = yuppie->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                          EndTeleportInCallBack, this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RICANE), EndRicaneCallBack, this);
    }
}

// Only repeats a character state request that was refused; the progress of the dodge comes from
// the callbacks.
void BrAIStateYuppieDodge::Update(float)
{
    RetryCharacterState();
}

// Runs when he has reappeared. The request goes through the state's own helper, so a refused
// ricane is tried again from Update.
void BrAIStateYuppieDodge::EndTeleportInCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* state = static_cast<BrAIStateYuppieDodge*>(data);
    BrCharacter* yuppie = state->m_pOwner;
    state->RequestCharacterState([yuppie] { return new BrCharacterStateYuppieRicane(yuppie); });
}

void BrAIStateYuppieDodge::EndRicaneCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrYuppie*>(static_cast<BrAIStateYuppieDodge*>(data)->m_pOwner)->BackToDeciding();
}

// Must remove the same callbacks that Enter added, since they point at this state. A request still
// waiting to be retried is dropped too, so that it cannot outlast the dodge.
void BrAIStateYuppieDodge::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    if (NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                             EndTeleportInCallBack, this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RICANE), EndRicaneCallBack,
                                             this);
    }
    CancelCharacterRetry();
}
