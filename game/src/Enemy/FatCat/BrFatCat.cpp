/*
 * Owns the pursuit, orbit and evade behaviours that the cat's AI states borrow, and starts him off
 * idle. A message goes through the common enemy handling first and then through hit reception with
 * the fighter rows.
 */
#include "BrFatCat.h"

#include "BrAIStateFatCatDecide.h"
#include "BrAIStateIdle.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrSteeringBehaviorOrbit.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviorEvade.h"

BrFatCat::BrFatCat() : m_FirstAttack(false) {}

BrFatCat::~BrFatCat()
{
    // The steering set outlives the behaviours: it lets go of them first.
    if (m_pPursuit)
        RemoveSteering(m_pPursuit.get());
    if (m_pOrbit)
        RemoveSteering(m_pOrbit.get());
    if (m_pEvade)
        RemoveSteering(m_pEvade.get());
}

void BrFatCat::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // Create can be called again on the same cat: a behaviour already made is kept, so a pointer
    // to it held by the steering stays good, while the offset is set afresh.
    if (!m_pPursuit)
        m_pPursuit = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    m_pPursuit->SetOffset(PURSUIT_OFFSET);
    if (!m_pOrbit)
        m_pOrbit = std::make_unique<BrSteeringBehaviorOrbit>();
    if (!m_pEvade)
        m_pEvade = std::make_unique<NoxSteeringBehaviorEvade>();
    BrEnemyRoster::AddPlayersAsPursuers(this, m_pEvade.get());
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(true);
    SetFlyOnFall(false);
    m_FirstAttack = true;
}

BrAIState* BrFatCat::CreateDecideState()
{
    return new BrAIStateFatCatDecide(this);
}

void BrFatCat::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    BrEnemyRoster::HandleHit(this, message, BrEnemyHitReception::FighterRows());
}
