/*
 * Joins the Yuppie's AI states to his character states and owns the pursuit and evade steering
 * that the AI states add and remove. His attack, dodge and resurrect states all come back through
 * BackToDeciding. An incoming hit is dropped during a teleport, may be escaped by a dodge, and
 * otherwise goes to the standard hit handling. The class also finds the free spots he teleports to
 * and the trigger he may resurrect from.
 */
#include "BrYuppie.h"

#include "BrAIStateIdle.h"
#include "BrAIStateYuppieDecide.h"
#include "BrAIStateYuppieDodge.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringSeparation.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <vector>

namespace
{
// Hits a Yuppie may escape by teleporting away.
bool IsDodgeableHit(NoxUnicode const& name)
{
    for (char const* dodgeable :
         {BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT, BrNames::MSG_HIT_DOZI_SPECIAL_HARD,
          BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD})
        if (name == dodgeable)
            return true;
    return false;
}
} // namespace

BrYuppie::BrYuppie()
    : m_pPursuitOffsetBehavior(std::make_unique<BrSteeringBehaviorPursuitOffset>()),
      m_pEvadeBehavior(std::make_unique<NoxSteeringBehaviorEvade>())
{
}

BrYuppie::~BrYuppie()
{
    // The steering set outlives the behaviours: it lets go of them first.
    RemoveSteering(m_pPursuitOffsetBehavior.get());
    RemoveSteering(m_pEvadeBehavior.get());
}

void BrYuppie::Create(BrEnemyDesc* desc)
{
    // The base takes the desc first, as the lines below already ask for his hit range.
    BrEnemy::Create(desc);
    m_pPursuitOffsetBehavior->SetOffset(GetHitRange(Hit1) - PURSUIT_OFFSET_MARGIN);
    AddPlayersAsPursuers();
    RequestAIState(new BrAIStateIdle(this));
    SetMaxAIMode(MAX_AI_MODE);
    SetFlyOnFall(false);
}

// Runs at creation and again on each entry into deciding, so the evade behaviour can be handed a
// player it was given before. Empty player slots are skipped.
void BrYuppie::AddPlayersAsPursuers()
{
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* player = world.PlayerAt(i))
            m_pEvadeBehavior->AddPursurer(player);
}

// Gives the spot of a teleport that has yet to move him. The pending state is looked at before the
// current one, since it holds the later destination. On false the spot is left untouched.
bool BrYuppie::GetArrival(NoxVector3D& spot) const
{
    NoxTStateMachine<NoxGameAsset> const* machine = GetStateMachine();
    for (NoxTState<NoxGameAsset>* state : {machine->GetPendingState(), machine->GetCurrentState()})
        if (auto* teleport = dynamic_cast<BrCharacterStateYuppieTeleport*>(state);
            teleport && !teleport->HasMoved())
        {
            spot = teleport->GetDestination();
            return true;
        }
    return false;
}

BrAIState* BrYuppie::CreateDecideState()
{
    return new BrAIStateYuppieDecide(this);
}

// Null both when there is no target and when the target is not a player.
BrPlayer* BrYuppie::GetHuntedPlayer() const
{
    return dynamic_cast<BrPlayer*>(GetTargetPredated());
}

// Both machines are asked, idle for the character and a new decision for the AI, so that neither
// stays in a finished action.
void BrYuppie::BackToDeciding()
{
    RequestCharacterState(new BrCharacterStateIdle(this));
    RequestAIState(new BrAIStateYuppieDecide(this));
}

void BrYuppie::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    NoxUnicode const& name = message->GetMessage();
    // Nothing reaches a Yuppie between its vanishing and its reappearance.
    if (IsHitMessage(name) &&
        dynamic_cast<BrCharacterStateYuppieTeleport*>(GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    const bool damage = GetWorld().IsDamageOn();
    // TryDodge comes last because it draws a random number and may change the AI state, which must
    // not happen for a hit that the other tests rule out. A successful dodge uses up the hit.
    if (IsDodgeableHit(name) && !GetInvincible() && damage && TryDodge())
        return;
    // These two hits always ask for the dodge, without a draw, and never reach the standard
    // handling.
    if (name == BrNames::MSG_HIT_TASER || name == BrNames::MSG_HIT_HELICO)
    {
        RequestAIState(new BrAIStateYuppieDodge(this));
        return;
    }
    BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::StandardRows());
}

void BrYuppie::WarnOfBlow(BrCharacter const*)
{
    TryDodge();
}

// True means the blow is escaped. A disabled, dead or unrendered Yuppie cannot dodge.
bool BrYuppie::TryDodge()
{
    if (!GetEnabled() || GetCurrentHitPoints() <= 0 || !GetRender())
        return false;
    // Even odds: a 4 dodges, a 7 does not.
    const bool drawn = NoxRandom::Next() % 2 == 0;
    // Already dodging, he may escape this hit as well, but the running dodge is not started
    // afresh.
    if (dynamic_cast<BrAIStateYuppieDodge*>(GetAIStateMachine()->GetCurrentState()) != nullptr)
        return drawn;
    // A dodge the AI machine refuses does not happen: the hit is taken.
    return drawn && RequestAIState(new BrAIStateYuppieDodge(this));
}

NoxVector3D BrYuppie::ComputeRandomTeleportPosition() const
{
    // Two reappearing on one spot would be drawn as one.
    NoxVector3D spot = ComputeRandomDestination(TELEPORT_MIN_DISTANCE);
    // At most FREE_SPOT_DRAWS spots are drawn, counting the first: a limit of 5 allows four
    // redraws. The last one is returned even if it is taken.
    for (int draw = 1; draw < FREE_SPOT_DRAWS && BrSteeringSeparation::IsSpotTaken(*this, spot); ++draw)
        spot = ComputeRandomDestination(TELEPORT_MIN_DISTANCE);
    return spot;
}

// Returns the first trigger in the world's list that belongs to this Yuppie and can still
// resurrect, or null if there is none. The static cast relies on the selection by kind.
BrEnemyTriggerYuppieResurrect* BrYuppie::ComputeResurrectable() const
{
    std::vector<NoxGameAsset*> const& triggers = GetWorld().Selected(IsOfKind<BrEnemyTriggerYuppieResurrect>);
    for (NoxGameAsset* object : triggers)
    {
        auto* trigger = static_cast<BrEnemyTriggerYuppieResurrect*>(object);
        if (trigger->GetYuppie() == this && trigger->CanResurrect())
            return trigger;
    }
    return nullptr;
}
