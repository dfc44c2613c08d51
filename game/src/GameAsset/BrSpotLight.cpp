/*
 * Moves a light along a path of way points and, when a player is caught in it, wakes the enemies
 * it holds. Update first drops deleted way points, then looks for players, steers towards the
 * current way point and rebuilds the beam. Way points, enemies, beam and lamp end are kept as
 * handles that read null once their object is deleted, so code that reads one must expect null.
 * Adding the first way point starts the patrol and losing the last one stops it. A catch switches
 * the light itself off.
 */
#include "BrSpotLight.h"

#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSpotLightDesc.h"
#include "BrSpotLightOrigin.h"
#include "BrWayPoint.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxColorMaterial.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxVertex.h"

namespace
{
// Shared by the collision segment and the foot of the beam, so the lit width and the width that
// catches players change together.
float const kSegmentHalfLength = 100.0f; // world units, own coordinates
float const kSegmentDrop = 50.0f;        // world units below the light's centre
float const kCatchDepth = 100.0f;        // world units: a hero's lowest point above the segment
float const kBeamAlpha = 0.4f;

bool FindHandle(NoxTObjectArray<NoxGameAssetHandle> const& list, NoxGameAsset const* object,
                unsigned int& index)
{
    // Compares the objects the handles lead to. A null object matches the first entry that reads
    // null, so callers that must not match such entries test for null before calling.
    for (unsigned int i = 0; i < list.GetSize(); ++i)
    {
        if (list[i].Get() == object)
        {
            index = i;
            return true;
        }
    }
    return false;
}
} // namespace

BrSpotLight::BrSpotLight() : m_CurrentWayPoint(0), m_Color(0.0f, 0.0f, 0.0f, 1.0f) {}

// Way points, enemies and the lamp end hold this light, if at all, by handle: nothing to clear.
BrSpotLight::~BrSpotLight() = default;

NoxColorMaterial* BrSpotLight::CreateMeshMaterial(NoxGameAsset const* asset)
{
    NoxGameAssetManager* manager = asset->GetGameAssetManager();
    NoxApplication* application = manager ? manager->GetApplication() : nullptr;
    NoxMaterialShelf* shelf = application ? application->GetMaterialShelf() : nullptr;
    // The shelf may be null at this point, so this check has to come before the shelf is used
    // below.
    NoxMaterialShelf::CheckReady(shelf);
    // The caller owns the new material until it hands it to a mesh.
    return new NoxColorMaterial(shelf->GetRenderer());
}

void BrSpotLight::Create(BrSpotLightDesc* desc)
{
    BrGameAsset::Create(desc);
    m_Color = desc->m_Color;
    SetCollisionBlock(false);
    // The two points make a flat segment 200 units wide, 50 below the light's centre. Detect
    // measures players against this light's zone.
    if (BrCollisionZone* zone = GetPerspectiveCollisionZone())
    {
        zone->AddPoint(NoxVector2D(-kSegmentHalfLength, -kSegmentDrop), true);
        zone->AddPoint(NoxVector2D(kSegmentHalfLength, -kSegmentDrop), true);
    }
    if (!m_pArrive)
        m_pArrive.reset(new NoxSteeringBehaviorArrive());

    NoxGameAssetManager* manager = GetGameAssetManager();
    NoxApplication* application = manager->GetApplication();
    // The beam's mesh owns its material, so the two go together whichever of light and beam goes first.
    auto* mesh = new NoxMesh(application ? application->GetRenderer() : nullptr);
    // The mesh is a plain pointer until the beam takes it over, so each step that can throw before
    // then deletes it and passes the exception on.
    NoxColorMaterial* material = nullptr;
    try
    {
        material = CreateMeshMaterial(this);
    }
    catch (...)
    {
        delete mesh;
        throw;
    }
    // The alpha of the described colour is not used; the beam has its own fixed value of 0.4.
    material->SetColor(NoxColor(m_Color.GetRed(), m_Color.GetGreen(), m_Color.GetBlue(), kBeamAlpha));
    // From here on the mesh owns the material, which is why the second catch block deletes the
    // mesh alone.
    mesh->SetMaterial(material);

    NoxGameAssetDesc beamDesc;
    beamDesc.m_ID = 0;
    beamDesc.m_Type = BrNames::SPOT_LIGHT_BEAM_TYPE;
    NoxGameAsset* beam = nullptr;
    try
    {
        beam = manager->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&beamDesc, true);
    }
    catch (...)
    {
        delete mesh;
        throw;
    }
    // The beam's first mesh is deleted before the new one replaces it. Until SetMesh has run, the
    // beam points at freed memory, so nothing may come between these two lines.
    delete beam->GetMesh();
    beam->SetMesh(mesh);
    AddChild(beam);
    m_Beam = NoxGameAssetHandle(beam);
}

void BrSpotLight::Render()
{
    BrGameAsset::Render();
}

void BrSpotLight::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrSpotLight::RenderElements() const
{
    BrGameAsset::RenderElements();
}

// Release

void BrSpotLight::Release(BrGameAsset* object)
{
    // Null is accepted because callers pass on whatever a handle reads. A triggered object keeps
    // its in-game flags as they are.
    if (object == nullptr || object->IsTriggered())
        return;
    object->SetIsVisibleInGame(true);
    object->SetIsEnabledInGame(true);
}

// Way points

void BrSpotLight::AddWayPoint(BrWayPoint* wayPoint)
{
    unsigned int index = 0;
    if (wayPoint != nullptr && FindHandle(m_WayPoints, wayPoint, index))
        return;
    // The first way point starts the patrol. Arriving at the light's own position keeps it in
    // place until FollowWayPoints sets a real target.
    if (m_WayPoints.GetSize() == 0)
    {
        m_CurrentWayPoint = 0;
        if (m_pArrive)
        {
            m_pArrive->SetTarget(GetPosition());
            GetSteeringBehaviors()->AddSteeringBehavior(m_pArrive.get());
        }
    }
    m_WayPoints.Add(NoxGameAssetHandle(wayPoint));
}

void BrSpotLight::RemoveWayPoint(BrWayPoint* wayPoint)
{
    unsigned int index = 0;
    // The release below happens even if the way point was not on the path. The index is put right
    // last, once the list has its new length.
    if (FindHandle(m_WayPoints, wayPoint, index))
        m_WayPoints.RemoveIndex(index);
    Release(wayPoint);
    KeepPathConsistent();
}

void BrSpotLight::RemoveAllWayPoints()
{
    while (m_WayPoints.GetSize() > 0)
    {
        // Taken out of the list first and released through the copied handle. A way point already
        // deleted reads null, which Release ignores.
        NoxGameAssetHandle const handle = m_WayPoints.RemoveIndex(m_WayPoints.GetSize() - 1);
        Release(handle.GetAs<BrGameAsset>());
    }
    m_CurrentWayPoint = 0;
    if (m_pArrive)
        GetSteeringBehaviors()->RemoveSteeringBehavior(m_pArrive.get());
}

void BrSpotLight::SetWayPoint(unsigned int index, BrWayPoint* wayPoint)
{
    // A way point already on the path is refused, so a non-null one cannot be entered twice
    // through here or AddWayPoint.
    unsigned int found = 0;
    if (wayPoint != nullptr && FindHandle(m_WayPoints, wayPoint, found))
        return;
    m_WayPoints.Set(index, NoxGameAssetHandle(wayPoint));
}

BrWayPoint* BrSpotLight::GetWayPoint(unsigned int index) const
{
    return m_WayPoints[index].GetAs<BrWayPoint>();
}

bool BrSpotLight::IsWayPoint(BrWayPoint* wayPoint) const
{
    unsigned int index = 0;
    return wayPoint != nullptr && FindHandle(m_WayPoints, wayPoint, index);
}

// Enemies

void BrSpotLight::AddEnemy(BrEnemy* enemy)
{
    // A held enemy has its AI switched off; Detect switches it on again when a player is caught.
    m_Enemies.Add(NoxGameAssetHandle(enemy));
    if (enemy != nullptr)
        enemy->SetIsAIActive(false);
}

void BrSpotLight::RemoveEnemy(BrEnemy* enemy)
{
    unsigned int index = 0;
    if (enemy != nullptr && FindHandle(m_Enemies, enemy, index))
        m_Enemies.RemoveIndex(index);
    Release(enemy);
}

void BrSpotLight::RemoveAllEnemies()
{
    while (m_Enemies.GetSize() > 0)
    {
        NoxGameAssetHandle const handle = m_Enemies.RemoveIndex(m_Enemies.GetSize() - 1);
        Release(handle.GetAs<BrGameAsset>());
    }
}

void BrSpotLight::SetEnemy(unsigned int index, BrEnemy* enemy)
{
    m_Enemies.Set(index, NoxGameAssetHandle(enemy));
    if (enemy != nullptr)
        enemy->SetIsAIActive(false);
}

BrEnemy* BrSpotLight::GetEnemy(unsigned int index) const
{
    return m_Enemies[index].GetAs<BrEnemy>();
}

bool BrSpotLight::IsEnemy(BrEnemy const* enemy) const
{
    unsigned int index = 0;
    return enemy != nullptr && FindHandle(m_Enemies, enemy, index);
}

bool BrSpotLight::IsHoldingGameAsset(int id) const
{
    // An ID of 0 matches no enemy here. Way points are not searched; what is left goes to the base
    // class.
    for (unsigned int i = 0; i < m_Enemies.GetSize(); ++i)
        if (NoxGameAsset* enemy = m_Enemies[i].Get())
            if (id != 0 && enemy->GetID() == id)
                return true;
    return BrGameAsset::IsHoldingGameAsset(id);
}

// The object is going: its entries leave the lists without being released. An object that is being
// deleted already reads null through its handle, so every entry reading null goes as well.
void BrSpotLight::ForgetGameAsset(BrGameAsset* object)
{
    // Both lists are walked from the end, because removing an entry shifts only the later ones,
    // which have been looked at already. Removing index 2 of 4 moves entry 3 down to 2, and the
    // walk goes on with 1.
    for (NoxTObjectArray<NoxGameAssetHandle>* list : {&m_WayPoints, &m_Enemies})
        for (unsigned int i = list->GetSize(); i-- > 0;)
        {
            NoxGameAsset* held = (*list)[i].Get();
            if (held == nullptr || held == object)
                list->RemoveIndex(i);
        }
    KeepPathConsistent();
    if (m_Origin.Get() == nullptr || m_Origin.Get() == object)
        m_Origin = NoxGameAssetHandle();
    BrGameAsset::ForgetGameAsset(object);
}

// Lamp end

void BrSpotLight::SetOrigin(BrSpotLightOrigin* origin)
{
    m_Origin = NoxGameAssetHandle(origin);
}

BrSpotLightOrigin* BrSpotLight::GetOrigin() const
{
    return m_Origin.GetAs<BrSpotLightOrigin>();
}

// Frame

void BrSpotLight::Update(float dt)
{
    BrGameAsset::Update(dt);
    // Must come before FollowWayPoints, which uses the current index without checking it against
    // the list's length.
    DropDeletedWayPoints();
    if (GetEnabled())
    {
        if (m_Enemies.GetSize() > 0)
            Detect();
        if (m_WayPoints.GetSize() > 0)
            FollowWayPoints();
    }
    // Read after Detect, which may just have hidden the light; the beam is then not rebuilt.
    if (GetRender())
        BuildBeam();
}

// Way points deleted since the last frame leave the path as if removed (nothing is left to release).
void BrSpotLight::DropDeletedWayPoints()
{
    bool dropped = false;
    for (unsigned int i = m_WayPoints.GetSize(); i-- > 0;)
    {
        if (m_WayPoints[i].Get() == nullptr)
        {
            m_WayPoints.RemoveIndex(i);
            dropped = true;
        }
    }
    if (dropped)
        KeepPathConsistent();
}

// An empty path stops the patrol; a shorter one takes the index back to its start when it ran past it.
void BrSpotLight::KeepPathConsistent()
{
    // With three way points left, an index of 3 goes back to 0, while 2 is still valid and stays.
    if (m_WayPoints.GetSize() == 0)
    {
        m_CurrentWayPoint = 0;
        if (m_pArrive)
            GetSteeringBehaviors()->RemoveSteeringBehavior(m_pArrive.get());
    }
    else if (m_CurrentWayPoint >= m_WayPoints.GetSize())
        m_CurrentWayPoint = 0;
}

void BrSpotLight::Detect()
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr)
            continue;
        // Caught means no gap across and a vertical gap strictly between -100 and 0: a gap of (0,
        // -40) is caught, while (0, 0), (0, -100) and (5, -40) are not.
        NoxVector2D const gap = player->ComputeAxisDistance(this);
        if (gap.GetX() != 0.0f || !(gap.GetY() < 0.0f) || !(gap.GetY() > -kCatchDepth))
            continue;
        for (unsigned int e = 0; e < m_Enemies.GetSize(); ++e)
        {
            if (BrEnemy* enemy = m_Enemies[e].GetAs<BrEnemy>())
            {
                enemy->SetRender(true, false);
                enemy->SetEnabled(true, true);
                enemy->SetIsAIActive(true);
            }
        }
        SetRender(false, true);
        SetEnabled(false, true);
        // Detaches the arrive behaviour too, though m_pArrive still owns it. The loop over the
        // players goes on, so a second player caught in the same frame also gets the mark.
        GetSteeringBehaviors()->RemoveAllSteeringBehaviors();
        player->ShowExclMark(true);
    }
}

void BrSpotLight::FollowWayPoints()
{
    BrCollisionZone* zone = GetPerspectiveCollisionZone();
    BrWayPoint* wayPoint = GetWayPoint(m_CurrentWayPoint);
    BrCollisionZone* target = wayPoint ? wayPoint->GetPerspectiveCollisionZone() : nullptr;
    if (zone == nullptr || target == nullptr || !m_pArrive)
        return;
    // Steering moves the light's position, but its zone's centroid is what should reach the way
    // point's centroid. With the position at (100, 0) and the centroid at (100, -50), the offset
    // is (0, -50); a way point centred at (300, 20) then gives the target (300, 70). The light's
    // own depth cancels out and is kept.
    NoxVector3D const offset = NoxVector3D(zone->GetCentroid(), 0.0f) - GetPosition();
    m_pArrive->SetTarget(NoxVector3D(target->GetCentroid(), 0.0f) - offset);
    // The light counts as arrived once it has slowed to its minimum speed. The modulo closes the
    // path: after index 2 of 3 comes 0. The list must not be empty here, which Update makes sure
    // of.
    if (GetVelocity().Length() <= GetMinSpeed())
        m_CurrentWayPoint = (m_CurrentWayPoint + 1) % m_WayPoints.GetSize();
}

void BrSpotLight::BuildBeam()
{
    NoxGameAsset* beam = m_Beam.Get();
    NoxMesh* mesh = beam ? beam->GetMesh() : nullptr;
    if (mesh == nullptr)
        return;
    BrSpotLightOrigin* origin = GetOrigin();
    // Without a lamp end there is nothing to draw from, so the quad of an earlier frame is
    // removed.
    if (origin == nullptr)
    {
        mesh->ClearVertices();
        return;
    }
    NoxVector3D const normal(0.0f, 0.0f, -1.0f);
    // The lamp end relative to the light: a lamp at (50, 400) and a light at (0, 100) give (50,
    // 300). Two of the four corners share this point, so the quad is drawn as a triangle that
    // widens towards the light.
    NoxVector3D const lamp = origin->GetPosition() - GetPosition();
    NoxVertex const corners[4] = {
        NoxVertex(lamp, NoxVector2D(0.0f, 0.0f), normal), NoxVertex(lamp, NoxVector2D(0.0f, 1.0f), normal),
        NoxVertex(NoxVector3D(kSegmentHalfLength, 0.0f, 0.0f), NoxVector2D(1.0f, 1.0f), normal),
        NoxVertex(NoxVector3D(-kSegmentHalfLength, 0.0f, 0.0f), NoxVector2D(1.0f, 0.0f), normal)};
    mesh->SetQuad(corners);
    // The vertices have just been replaced, so the volumes built from the old ones no longer fit.
    mesh->BuildBoundingVolumes();
}
