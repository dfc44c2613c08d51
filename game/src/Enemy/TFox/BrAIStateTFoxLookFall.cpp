/*
 * Makes the fox stand and watch a chandelier come down. Enter stops him and requests the look-fall
 * pose, Update waits until the chandelier is no longer falling, and then the idle AI takes over.
 */
#include "BrAIStateTFoxLookFall.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateTFoxLookFall.h"
#include "BrEnemy.h"
#include "BrObstacle.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr int LOOK_FALL_PRIORITY = 10;
} // namespace

BrAIStateTFoxLookFall::BrAIStateTFoxLookFall(BrEnemy* owner, int priority, BrObstacle* chandelier)
    : BrAIState(owner, priority), m_Chandelier(chandelier)
{
}

BrAIStateTFoxLookFall::~BrAIStateTFoxLookFall() = default;

void BrAIStateTFoxLookFall::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateTFoxLookFall(m_pOwner, LOOK_FALL_PRIORITY));
}

void BrAIStateTFoxLookFall::Update(float)
{
    // Looked up anew on each update. A chandelier that can no longer be found ends the wait just
    // like one that has landed, so he cannot get stuck watching.
    BrObstacle const* chandelier = m_Chandelier.GetAs<BrObstacle>();
    if (chandelier != nullptr && chandelier->GetIsFalling())
        return;
    // The idle AI stands the held look-fall pose up and hands over to deciding.
    m_pOwner->RequestAIState(new BrAIStateIdle(m_pOwner, LOOK_FALL_PRIORITY));
}

void BrAIStateTFoxLookFall::Exit()
{
    // Balances Enter, so that the next state can move him again.
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
