/*
 * Decides which objects a character's blow can hit. Collect gathers candidates from the world and
 * keeps those that Reaches accepts; Reaches puts characters and destructible props through
 * separate tests of distance, band, side and state. The fields set in the constructor choose how
 * strict the tests are and which apply, so a caller adjusts them before asking.
 */
#include "BrReach.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "BrEnemyRoster.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrView.h"
#include "BrWorld.h"

#include <algorithm>
#include <cmath>

namespace
{
float DistanceBetween(NoxGameAsset const* a, NoxGameAsset const* b)
{
    NoxVector3D const d = a->GetPosition() - b->GetPosition();
    return std::sqrt(d.GetX() * d.GetX() + d.GetY() * d.GetY() + d.GetZ() * d.GetZ());
}

// A large distance for objects without a ground polygon, out of every reach.
float CentroidDistance(BrGameAsset const* a, BrGameAsset const* b)
{
    BrCollisionZone* zoneA = a->GetPerspectiveCollisionZone();
    BrCollisionZone* zoneB = b->GetPerspectiveCollisionZone();
    if (zoneA == nullptr || zoneB == nullptr)
        return 1e30f;
    return (zoneA->GetCentroid() - zoneB->GetCentroid()).Length();
}

bool OnSide(BrReach::Side side, BrCharacter const* attacker, NoxGameAsset const* target)
{
    if (side == BrReach::Side::Any)
        return true;
    // Front is the side the last hit direction points to: attacker at x 5, target at x 8,
    // direction +1 gives dx 3 and front. A dx of 0 counts as the minus side, and so does a
    // direction of 0.
    const float dx = target->GetPosition().GetX() - attacker->GetPosition().GetX();
    const bool towardsPlus = attacker->GetLastHitDirection().GetX() > 0.0f;
    const bool front = dx > 0.0f ? towardsPlus : !towardsPlus;
    // The second choice is the exact opposite of front, so a target is never on both sides.
    return side == BrReach::Side::Front ? front : (dx > 0.0f ? !towardsPlus : towardsPlus);
}
} // namespace

BrReach::BrReach(float range)
    : range(range), strict(false), groundOnly(false), side(Side::Front), spareHeroes(true), props(true),
      warning(false), struck(nullptr), bandGap(0.0f), strictBand(false), betweenCentroids(false),
      propEdges(true)
{
}

bool BrReach::Reaches(BrCharacter const* attacker, NoxGameAsset* object) const
{
    auto* target = dynamic_cast<BrCharacter*>(object);
    if (target != nullptr)
    {
        if (target == attacker)
            return false;
        // Characters whose IDs are in struck are passed over, so one blow need not hit them twice.
        // The list is only pointed to and must outlive its use here; props are not checked against
        // it.
        if (struck != nullptr && std::find(struck->begin(), struck->end(), target->GetID()) != struck->end())
            return false;
        if (!OnBand(attacker, target))
            return false;
        if (!Within(betweenCentroids ? CentroidDistance(target, attacker)
                                     : DistanceBetween(target, attacker)))
            return false;
        bool const heroStruck = target->IsKind(KIND_PLAYER);
        bool const heroStriking = attacker->IsKind(KIND_PLAYER);
        // A blow from past the view's edge could be neither seen coming nor answered, nor could one on a hero
        // whom a script holds.
        if (heroStruck && !heroStriking &&
            (!BrView::IsWithin(attacker) || static_cast<BrPlayer*>(target)->IsHeldByScript()))
            return false;
        // A warning needs only band, distance and the view test above. Health, side, friendly fire
        // and invincibility are left out, so a character behind the attacker counts too.
        if (warning)
            return true;
        if (spareHeroes && heroStriking && heroStruck && !attacker->GetWorld().IsFriendlyFire())
            return false;
        if (target->GetCurrentHitPoints() <= 0 || (groundOnly && target->GetGroundOffset() != 0.0f))
            return false;
        return OnSide(side, attacker, target) && !target->GetInvincible();
    }
    if (!props || warning)
        return false;
    auto* prop = dynamic_cast<BrObstacle*>(object);
    if (prop == nullptr || !prop->IsDestructable() || !(prop->GetCurrentHitPoints() > 0.0f))
        return false;
    float distance = betweenCentroids ? CentroidDistance(prop, attacker) : DistanceBetween(prop, attacker);
    // Measures to the prop's edge instead of its middle: at distance 120 and width 60, 90 is
    // compared with the range.
    if (propEdges)
        distance -= prop->GetWidth() * 0.5f;
    if (!Within(distance))
        return false;
    return OnBand(attacker, prop) && OnSide(side, attacker, prop);
}

bool BrReach::OnBand(BrCharacter const* attacker, BrGameAsset* target) const
{
    // A gap of zero asks for the very same band, whatever strictBand says; a strict comparison
    // with zero could never hold.
    if (bandGap == 0.0f)
        return attacker->ComputeAxisDistance(target).GetY() == 0.0f;
    const float gap = std::fabs(attacker->ComputeAxisDistance(target).GetY());
    return strictBand ? gap < bandGap : gap <= bandGap;
}

bool BrReach::Within(float distance) const
{
    return strict ? distance < range : distance <= range;
}

void BrReach::Collect(BrCharacter* attacker, std::vector<NoxGameAsset*>& out) const
{
    BrWorld& world = attacker->GetWorld();
    if (betweenCentroids)
    {
        // Polygons may sit apart from their objects' positions, which the lookup goes by.
        out.clear();
        for (unsigned int i = 0; i < world.CountObjects(); ++i)
            out.push_back(world.ObjectAt(i));
    }
    else
    {
        const float x = attacker->GetPosition().GetX();
        // The lookup offers every object whose extent, a prop's width included, meets the reach on x.
        world.CollectInBand(x - range, x + range, out);
    }
    // The candidates were chosen by x at most, so the full test is made here. Those kept stay in
    // their order.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](NoxGameAsset* object) { return !Reaches(attacker, object); }),
              out.end());
}
