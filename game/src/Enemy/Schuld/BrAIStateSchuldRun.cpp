#include "BrAIStateSchuldRun.h"

#include "BrAIStateSchuldShoot.h"
#include "BrCharacterStateIdle.h"
#include "BrGameConstants.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWayPoint.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <cmath>

BrAIStateSchuldRun::BrAIStateSchuldRun(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateSchuldRun::~BrAIStateSchuldRun() = default;

NoxVector3D BrAIStateSchuldRun::StandPoint(BrWayPoint const& point)
{
    return point.GetPosition() + NoxVector3D(STAND_BESIDE, 0.0f, 0.0f);
}

bool BrAIStateSchuldRun::IsPastTheView(BrSchuld const& schuld, NoxVector3D const& place)
{
    // His box as it stands, moved to the place, against the box the game takes for the screen (a little
    // larger than what shows); without them, his width against the view.
    NoxApplication const* engine = schuld.GetEngine();
    NoxAxisAlignedBox const* screen = engine != nullptr ? engine->GetScreenBox() : nullptr;
    NoxMesh const* mesh = schuld.GetMesh();
    if (screen == nullptr || mesh == nullptr)
        return std::fabs(place.GetX()) > BrGameConstants::VIEW_HALF_WIDTH + schuld.GetWidth() * 0.5f;
    float const shift = place.GetX() - schuld.GetPosition().GetX();
    NoxAxisAlignedBox const* box = mesh->GetBoundingBox();
    return box->GetWorldMinimum().GetX() + shift > screen->GetWorldMaximum().GetX() ||
           box->GetWorldMaximum().GetX() + shift < screen->GetWorldMinimum().GetX();
}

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
    m_Place = schuld->GetPosition();
    m_WasPastTheView = IsPastTheView(*schuld, m_Place);
    schuld->GetArriveBehavior()->SetTarget(StandPoint(*target));
    schuld->AddSteering(schuld->GetArriveBehavior());
    schuld->RequestCharacterState(new BrCharacterStateIdle(schuld));
}

void BrAIStateSchuldRun::Update(float dt)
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
    if (next != nullptr)
    {
        target = next;
        m_Target = NoxGameAssetHandle(next);
    }
    const NoxVector3D stand = StandPoint(*target);
    schuld->GetArriveBehavior()->SetTarget(stand);
    // Where he stood as the frame began, and whether he was seen there: this frame's move already took him
    // on from there.
    const NoxVector3D before = m_Place;
    const bool wasPast = m_WasPastTheView;
    m_Place = schuld->GetPosition();
    m_WasPastTheView = IsPastTheView(*schuld, m_Place);
    // The last stride is his own pace; wholly out of view since the last frame, where nobody sees him, he
    // need not run the whole way to a stand point out of view.
    const bool arrived = next == nullptr && (stand - before).Length() <= schuld->GetMaxSpeed() * dt;
    const bool unseen = wasPast && m_WasPastTheView && IsPastTheView(*schuld, stand);
    if (!arrived && !unseen)
        return;
    schuld->RemoveSteering(schuld->GetArriveBehavior());
    schuld->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    schuld->SetPosition(stand);
    schuld->RequestAIState(new BrAIStateSchuldShoot(schuld));
}

void BrAIStateSchuldRun::Exit()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    schuld->RemoveSteering(schuld->GetArriveBehavior());
}
