#include "BrAIStateRiotCopCharge.h"

#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemyRoster.h"
#include "BrRiotCop.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxTStateMachine.h"

BrAIStateRiotCopCharge::BrAIStateRiotCopCharge(BrEnemy* owner, NoxVector3D const& direction, float distance)
    : BrAIState(owner), m_vDirection(direction), m_fDistance(distance)
{
}

BrAIStateRiotCopCharge::~BrAIStateRiotCopCharge() = default;

void BrAIStateRiotCopCharge::Enter()
{
    m_vStartPosition = m_pOwner->GetPosition();
    m_vLastPlace = PlaceInStreet();
    m_vStartPlace = m_vLastPlace;
    m_fStalledTime = 0.0f;
    if (IsOneWay())
    {
        BrRiotCop::OneWayRun const& run =
            static_cast<BrRiotCop*>(m_pOwner)->TakeUpOneWayRun({m_vDirection, m_vStartPlace, m_fDistance});
        m_vDirection = run.direction;
        m_vStartPlace = run.start;
        m_fDistance = run.distance;
    }
    if (BrSteeringBehavoirCharge* charge = static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior())
    {
        m_pOwner->AddSteering(charge);
        charge->SetChargeDirection(m_vDirection);
    }
    m_pOwner->RequestCharacterState(new BrCharacterStateRiotCopCharge(m_pOwner, m_vDirection));
}

bool BrAIStateRiotCopCharge::IsOneWay() const
{
    return m_pOwner->GetAIMode() == 1;
}

NoxVector3D BrAIStateRiotCopCharge::PlaceInStreet() const
{
    return m_pOwner->GetPosition() - m_pOwner->GetWorld().ScrollOffset();
}

void BrAIStateRiotCopCharge::TakeBackTheBody()
{
    // The idle a decision asks for, or the walk it turns into while he still moves, can be pending when the
    // charge asks for his body, which then goes unheeded: he would run on in it, striking nobody.
    NoxTStateMachine<NoxGameAsset>* body = m_pOwner->GetStateMachine();
    NoxTState<NoxGameAsset>* current = body->GetCurrentState();
    if (body->GetPendingState() == nullptr && (dynamic_cast<BrCharacterStateIdle*>(current) != nullptr ||
                                               dynamic_cast<BrCharacterStateWalk*>(current) != nullptr))
        m_pOwner->RequestCharacterState(new BrCharacterStateRiotCopCharge(m_pOwner, m_vDirection));
}

bool BrAIStateRiotCopCharge::IsRunOver(NoxVector3D const& place) const
{
    if (!IsOneWay())
        return m_fStalledTime >= STALL_TIME ||
               (m_pOwner->GetPosition() - m_vStartPosition).Length() >= m_fDistance;
    // Counted along his way from the run's first start; over once nobody sees him vanish, held or not.
    const float covered = (place.GetX() - m_vStartPlace.GetX()) * m_vDirection.GetX();
    return (covered >= m_fDistance || m_fStalledTime >= STALL_TIME) &&
           BrView::IsPast(m_pOwner, m_vDirection.GetX());
}

void BrAIStateRiotCopCharge::Update(float dt)
{
    // The one-way charger aims at nobody: a lost target does not end his run.
    if (!IsOneWay() && BrEnemyRoster::TargetPlayer(m_pOwner) == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    m_vDirection = NoxVector3D(m_vDirection.GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    if (BrSteeringBehavoirCharge* charge = static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior())
        charge->SetChargeDirection(m_vDirection);
    TakeBackTheBody();
    m_pOwner->SetInvincible(CHARGE_INVINCIBILITY, false);
    // A wall or a pit's edge that holds him back ends the run: he would charge on the spot for ever.
    NoxVector3D const place = PlaceInStreet();
    float const progress = (place.GetX() - m_vLastPlace.GetX()) * m_vDirection.GetX();
    m_vLastPlace = place;
    m_fStalledTime = progress < STALL_PROGRESS ? m_fStalledTime + dt : 0.0f;
    if (IsRunOver(place))
    {
        if (IsOneWay())
        {
            // The one-way charger leaves the game.
            m_pOwner->SetEnabled(false, true);
            m_pOwner->SetIsAIActive(false);
            m_pOwner->SetRender(false, true);
        }
        else
            m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
        return;
    }
    if (IsOneWay() && m_fStalledTime >= STALL_TIME)
    {
        // Held where he can be seen, the one-way charger does not vanish: he stays and fights as any riot
        // cop.
        m_pOwner->SetAIMode(0);
        m_pOwner->RequestAIState(new BrAIStateRiotCopDecide(m_pOwner));
    }
}

void BrAIStateRiotCopCharge::Exit()
{
    m_pOwner->RemoveSteering(static_cast<BrRiotCop*>(m_pOwner)->GetChargeBehavior());
    m_pOwner->SetInvincible(AFTER_CHARGE_INVINCIBILITY, false);
}
