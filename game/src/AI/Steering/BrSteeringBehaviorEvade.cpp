/*
 * Sums a flee force from the predicted place of each near pursuer that moves and faces the owner,
 * and brakes when the sum is zero. The players can serve as pursuers: they are added from the
 * owner's world at the start of each Compute, so the list follows the game. A blocked owner flees
 * from mirrored places instead, until a near pursuer is behind it.
 */
#include "BrSteeringBehaviorEvade.h"

#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehaviorFlee.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

namespace
{
constexpr float ENOUGH_EVADED_DISTANCE = 500.0f; // world units, whatever the friendly distance
} // namespace

BrSteeringBehaviorEvade::BrSteeringBehaviorEvade() : m_Blocked(false), m_PursuedByPlayers(false) {}

// The block belongs to the other owner's situation, so a copy starts unblocked.
BrSteeringBehaviorEvade::BrSteeringBehaviorEvade(BrSteeringBehaviorEvade const& other)
    : NoxSteeringBehaviorEvade(other), m_Blocked(false), m_PursuedByPlayers(other.m_PursuedByPlayers)
{
}

BrSteeringBehaviorEvade& BrSteeringBehaviorEvade::operator=(BrSteeringBehaviorEvade const& other)
{
    NoxSteeringBehaviorEvade::operator=(other);
    m_PursuedByPlayers = other.m_PursuedByPlayers;
    return *this;
}

BrSteeringBehaviorEvade::~BrSteeringBehaviorEvade() = default;

// Null unless the players pursue, the behaviour is in a set and that set's owner is a BrGameAsset;
// callers take null as no players to add.
BrWorld const* BrSteeringBehaviorEvade::GetPlayersWorld() const
{
    if (!m_PursuedByPlayers || m_pSteeringBehaviors == nullptr)
        return nullptr;
    auto* owner = dynamic_cast<BrGameAsset*>(m_pSteeringBehaviors->GetOwner());
    return owner != nullptr ? &owner->GetWorld() : nullptr;
}

void BrSteeringBehaviorEvade::AddPlayers()
{
    BrWorld const* world = GetPlayersWorld();
    if (world == nullptr)
        return;
    for (unsigned int i = 0; i < world->CountPlayers(); ++i)
        AddPursurer(world->PlayerAt(i));
}

NoxVector3D BrSteeringBehaviorEvade::Compute()
{
    AddPlayers();
    NoxMovingGameAsset* owner = m_pSteeringBehaviors->GetOwner();
    const NoxVector3D ownerPosition = owner->GetPosition();
    const float ownerHeadingX = owner->GetDirection().GetX();
    NoxVector3D sum(0.0f, 0.0f, 0.0f);
    for (unsigned int i = 0; i < GetPursurerCount(); ++i)
    {
        NoxMovingGameAsset* pursuer = GetPursurer(i);
        if (pursuer == nullptr)
            continue;
        const NoxVector3D pursuerPosition = pursuer->GetPosition();
        const float distance = (pursuerPosition - ownerPosition).Length();
        // Written as a negation so that a distance that is not a number is skipped too.
        if (!(distance < m_FriendlyDistance))
            continue;
        const float headingX = pursuer->GetDirection().GetX();
        // A heading of exactly zero on x counts as facing left, here and in the test for behind.
        const bool facesOwner = (headingX > 0.0f && ownerPosition.GetX() > pursuerPosition.GetX()) ||
                                (headingX <= 0.0f && pursuerPosition.GetX() > ownerPosition.GetX());
        const NoxVector3D velocity = pursuer->GetVelocity();
        if (facesOwner && velocity != NoxVector3D(0.0f, 0.0f, 0.0f))
        {
            // Time for the two to close the gap at their joint speed: distance 300, pursuer at 100
            // and owner's top speed 200 give 1, so the pursuer is expected 100 units further on.
            const float lookAhead = distance / (velocity.Length() + owner->GetMaxSpeed());
            NoxVector3D predicted = pursuerPosition + velocity * lookAhead;
            if (m_Blocked)
                predicted.SetX(2.0f * ownerPosition.GetX() - predicted.GetX());
            m_pFlee->SetTarget(predicted);
            sum += m_pFlee->Compute();
        }
        const bool behind = (ownerHeadingX > 0.0f && pursuerPosition.GetX() < ownerPosition.GetX()) ||
                            (ownerHeadingX <= 0.0f && pursuerPosition.GetX() > ownerPosition.GetX());
        // Cleared inside the loop, so the pursuers after this one are already fled from without
        // mirroring.
        if (m_Blocked && behind)
            m_Blocked = false;
    }
    if (sum != NoxVector3D(0.0f, 0.0f, 0.0f))
        return sum;
    return m_pStop->Compute();
}

// False outside a set, where there is no owner to measure from. A pursuer at exactly 500 no longer
// counts as near.
bool BrSteeringBehaviorEvade::IsEnoughEvaded() const
{
    if (m_pSteeringBehaviors == nullptr)
        return false;
    const NoxVector3D ownerPosition = m_pSteeringBehaviors->GetOwner()->GetPosition();
    auto near = [&](NoxMovingGameAsset* pursuer) {
        return pursuer != nullptr &&
               (pursuer->GetPosition() - ownerPosition).Length() < ENOUGH_EVADED_DISTANCE;
    };
    for (unsigned int i = 0; i < GetPursurerCount(); ++i)
        if (near(GetPursurer(i)))
            return false;
    // Players not listed yet count as the next Compute will list them.
    if (BrWorld const* world = GetPlayersWorld())
        for (unsigned int i = 0; i < world->CountPlayers(); ++i)
            if (near(world->PlayerAt(i)))
                return false;
    return true;
}
