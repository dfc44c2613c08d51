/*
 * Holds an enemy without a target for a short random wait, turned towards the first player while
 * it is nearly still, then requests the decision state its class creates. Leaving the state takes
 * the arrive behaviour out of the enemy's steering.
 */
#include "BrAIStateWonder.h"

#include "BrEnemy.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr float WONDER_ARRIVED_DISTANCE = 50.0f; // world units
} // namespace

BrAIStateWonder::BrAIStateWonder(BrEnemy* owner)
    : BrAIState(owner), m_vDestination(0.0f, 0.0f, 0.0f), m_fWaitTime(0.0f),
      m_pArriveBehavior(std::make_unique<NoxSteeringBehaviorArrive>())
{
}

BrAIStateWonder::~BrAIStateWonder() = default;

void BrAIStateWonder::Enter()
{
    m_pOwner->SetAITarget(nullptr, true);
    // A remainder of 17 waits 1.7; the longest draw is 2.9.
    m_fWaitTime = static_cast<float>(NoxRandom::Next() % 30) / 10.0f;
}

void BrAIStateWonder::Update(float dt)
{
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
    {
        // Without a player there is nobody to face.
        BrPlayer* player = m_pOwner->GetWorld().PlayerAt(0);
        if (player != nullptr)
        {
            NoxVector3D toPlayer = player->GetPosition() - m_pOwner->GetPosition();
            toPlayer.Normalize();
            m_pOwner->SetDirection(toPlayer);
        }
    }
    m_fWaitTime -= dt;
    // Nearness to the destination or a spent wait is enough; when no decision state is created,
    // the test runs again next update.
    if ((m_pOwner->GetPosition() - m_vDestination).Length() <= WONDER_ARRIVED_DISTANCE || m_fWaitTime <= 0.0f)
        if (BrAIState* decide = m_pOwner->CreateDecideState())
            m_pOwner->RequestAIState(decide);
}

void BrAIStateWonder::Exit()
{
    m_pOwner->RemoveSteering(m_pArriveBehavior.get());
}
