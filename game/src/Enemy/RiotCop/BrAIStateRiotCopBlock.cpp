/*
 * Keeps a riot cop standing behind his shield until the block time runs out, then requests
 * BrAIStateRiotCopDecide. Hit takes a blocked blow: it sets the time anew and counts, and enough
 * blows make him break out with a charge towards the screen centre.
 */
#include "BrAIStateRiotCopBlock.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRiotCopCharge.h"
#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateRiotCopBlock.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "NoxTStateMachine.h"

BrAIStateRiotCopBlock::BrAIStateRiotCopBlock(BrEnemy* owner)
    : BrAIState(owner), m_fBlockTime(0.0f), m_iBlockedHits(0)
{
}

BrAIStateRiotCopBlock::BrAIStateRiotCopBlock(BrEnemy* owner, int priority)
    : BrAIState(owner, priority), m_fBlockTime(0.0f), m_iBlockedHits(0)
{
}

BrAIStateRiotCopBlock::~BrAIStateRiotCopBlock() = default;

void BrAIStateRiotCopBlock::Enter()
{
    m_iBlockedHits = 0;
    m_fBlockTime = BLOCK_TIME;
    // The blow that made him raise it knocked him out first: no shield over his fall.
    if (m_pOwner->GetCurrentHitPoints() <= 0)
    {
        m_pOwner->RequestAIState(new BrAIStateIdle(m_pOwner));
        return;
    }
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateRiotCopBlock(m_pOwner, SHIELD_PRIORITY));
}

void BrAIStateRiotCopBlock::Update(float dt)
{
    // Knocked out, he must not be sent back to deciding.
    if (m_pOwner->GetCurrentHitPoints() <= 0)
        return;
    if (m_fBlockTime <= 0.0f)
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
    else
        m_fBlockTime -= dt;
}

void BrAIStateRiotCopBlock::Hit()
{
    auto* shield =
        dynamic_cast<BrCharacterStateRiotCopBlock*>(m_pOwner->GetStateMachine()->GetCurrentState());
    // A blow counts only once the shield state is really current, not while it is merely
    // requested.
    if (shield == nullptr)
        return;
    // Tested for equality, so the charge is requested once per stay: with a BREAK_OUT_HITS of 3,
    // the third blow asks for it and a fourth does not.
    if (++m_iBlockedHits == BREAK_OUT_HITS)
        m_pOwner->RequestAIState(new BrAIStateRiotCopCharge(
            m_pOwner, BrEnemyRoster::TowardsScreenCentre(m_pOwner), BREAK_OUT_DISTANCE));
    m_fBlockTime = BLOCK_TIME_AFTER_HIT;
    shield->Hit();
}

void BrAIStateRiotCopBlock::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
