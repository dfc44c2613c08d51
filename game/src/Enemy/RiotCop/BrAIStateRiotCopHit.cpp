/*
 * Brings the riot cop up to a hero and lands a short series of blows. Update steers him in and
 * starts the first blow; after that the end of each hit animation drives the series, through
 * AnimHitEnd and ComputeContinueHit, while Update stands aside. A lost target, a hero out of reach
 * or a finished series sends him back to deciding. Exit takes back the callback and both
 * steerings, whichever way the state ends.
 */
#include "BrAIStateRiotCopHit.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrRiotCop.h"
#include "BrRiotCopNames.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

namespace
{

// Both the start of a blow and its repetition use this test, so they agree on the reach, which is
// that of his current default hit.
bool InReachAndLine(BrEnemy* cop, BrPlayer* player)
{
    return BrEnemyRoster::LineReach(cop->GetHitRange(cop->GetCurrentDafaultHit())).Reaches(cop, player);
}
} // namespace

BrAIStateRiotCopHit::BrAIStateRiotCopHit(BrEnemy* owner, BrPlayer* player)
    : BrAIState(owner), m_pPlayer(player), m_iHitCount(0)
{
}

BrAIStateRiotCopHit::~BrAIStateRiotCopHit() = default;

void BrAIStateRiotCopHit::Enter()
{
    auto* player = m_pPlayer.GetAs<BrPlayer>();
    m_pOwner->SetAITarget(player, true);
    if (BrSteeringBehaviorPursuitOffset* pursuit =
            static_cast<BrRiotCop*>(m_pOwner)->GetPuisuitOffsetBehavior())
    {
        pursuit->SetEvader(player);
        // The pursuit aims for a point inside the reach of Hit1: with a range of 100 and a margin
        // of 10 he would close in to 90, not stop at the very limit.
        pursuit->SetOffset(m_pOwner->GetHitRange(Hit1) - STRIKE_MARGIN);
        m_pOwner->AddSteering(pursuit);
    }
    // The callback gets this state as a bare pointer, so Exit must remove it with the same name,
    // function and pointer.
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::RiotCop::ANIM_HIT), &AnimHitEnd, this);
    m_iHitCount = 0;
}

void BrAIStateRiotCopHit::Update(float)
{
    BrPlayer* player = BrEnemyRoster::TargetPlayer(m_pOwner);
    // The target is read anew each frame, since it can change or be lost during the approach.
    m_pPlayer = NoxGameAssetHandle(player);
    if (player == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    // While a blow plays there is nothing to steer; ComputeContinueHit chooses what follows.
    if (dynamic_cast<BrCharacterStateHit1*>(m_pOwner->GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    if (!InReachAndLine(m_pOwner, player))
    {
        // Braked by the stop behaviour, the walk can come to rest just short of the reach: he decides anew
        // rather than stand there.
        if (m_pOwner->GetVelocity().LengthSquared() == 0.0f)
            m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    // A blow refused by a change that already waits is tried again at a later frame, still closing in.
    if (!m_pOwner->RequestCharacterState(new BrCharacterStateHit1(m_pOwner, BLOW_PRIORITY)))
        return;
    // Done only once the blow is accepted: dropping the pursuit earlier would leave him standing
    // after a refusal.
    m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, player));
    m_pOwner->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    m_pOwner->RemoveSteering(static_cast<BrRiotCop*>(m_pOwner)->GetPuisuitOffsetBehavior());
}

void BrAIStateRiotCopHit::AnimHitEnd(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStateRiotCopHit*>(state)->ComputeContinueHit();
}

void BrAIStateRiotCopHit::ComputeContinueHit()
{
    // The hero may have gone while the animation played, so the target is looked up before the
    // blow is counted.
    BrPlayer* player = BrEnemyRoster::TargetPlayer(m_pOwner);
    m_pPlayer = NoxGameAssetHandle(player);
    if (player == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    // Counted before the comparison, so BLOWS_IN_A_ROW is the full length of the series: with 3,
    // counts 1 and 2 strike again and count 3 goes back to deciding.
    ++m_iHitCount;
    if (InReachAndLine(m_pOwner, player) && m_iHitCount < BLOWS_IN_A_ROW)
    {
        // The next blow plays the same animation from its start.
        if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
            animations->SetCurrentFrame(0);
        m_pOwner->RequestCharacterState(new BrCharacterStateHit1(m_pOwner, BLOW_PRIORITY));
    }
    else
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
}

void BrAIStateRiotCopHit::Exit()
{
    if (NoxSpriteAnimationPlayer* animations = m_pOwner->GetSpriteAnimationPlayer())
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::RiotCop::ANIM_HIT), &AnimHitEnd, this);
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
    // The pursuit is already gone if a blow was started, but is still in place when he leaves
    // during the approach.
    m_pOwner->RemoveSteering(static_cast<BrRiotCop*>(m_pOwner)->GetPuisuitOffsetBehavior());
}
