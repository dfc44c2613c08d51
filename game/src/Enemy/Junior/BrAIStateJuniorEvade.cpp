/*
 * Keeps Junior away from the heroes while FratBoys are in play. Each Update steers him to the
 * refuge farthest from the first player, then looks for a reason to leave: no FratBoy left leads
 * to BrAIStateJuniorPanic, and one holding a hero leads to BrAIStateJuniorSpecialAttack if the
 * special hit is allowed. Evade and arrive steering work together for the whole stay.
 */
#include "BrAIStateJuniorEvade.h"

#include "BrAIStateJuniorPanic.h"
#include "BrAIStateJuniorSpecialAttack.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrJunior.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorArrive.h"

NoxVector3D const BrAIStateJuniorEvade::REFUGES[REFUGE_COUNT] = {
    NoxVector3D(200.0f, 50.0f, 0.0f),
    NoxVector3D(-200.0f, 50.0f, 0.0f),
    NoxVector3D(0.0f, -200.0f, 0.0f),
};

BrAIStateJuniorEvade::BrAIStateJuniorEvade(BrEnemy* junior) : BrAIState(junior) {}

BrAIStateJuniorEvade::~BrAIStateJuniorEvade() = default;

void BrAIStateJuniorEvade::Enter()
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    junior->AddSteering(junior->GetEvadeBehavior());
    junior->AddSteering(junior->GetArriveBehavior());
    junior->RequestCharacterState(new BrCharacterStateIdle(junior));
    junior->GetArriveBehavior()->SetTarget(ChoseTarget());
}

NoxVector3D BrAIStateJuniorEvade::ChoseTarget() const
{
    // Only the player at index 0 counts for the choice; without one Junior's own position is the
    // target, so he stays where he is.
    BrPlayer* first = m_pOwner->GetWorld().PlayerAt(0);
    if (first == nullptr)
        return m_pOwner->GetPosition();
    const NoxVector3D from = first->GetPosition();
    NoxVector3D best = REFUGES[0];
    // Squared lengths suffice for comparing. A player at (100, 0, 0) gives 12500, 92500 and 50000,
    // so the second refuge wins; on a tie the earlier one stays.
    for (NoxVector3D const& refuge : REFUGES)
        if ((refuge - from).LengthSquared() > (best - from).LengthSquared())
            best = refuge;
    return best;
}

void BrAIStateJuniorEvade::Update(float)
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    junior->GetArriveBehavior()->SetTarget(ChoseTarget());
    BrPlayer* first = junior->GetWorld().PlayerAt(0);
    if (first != nullptr && junior->GetVelocity().Length() <= junior->GetMinSpeed() &&
        BrEnemyRoster::DistanceTo(junior, first) > 0.0f)
        junior->SetDirection(BrEnemyRoster::DirectionTo(junior, first));
    // The last FratBoy down: he is alone now, and reachable.
    if (!junior->HasFratBoyInPlay())
    {
        junior->RequestAIState(new BrAIStateJuniorPanic(junior));
        // Without this return a request for the special attack could follow the one for panic.
        return;
    }
    if (!junior->GetCanSpecialHit())
        return;
    if (BrEnemy* fratBoy = junior->FindFratBoyHoldingHero())
        junior->RequestAIState(new BrAIStateJuniorSpecialAttack(junior, fratBoy));
}

void BrAIStateJuniorEvade::Exit()
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    junior->RemoveSteering(junior->GetEvadeBehavior());
    junior->RemoveSteering(junior->GetArriveBehavior());
}
