/*
 * Chases a player until the riot cop's current default hit can reach him, then hands over to
 * BrAIStateRiotCopHit. The target is asked for again in each Update, and with none left control
 * goes back to BrAIStateRiotCopDecide.
 */
#include "BrAIStateRiotCopAttack.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrAIStateRiotCopHit.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrRiotCop.h"
#include "BrSteeringBehaviorPursuitOffset.h"

BrAIStateRiotCopAttack::BrAIStateRiotCopAttack(BrEnemy* owner, BrPlayer* player)
    : BrAIState(owner), m_pPlayer(player)
{
}

BrAIStateRiotCopAttack::~BrAIStateRiotCopAttack() = default;

BrPlayer* BrAIStateRiotCopAttack::GetPlayer() const
{
    return m_pPlayer.GetAs<BrPlayer>();
}

void BrAIStateRiotCopAttack::Enter()
{
    m_pOwner->SetAITarget(GetPlayer(), true);
    // The pursuit behaviour may be missing; he then gets no steering from this state.
    if (BrSteeringBehaviorPursuitOffset* pursuit =
            static_cast<BrRiotCop*>(m_pOwner)->GetPuisuitOffsetBehavior())
    {
        pursuit->SetEvader(GetPlayer());
        m_pOwner->AddSteering(pursuit);
    }
}

void BrAIStateRiotCopAttack::Update(float)
{
    BrPlayer* player = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_pPlayer = NoxGameAssetHandle(player);
    if (player == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    // The reach comes from the hit he would use now, so a longer default hit lets him strike from
    // farther away.
    if (BrEnemyRoster::LineReach(m_pOwner->GetHitRange(m_pOwner->GetCurrentDafaultHit()))
            .Reaches(m_pOwner, player))
        m_pOwner->RequestAIState(new BrAIStateRiotCopHit(m_pOwner, player));
}

void BrAIStateRiotCopAttack::Exit()
{
    m_pOwner->RemoveSteering(static_cast<BrRiotCop*>(m_pOwner)->GetPuisuitOffsetBehavior());
}
