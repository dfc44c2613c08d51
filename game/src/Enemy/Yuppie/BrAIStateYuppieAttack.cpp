/*
 * Drives a Yuppie's attack as a chain of character states, each begun when an animation ends. He
 * closes in by pursuit steering, then either strikes a player in reach or teleports in front of
 * the hunted one and strikes on reappearing. After the blow he teleports to a random spot, plays
 * the ricane pose and goes back to deciding. m_iStepCount tells the first reappearance from the
 * second, since both end the same animation. Enter and Exit must stay paired, because the
 * callbacks hold a raw pointer to this state.
 */
#include "BrAIStateYuppieAttack.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateYuppieRicane.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringSeparation.h"
#include "BrView.h"
#include "BrYuppie.h"
#include "BrYuppieNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>

BrAIStateYuppieAttack::BrAIStateYuppieAttack(BrEnemy* owner, BrPlayer* target)
    : BrAIState(owner), m_Target(target), m_fTeleportDistance(0.0f), m_bAttackStarted(false), m_iStepCount(0)
{
}

BrAIStateYuppieAttack::~BrAIStateYuppieAttack() = default;

// The cast is unchecked, so this state must only be given a BrYuppie as owner.
BrYuppie* BrAIStateYuppieAttack::GetYuppie() const
{
    return static_cast<BrYuppie*>(m_pOwner);
}

BrPlayer* BrAIStateYuppieAttack::GetTarget() const
{
    return m_Target.GetAs<BrPlayer>();
}

float BrAIStateYuppieAttack::GetHit1Range() const
{
    return m_pOwner->GetHitRange(Hit1);
}

// Gives the point one Hit1 range ahead of the way the target faces, or another spot on his line if
// that one is taken. A heading with no X part counts as facing left.
NoxVector3D BrAIStateYuppieAttack::FrontOf(BrPlayer* target) const
{
    const float range = GetHit1Range();
    const float facing = target->GetDirection().GetX() > 0.0f ? 1.0f : -1.0f;
    NoxVector3D const at = target->GetPosition();
    NoxVector3D const front = at + NoxVector3D(facing * range, 0.0f, 0.0f);
    if (!BrSteeringSeparation::IsSpotTaken(*m_pOwner, front))
        return front;
    // Two Yuppies landing on one spot would strike and fall as one figure. Another spot lies on his ground
    // line in view (from past the view's edge a blow lands on no hero): nearer him first, then farther out.
    constexpr float STEP = BrSteeringSeparation::RADIUS;
    float const bound = BrView::BoundX(m_pOwner);
    NoxVector3D spot = front;
    // Tries the side the target faces, then the side behind him. The spot that passes stays in the
    // captured variable, which is what the loops below return.
    auto freeBeside = [&](float reach)
    {
        for (float const side : {facing, -facing})
        {
            spot = at + NoxVector3D(side * reach, 0.0f, 0.0f);
            if (std::fabs(spot.GetX()) <= bound && !BrSteeringSeparation::IsSpotTaken(*m_pOwner, spot))
                return true;
        }
        return false;
    };
    // With a range of 100 and a STEP of 30 the reaches tried are 100, 70 and 40. Stopping at STEP
    // keeps him from landing on the target himself.
    for (float reach = range; reach >= STEP; reach -= STEP)
        if (freeBeside(reach))
            return spot;
    // Twice the bound is the widest gap between two points in view, so going farther out could
    // find nothing for a target in view.
    for (float reach = range + STEP; reach <= 2.0f * bound; reach += STEP)
        if (freeBeside(reach))
            return spot;
    // With every tried spot taken or out of view, sharing the front spot is accepted.
    return front;
}

void BrAIStateYuppieAttack::Enter()
{
    BrYuppie* yuppie = GetYuppie();
    BrPlayer* target = GetTarget();
    BrSteeringBehaviorPursuitOffset* pursuit = yuppie->GetPuisuitOffsetBehavior();
    yuppie->AddSteering(pursuit);
    yuppie->SetAITarget(target, true);
    pursuit->SetOffset(GetHit1Range() - PURSUIT_OFFSET_MARGIN);
    pursuit->SetEvader(target);
    const float start = target != nullptr ? (target->GetPosition() - yuppie->GetPosition()).Length() : 0.0f;
    // He teleports once a third of the way is covered: from 600 away the threshold is 400. The
    // floor just past the Hit1 range takes over for short starts.
    m_fTeleportDistance = std::max(start / 3.0f + start / 3.0f, GetHit1Range() + TELEPORT_MARGIN);
    m_bAttackStarted = false;
    m_iStepCount = 0;
    const bool onLine = target != nullptr && target->ComputeAxisDistance(yuppie).GetY() == 0.0f;
    // A threshold of 0 makes a near Yuppie walk all the way. Update then teleports him only if he
    // stands exactly on the target, and otherwise waits for a player to come in reach.
    if ((start < WALK_DISTANCE_ON_LINE && onLine) || start < WALK_DISTANCE)
        m_fTeleportDistance = 0.0f;
    if (NoxSpriteAnimationPlayer* player = yuppie->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                          EndTeleportInCallBack, this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_HIT1), EndHitCallBack, this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RICANE), EndRicaneCallBack, this);
    }
}

// Follows whichever player is hunted now, not the one given at construction, and gives up the
// attack when there is none. Once the attack has started, the animation callbacks carry it on and
// little is left to do here.
void BrAIStateYuppieAttack::Update(float)
{
    RetryCharacterState();
    BrYuppie* yuppie = GetYuppie();
    BrPlayer* target = yuppie->GetHuntedPlayer();
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        yuppie->BackToDeciding();
        return;
    }
    if (!m_bAttackStarted)
    {
        const float distance = (target->GetPosition() - yuppie->GetPosition()).Length();
        // Still beyond the threshold he keeps walking, and strikes any player who comes in reach
        // on the way.
        if (m_fTeleportDistance < distance)
            StrikePlayerInReach();
        // A refused request is made again at the next update rather than waited on.
        else if (yuppie->RequestCharacterState(new BrCharacterStateYuppieTeleport(yuppie, FrontOf(target))))
        {
            yuppie->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
            yuppie->RemoveSteering(yuppie->GetPuisuitOffsetBehavior());
            m_bAttackStarted = true;
        }
        return;
    }
    // Until the first strike the teleport's destination follows the target, so he reappears before
    // where the target stands now. Later teleports are the escape to a random spot and must not be
    // redirected, hence the test on the step count.
    if (m_iStepCount == 0)
        if (auto* teleport =
                dynamic_cast<BrCharacterStateYuppieTeleport*>(yuppie->GetStateMachine()->GetCurrentState()))
            teleport->SetDestination(FrontOf(target));
}

// Strikes the first player the roster finds in reach, who need not be the hunted one. Returns true
// only if the strike was accepted; a refused one leaves him walking but already turned to that
// player.
bool BrAIStateYuppieAttack::StrikePlayerInReach()
{
    BrYuppie* yuppie = GetYuppie();
    if (BrPlayer* player =
            BrEnemyRoster::FirstPlayerInReach(yuppie, BrEnemyRoster::GroundReach(GetHit1Range())))
    {
        NoxVector3D toPlayer = player->GetPosition() - yuppie->GetPosition();
        const float length = toPlayer.Length();
        // On the player's very spot there is no direction to take, and dividing by the length
        // would divide by zero.
        if (length > 0.0f)
            yuppie->SetDirection(toPlayer / length);
        if (!yuppie->RequestCharacterState(new BrCharacterStateHit1(yuppie)))
            return false;
        yuppie->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        yuppie->RemoveSteering(yuppie->GetPuisuitOffsetBehavior());
        // The walking strike counts as the first step, so the next reappearance leads to the
        // ricane and not to a second blow.
        ++m_iStepCount;
        m_bAttackStarted = true;
        return true;
    }
    return false;
}

// Count 1 is the arrival in front of the target, followed by the strike; count 2 is the arrival
// after the escape, followed by the ricane.
void BrAIStateYuppieAttack::HandleEndTeleport()
{
    ++m_iStepCount;
    BrCharacter* yuppie = m_pOwner;
    if (m_iStepCount == 1)
        RequestCharacterState([yuppie] { return new BrCharacterStateHit1(yuppie); });
    else
        RequestCharacterState([yuppie] { return new BrCharacterStateYuppieRicane(yuppie); });
}

void BrAIStateYuppieAttack::EndTeleportInCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrAIStateYuppieAttack*>(data)->HandleEndTeleport();
}

void BrAIStateYuppieAttack::EndHitCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* state = static_cast<BrAIStateYuppieAttack*>(data);
    BrYuppie* yuppie = state->GetYuppie();
    // Drawn once and captured by value, so a retried request still goes to the same spot.
    const NoxVector3D destination = yuppie->ComputeRandomTeleportPosition();
    state->RequestCharacterState([yuppie, destination]
                                 { return new BrCharacterStateYuppieTeleport(yuppie, destination); });
}

void BrAIStateYuppieAttack::EndRicaneCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrAIStateYuppieAttack*>(data)->GetYuppie()->BackToDeciding();
}

// Undoes Enter with the same names, functions and pointer. The steering may already be gone if the
// attack had started, and is removed here for an attack cut short before that.
void BrAIStateYuppieAttack::Exit()
{
    BrYuppie* yuppie = GetYuppie();
    yuppie->RemoveSteering(yuppie->GetPuisuitOffsetBehavior());
    if (NoxSpriteAnimationPlayer* player = yuppie->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                             EndTeleportInCallBack, this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_HIT1), EndHitCallBack, this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_RICANE), EndRicaneCallBack,
                                             this);
    }
    CancelCharacterRetry();
}
