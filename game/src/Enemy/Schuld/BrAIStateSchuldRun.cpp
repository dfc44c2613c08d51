#include "BrAIStateSchuldRun.h"

#include "BrAIStateSchuldShoot.h"
#include "BrCharacterStateIdle.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWayPoint.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSchuldRun::BrAIStateSchuldRun(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateSchuldRun::~BrAIStateSchuldRun() = default;

BrWayPoint* BrAIStateSchuldRun::GetTarget() const
{
    return m_Target.GetAs<BrWayPoint>();
}

void BrAIStateSchuldRun::Enter()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    BrWayPoint* target = schuld->FindWayPoint(nullptr);
    m_Target = NoxGameAssetHandle(target);
    if (target == nullptr)
    {
        schuld->RequestAIState(new BrAIStateSchuldShoot(schuld));
        return;
    }
    schuld->GetArriveBehavior()->SetTarget(target->GetPosition());
    schuld->AddSteering(schuld->GetArriveBehavior());
    schuld->RequestCharacterState(new BrCharacterStateIdle(schuld));
}

void BrAIStateSchuldRun::Update(float)
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    BrWayPoint* target = GetTarget();
    if (target == nullptr)
    {
        // The way point is gone: shoot from here.
        schuld->RequestAIState(new BrAIStateSchuldShoot(schuld));
        return;
    }
    const float distance = (target->GetPosition() - schuld->GetPosition()).Length();
    schuld->GetArriveBehavior()->SetTarget(target->GetPosition());
    bool pressed = false;
    BrWorld& world = schuld->GetWorld();
    if (distance <= NEAR_WAY_POINT)
        for (unsigned int i = 0; i < world.CountPlayers() && !pressed; ++i)
        {
            BrPlayer* hero = world.PlayerAt(i);
            pressed = hero != nullptr && hero->GetCurrentHitPoints() > 0 &&
                      (hero->GetPosition() - schuld->GetPosition()).LengthSquared() <
                          PRESS_DISTANCE * PRESS_DISTANCE;
        }
    // Pressed on to the next way point; at the last one he stops there and fights.
    BrWayPoint* next = pressed ? schuld->FindWayPoint(target) : nullptr;
    pressed = next != nullptr;
    if (pressed)
    {
        target = next;
        m_Target = NoxGameAssetHandle(next);
        schuld->GetArriveBehavior()->SetTarget(next->GetPosition());
    }
    const bool arrived =
        !schuld->IsOnScreen() ||
        (!pressed && schuld->GetVelocity().Length() <= schuld->GetMinSpeed() && distance <= ARRIVED);
    if (!arrived)
        return;
    schuld->RemoveSteering(schuld->GetArriveBehavior());
    schuld->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    schuld->SetPosition(target->GetPosition() + NoxVector3D(STAND_BESIDE, 0.0f, 0.0f));
    schuld->RequestAIState(new BrAIStateSchuldShoot(schuld));
}

void BrAIStateSchuldRun::Exit()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    schuld->RemoveSteering(schuld->GetArriveBehavior());
}
