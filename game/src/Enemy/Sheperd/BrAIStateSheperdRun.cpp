/*
 * Sends the Sheperd round his path for RUN_TIME and then hands over to the breathing state. Enter
 * looks up the nearest path point and aims the arrive behaviour at it; Update moves the aim to a
 * neighbouring point whenever he gets within a randomly drawn corner distance. Exit takes the
 * arrive behaviour out of the steering again, which balances Enter.
 */
#include "BrAIStateSheperdRun.h"

#include "BrAIStateSheperdBreathe.h"
#include "BrCharacterStateSheperdRun.h"
#include "BrSheperd.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

namespace
{
float DrawCornerDistance()
{
    // The remainder stays below CORNER_SPAN, so the largest draw is CORNER_MIN + CORNER_SPAN - 1.
    return static_cast<float>(NoxRandom::Next() % BrAIStateSheperdRun::CORNER_SPAN +
                              BrAIStateSheperdRun::CORNER_MIN);
}
} // namespace

BrAIStateSheperdRun::BrAIStateSheperdRun(BrEnemy* owner) : BrAIStateSheperdRun(owner, 0) {}

BrAIStateSheperdRun::BrAIStateSheperdRun(BrEnemy* owner, int priority)
    : BrAIState(owner, priority), m_Backwards(false), m_CornerDistance(static_cast<float>(CORNER_MIN)),
      m_RunTime(RUN_TIME)
{
}

BrAIStateSheperdRun::~BrAIStateSheperdRun() = default;

void BrAIStateSheperdRun::Enter()
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    sheperd->AddSteering(sheperd->GetArriveBehavior());
    sheperd->RequestCharacterState(new BrCharacterStateSheperdRun(sheperd, RUN_PRIORITY));
    // This sets the index that GetPathPosition reads, so it has to come before the target is set.
    sheperd->ClosestPathPosition();
    sheperd->GetArriveBehavior()->SetTarget(sheperd->GetPathPosition());
    m_Backwards = (NoxRandom::Next() & 1) != 0;
    m_RunTime = RUN_TIME;
    m_CornerDistance = DrawCornerDistance();
}

void BrAIStateSheperdRun::Update(float dt)
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    if ((sheperd->GetPosition() - sheperd->GetPathPosition()).Length() <= m_CornerDistance)
    {
        // The flip is drawn before NextPathPosition, so a change of direction already counts at
        // this corner.
        if (NoxRandom::Next() % TURN_BACK_ODDS == 0)
            m_Backwards = !m_Backwards;
        m_CornerDistance = DrawCornerDistance();
        sheperd->NextPathPosition(m_Backwards);
        sheperd->GetArriveBehavior()->SetTarget(sheperd->GetPathPosition());
    }
    // The time is tested before it is reduced, so breathing is requested on the update after it
    // has run out.
    if (m_RunTime <= 0.0f)
        sheperd->RequestAIState(new BrAIStateSheperdBreathe(sheperd));
    else
        m_RunTime -= dt;
}

void BrAIStateSheperdRun::Exit()
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    sheperd->RemoveSteering(sheperd->GetArriveBehavior());
}
