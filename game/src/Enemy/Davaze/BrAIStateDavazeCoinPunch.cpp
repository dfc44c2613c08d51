/*
 * Runs the coin punch: summoning, chase, punch. Enter holds Davaze still while the summoning
 * animation plays, the end of that animation swaps the stop steering for a pursuit, and Update
 * requests the punch once a player is in reach. The end of the punch animation sends him to idle
 * and back to deciding. m_Hunted is the switch inside Update: while it is still set after the
 * search for someone to punch the chase goes on, and null lets the punch through.
 */
#include "BrAIStateDavazeCoinPunch.h"

#include "BrAIStateDavazeDecide.h"
#include "BrCharacterStateDavazeCoinPunch.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit1.h"
#include "BrDavaze.h"
#include "BrDavazeNames.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrView.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrAIStateDavazeCoinPunch::BrAIStateDavazeCoinPunch(BrEnemy* owner) : BrAIState(owner), m_Hunted(nullptr) {}

BrAIStateDavazeCoinPunch::~BrAIStateDavazeCoinPunch() = default;

BrDavaze* BrAIStateDavazeCoinPunch::GetDavaze() const
{
    return static_cast<BrDavaze*>(m_pOwner);
}

void BrAIStateDavazeCoinPunch::Enter()
{
    BrDavaze* davaze = GetDavaze();
    davaze->AddSteering(davaze->GetStopBehavior());
    RequestCharacterState([davaze] { return new BrCharacterStateDavazeCoinPunch(davaze); });
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
    {
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_SUMMON),
                                              &EndInvocAnimCallBack, this);
        animations->AddAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH), &EndPunchAnimCallBack,
                                              this);
    }
    m_Hunted = nullptr;
    davaze->SetInvincible(INVINCIBILITY, false);
}

void BrAIStateDavazeCoinPunch::StartHunt()
{
    BrDavaze* davaze = GetDavaze();
    m_Hunted = BrEnemyRoster::TargetPlayer(davaze);
    // With nobody to chase, the stop steering stays on and no pursuit is added.
    if (m_Hunted == nullptr)
        return;
    BrSteeringBehaviorPursuitOffset* pursuit = davaze->GetPursuitOffsetBehavior();
    davaze->AddSteering(pursuit);
    pursuit->SetEvader(m_Hunted);
    // Aims a little inside the punch's range, so that reaching the offset leaves the player within
    // reach: with a range of 100 and a margin of 10 he would head for 90.
    pursuit->SetOffset(davaze->GetHitRange(Hit1) - REACH_MARGIN);
    davaze->RemoveSteering(davaze->GetStopBehavior());
}

// May return someone other than the hunted player: whoever is found first in ground reach will do.
BrPlayer* BrAIStateDavazeCoinPunch::FindPunchable() const
{
    BrDavaze* davaze = GetDavaze();
    return BrEnemyRoster::FirstPlayerInReach(davaze, BrEnemyRoster::GroundReach(davaze->GetHitRange(Hit1)));
}

void BrAIStateDavazeCoinPunch::Update(float)
{
    RetryCharacterState();
    BrDavaze* davaze = GetDavaze();
    BrView::KeepWithin(davaze);
    m_Hunted = BrEnemyRoster::TargetPlayer(davaze);
    if (m_Hunted != nullptr)
        if (BrPlayer* punchable = FindPunchable())
        {
            // Pursuit and speed both go, or he would slide on while punching.
            davaze->RemoveSteering(davaze->GetPursuitOffsetBehavior());
            davaze->SetVelocity(NoxVector3D());
            // On the very same spot there is no direction to take, so the old heading is kept.
            if (BrEnemyRoster::DistanceTo(davaze, punchable) > 0.0f)
                davaze->SetDirection(BrEnemyRoster::DirectionTo(davaze, punchable));
            // This is no lost target: null makes the test below fall through to the punch, as it
            // also does when no player was found.
            m_Hunted = nullptr;
        }
    if (m_Hunted != nullptr)
        return;
    // Without this test a new punch state would be requested on every update while the punch is
    // under way.
    if (dynamic_cast<BrCharacterStateHit1*>(davaze->GetStateMachine()->GetCurrentState()) == nullptr)
        davaze->RequestCharacterState(new BrCharacterStateHit1(davaze));
}

void BrAIStateDavazeCoinPunch::Exit()
{
    BrDavaze* davaze = GetDavaze();
    // Which of the two steerings is on depends on how far the attack got, so both are taken off.
    davaze->RemoveSteering(davaze->GetStopBehavior());
    davaze->RemoveSteering(davaze->GetPursuitOffsetBehavior());
    if (NoxSpriteAnimationPlayer* animations = davaze->GetSpriteAnimationPlayer())
    {
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH_SUMMON),
                                                 &EndInvocAnimCallBack, this);
        animations->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Davaze::ANIM_PUNCH),
                                                 &EndPunchAnimCallBack, this);
    }
    davaze->SetInvincible(0.0f, false);
}

void BrAIStateDavazeCoinPunch::EndInvocAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStateDavazeCoinPunch*>(state)->StartHunt();
}

void BrAIStateDavazeCoinPunch::EndPunchAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    BrDavaze* davaze = static_cast<BrAIStateDavazeCoinPunch*>(state)->GetDavaze();
    BrCharacterStateHelpers::RequestIdle(davaze);
    davaze->RequestAIState(new BrAIStateDavazeDecide(davaze));
}
