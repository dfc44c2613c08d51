/*
 * Sets up an enemy that owns three steering behaviours, for pursuit, evasion and arrival, which
 * her AI states attach and remove as they need them. She begins in the idle AI state, and
 * CreateDecideState supplies BrAIStateIvyDecide.
 */
#include "BrIvy.h"

#include "BrAIStateIdle.h"
#include "BrAIStateIvyDecide.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorEvade.h"

BrIvy::BrIvy() = default;

BrIvy::~BrIvy()
{
    // The steering set outlives the behaviours: it lets go of them first.
    if (m_pPursuit)
        RemoveSteering(m_pPursuit.get());
    if (m_pEvade)
        RemoveSteering(m_pEvade.get());
    if (m_pArrive)
        RemoveSteering(m_pArrive.get());
}

void BrIvy::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // On a repeated Create the existing behaviours are kept, since the steering set may still
    // point to them; only their settings are applied again.
    if (!m_pPursuit)
        m_pPursuit = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    m_pPursuit->SetOffset(PURSUIT_OFFSET);
    if (!m_pEvade)
        m_pEvade = std::make_unique<NoxSteeringBehaviorEvade>();
    m_pEvade->SetFriendlyDistance(EVADE_DISTANCE);
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    BrEnemyRoster::AddPlayersAsPursuers(this, m_pEvade.get());
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(true);
}

BrAIState* BrIvy::CreateDecideState()
{
    return new BrAIStateIvyDecide(this);
}

void BrIvy::HandleMessage(NoxMessage* message)
{
    // The base class handles the message before it is looked at as a hit.
    BrEnemy::HandleMessage(message);
    BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::FighterRows());
}
