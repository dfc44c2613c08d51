/*
 * Fires a callback when a hero meets a zone of the street. Create takes the callback, its user
 * data and the maximum from the descriptor. While the count is below that maximum, Update gathers
 * the heroes in contact, counts a firing through Triggered and then calls the callback, hero by
 * hero. Contact is the engine's collision test or the hero's feet against the mesh's world box.
 * Reset sets the count back, so that a used-up zone can fire again.
 */
#include "BrTrigger.h"

#include "BrCollisionZone.h"
#include "BrPlayer.h"
#include "BrTriggerDesc.h"
#include "BrTriggerTypes.h"
#include "BrWorld.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxMesh.h"

#include <algorithm>
#include <vector>

BrTrigger::BrTrigger()
    : m_Callback(nullptr), m_UserData(nullptr), m_TriggeredCount(0), m_MaxTriggerCount(1), m_CustomValue(0.0f)
{
}

BrTrigger::~BrTrigger() = default;

void BrTrigger::Create(BrTriggerDesc* desc)
{
    BrGameAsset::Create(desc);
    // The address of a callback is kept, not a copy, so what it points at must live as long as the
    // zone, or be replaced through SetCallback.
    m_Callback = desc->m_Callback;
    m_UserData = desc->m_UserData;
    m_MaxTriggerCount = desc->m_MaxTriggerCount;
    // Transparent until a family tints it.
    SetShelfMeshMaterial(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
    float const reach = BrTriggerTypes::DEFAULT_REACH;
    SetScale(NoxVector3D(reach, reach, reach));
    SetIsEnabledInGame(true);
    SetIsVisibleInGame(false);
    m_CustomValue = desc->m_CustomValue;
}

void BrTrigger::Update(float dt)
{
    BrGameAsset::Update(dt);
    // The count is compared once per frame, here. With a maximum of 1 and two heroes arriving
    // together, both fire and the count ends at 2; the next frame returns at this test.
    if (!GetEnabled() || !IsTriggerable())
        return;
    BrWorld& world = GetWorld();
    // Only heroes fire a zone: the players are asked, not every object of the world.
    std::vector<BrPlayer*> met;
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* hero = world.PlayerAt(i); hero != nullptr && IsMetInWorldBy(hero))
            met.push_back(hero);
    // The maximum is not tested again: every hero meeting the zone this frame fires it, in the order of
    // the world's objects. A firing may change the world, so each is asked again at his turn.
    while (!met.empty())
    {
        BrPlayer* hero = world.FirstInChildOrder(met);
        // Taken out before the contact test, so the list shrinks on every round and the loop ends
        // even when a hero is skipped.
        met.erase(std::find(met.begin(), met.end(), hero));
        if (!IsMetInWorldBy(hero))
            continue;
        // Counted before the callback runs: a callback that asks IsTriggerable sees this firing,
        // and one that calls Reset leaves the count at 0.
        Triggered(hero);
        if (m_Callback != nullptr && *m_Callback != nullptr)
            (*m_Callback)(hero, m_UserData);
    }
}

bool BrTrigger::IsMetInWorldBy(BrPlayer* hero)
{
    // HoldsObject comes first because an earlier callback may have removed the hero; his depth is
    // read only once the world is known to hold him.
    return GetWorld().HoldsObject(hero) && hero->GetDepth() == GetDepth() && IsReachedBy(hero);
}

void BrTrigger::SpanWalkingBand()
{
    float low = 0.0f;
    float high = 0.0f;
    if (!GetWorld().GetWalkableBand(low, high) || high < low)
        return;
    // A band from -3 to 5 gives a centre of 1 and a reach of 4, or DEFAULT_REACH if that is
    // greater. The scale is the same on all axes, so a tall band widens the zone along X too.
    BrTriggerTypes::BandSpan const span = BrTriggerTypes::SpanBand(low, high);
    SetPosition(NoxVector3D(GetPosition().GetX(), span.m_Y, GetPosition().GetZ()));
    SetScale(NoxVector3D(span.m_Reach, span.m_Reach, span.m_Reach));
}

bool BrTrigger::IsMetBy(BrGameAsset* hero) const
{
    // The qualified call runs NoxGameAsset's own test, whatever the hero's class overrides.
    return hero->NoxGameAsset::IsColliding(const_cast<BrTrigger*>(this), false) || MeetsGround(hero);
}

bool BrTrigger::IsPassedBy(BrGameAsset* hero) const
{
    BrCollisionZone* ground = hero->GetPerspectiveCollisionZone();
    NoxAxisAlignedBox const* zone = GetMesh() != nullptr ? GetMesh()->GetBoundingBox() : nullptr;
    if (ground == nullptr || ground->GetPointCount() == 0 || zone == nullptr || !hero->GetEnabled())
        return false;
    // The hero's whole ground zone must lie to the right of the box: a left edge at 12 has passed
    // a box ending at 11.5, one at 11.5 has not. Unlike MeetsGround, this does not ask whether the
    // trigger is enabled.
    return std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary()) > zone->GetWorldMaximum().GetX();
}

bool BrTrigger::MeetsGround(BrGameAsset* hero) const
{
    // The hero's feet against the zone as it lies on the street: the walking band limits the feet, so a
    // zone that spans the band is met from every row of it.
    BrCollisionZone* ground = hero->GetPerspectiveCollisionZone();
    NoxAxisAlignedBox const* zone = GetMesh() != nullptr ? GetMesh()->GetBoundingBox() : nullptr;
    if (ground == nullptr || ground->GetPointCount() == 0 || zone == nullptr || !GetEnabled() ||
        !hero->GetEnabled())
        return false;
    float const left = std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    float const right = std::max(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    float const bottom = std::min(ground->ComputeBotBoundary(), ground->ComputeTopBoundary());
    float const top = std::max(ground->ComputeBotBoundary(), ground->ComputeTopBoundary());
    NoxVector3D const low = zone->GetWorldMinimum();
    NoxVector3D const high = zone->GetWorldMaximum();
    // Touching edges count as contact: feet from 2 to 4 meet a zone from 4 to 6.
    return left <= high.GetX() && right >= low.GetX() && bottom <= high.GetY() && top >= low.GetY();
}

void BrTrigger::Render()
{
    BrGameAsset::Render();
}

void BrTrigger::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrTrigger::RenderElements() const
{
    BrGameAsset::RenderElements();
}

void BrTrigger::Reset()
{
    m_TriggeredCount = 0;
}

void BrTrigger::Triggered(BrGameAsset* toucher)
{
    // Another kind of asset uses up no firing.
    if (dynamic_cast<BrPlayer*>(toucher) != nullptr)
        ++m_TriggeredCount;
}

bool BrTrigger::IsTriggerable() const
{
    return m_TriggeredCount < m_MaxTriggerCount;
}

void BrTrigger::SetCallback(Callback* callback, void* userData)
{
    m_Callback = callback;
    m_UserData = userData;
}

NoxColor BrTrigger::GetZoneColour() const
{
    auto* material =
        GetMesh() != nullptr ? dynamic_cast<NoxColorMaterial*>(GetMesh()->GetMaterial()) : nullptr;
    return material != nullptr ? material->GetColor() : NoxColor(1.0f, 1.0f, 1.0f, 0.0f);
}

void BrTrigger::SetZoneColour(NoxColor const& colour)
{
    if (auto* material =
            GetMesh() != nullptr ? dynamic_cast<NoxColorMaterial*>(GetMesh()->GetMaterial()) : nullptr)
        material->SetColor(colour);
}
