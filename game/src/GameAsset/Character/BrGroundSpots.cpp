#include "BrGroundSpots.h"

#include "BrCharacter.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStateLeap.h"
#include "BrKind.h"
#include "BrPlayer.h"
#include "BrSteeringSeparation.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Where another takes his spot for the search (standing at x); false when he takes none.
bool TakesSpot(BrCharacter const* other, BrGroundSpots::Takers takers, float x, float& at)
{
    auto const* state = other->GetStateMachine()->GetCurrentState();
    at = x;
    if (takers == BrGroundSpots::Takers::Down)
    {
        // Those down or on their way down: where they lie or will. One knocked out of play still lies there.
        if (auto const* fall = dynamic_cast<BrCharacterStateFall const*>(state))
        {
            // A flight's end is reckoned from its start, before this frame's scroll; one down is where he is.
            const float landing = fall->GetLandingX();
            if (landing != other->GetPosition().GetX())
                at = landing;
            return other->GetEnabled();
        }
        return dynamic_cast<BrCharacterStateKO const*>(state) != nullptr;
    }
    if (!other->GetEnabled())
        return false;
    // One held at a stop takes the place he makes for.
    if (auto const* leap = dynamic_cast<BrCharacterStateLeap const*>(state))
    {
        if (leap->IsBlocked() && takers == BrGroundSpots::Takers::HeldLeapsToo)
            at = leap->GetPlaceX();
    }
    else if (auto const* fall = dynamic_cast<BrCharacterStateFall const*>(state))
    {
        if (fall->GetIsHeld())
            at = fall->GetPlace();
    }
    return true;
}
} // namespace

BrGroundSpots::BrGroundSpots(BrCharacter const* seeker, float line, float from, float inward, float reach,
                             Takers takers)
    : m_From(from), m_Inward(inward)
{
    const float radius =
        takers == Takers::Down ? BrCharacterStateFall::OWN_SPOT + 1.0f : BrSteeringSeparation::RADIUS;
    reach = std::max(0.0f, reach);
    std::vector<NoxGameAsset*> near;
    BrCharacterStateHelpers::CollectWorldChildren(seeker, std::min(from, from + inward * reach) - radius,
                                                  std::max(from, from + inward * reach) + radius, near);
    for (NoxGameAsset* child : near)
    {
        auto const* other = KindCast<BrCharacter>(child);
        if (other == nullptr || other == seeker || !other->GetRender())
            continue;
        const bool hero = KindCast<BrPlayer>(other) != nullptr;
        if (hero && (takers == Takers::Down || !other->GetEnabled()))
            continue;
        // Each moves with the world's scroll after his state in his turn of the frame: one whose turn came
        // before the seeker's has moved already, the seeker not yet. Where he stood before it.
        const NoxVector3D scrolled =
            other->UpdatedInPassOf(*seeker) ? other->GetLastScrollStep() : NoxVector3D(0.0f, 0.0f, 0.0f);
        const NoxVector3D position = other->GetPosition() - scrolled;
        float at = 0.0f;
        if (!hero && !TakesSpot(other, takers, position.GetX(), at))
            continue;
        // Apart on the ground: a flight's height is not a distance between them.
        const float apart = position.GetY() - other->GetGroundOffset() - line;
        if (std::fabs(apart) >= radius)
            continue;
        const float room = std::sqrt(radius * radius - apart * apart);
        if (hero)
            m_Heroes.push_back({position.GetX(), room, std::fabs(apart)});
        else
            m_Taken.push_back({at, room, std::fabs(apart)});
    }
}

float BrGroundSpots::FirstFree(float reach, bool clearOfHeroes) const
{
    if (!clearOfHeroes || m_Heroes.empty())
        return PlaceInStrip(m_From, m_Inward, reach, m_Taken);
    std::vector<Taken> all = m_Taken;
    all.insert(all.end(), m_Heroes.begin(), m_Heroes.end());
    return PlaceInStrip(m_From, m_Inward, reach, all);
}

float BrGroundSpots::NearestTaken(float x) const
{
    float nearest = std::numeric_limits<float>::max();
    for (Taken const& other : m_Taken)
        nearest = std::min(nearest, std::hypot(x - other.x, other.across));
    return nearest;
}

float BrGroundSpots::PlaceInStrip(float edge, float inward, float reach, std::vector<Taken> const& taken)
{
    // Distances from the edge, inward.
    reach = std::max(0.0f, reach);
    auto clearance = [&](float d)
    {
        float least = std::numeric_limits<float>::max();
        for (Taken const& other : taken)
            least = std::min(least, std::fabs(d - (other.x - edge) * inward) - other.room);
        return least;
    };
    // Past each one in the way in turn; half a unit short of the room, one placed beside another is not in
    // its way again.
    float d = 0.0f;
    for (size_t tries = 0; tries <= taken.size() && d <= reach; ++tries)
    {
        const Taken* inTheWay = nullptr;
        for (Taken const& other : taken)
            if (std::fabs(d - (other.x - edge) * inward) < other.room - 0.5f)
            {
                inTheWay = &other;
                break;
            }
        if (inTheWay == nullptr)
            return edge + inward * d;
        d = (inTheWay->x - edge) * inward + inTheWay->room;
    }
    // No room: the place farthest from them all, among the strip's ends and the middles between two.
    std::vector<float> candidates{0.0f, reach};
    std::vector<float> at;
    for (Taken const& other : taken)
        at.push_back((other.x - edge) * inward);
    std::sort(at.begin(), at.end());
    for (size_t i = 1; i < at.size(); ++i)
    {
        const float middle = 0.5f * (at[i - 1] + at[i]);
        if (middle > 0.0f && middle < reach)
            candidates.push_back(middle);
    }
    std::sort(candidates.begin(), candidates.end());
    float best = 0.0f;
    float bestClearance = -std::numeric_limits<float>::max();
    for (float candidate : candidates)
    {
        const float c = clearance(candidate);
        if (c > bestClearance)
        {
            best = candidate;
            bestClearance = c;
        }
    }
    return edge + inward * best;
}
