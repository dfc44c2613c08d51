/*
 * Sets up an Agent on top of the common enemy: his two pursuit behaviours, his idle start and his
 * own deciding state. He owns the behaviours, while his AI states borrow them and add them to or
 * remove them from his steering.
 */
#include "BrAgent.h"

#include "BrAIStateAgentDecide.h"
#include "BrAIStateIdle.h"
#include "BrAgentDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxMessage.h"

BrAgent::BrAgent() : m_bHasUberHit(false) {}

BrAgent::~BrAgent()
{
    // The set must not keep the behaviours that go with this object.
    RemoveSteering(m_pPursuitFront.get());
    RemoveSteering(m_pPursuitOffset.get());
}

void BrAgent::Create(BrAgentDesc* desc)
{
    // The cast selects the overload below; without it this method would call itself.
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrAgent::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // Made only if absent, so a repeated Create keeps the existing behaviours.
    if (!m_pPursuitFront)
        m_pPursuitFront = std::make_unique<BrSteeringBehaviorPursuitFront>();
    if (!m_pPursuitOffset)
        m_pPursuitOffset = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    RequestAIState(new BrAIStateIdle(this));
    // A newly created Agent has his strong charge still ahead of him.
    m_bHasUberHit = false;
    SetVanishOnDeath(true);
    SetMaxAIMode(MAX_AI_MODE);
}

BrAIState* BrAgent::CreateDecideState()
{
    return new BrAIStateAgentDecide(this);
}

void BrAgent::HandleMessage(NoxMessage* message)
{
    // The base handles the message before the Agent's own hit rows are applied.
    BrEnemy::HandleMessage(message);
    BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::OfficerRows());
}
