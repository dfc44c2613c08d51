/*
 * Tells the scene how its furniture is read from and written to a scene file: obstacles, zones,
 * way points, spot lights and their origins, scroll blockers and decorations. Each kind is a set
 * of functions registered under its element name. Building comes first and creates the object from
 * its element; links to other objects wait for a later pass, because the object named may stand
 * further down the file. Writing adds what follows the nine common values, in the order in which
 * reading takes it back by child position.
 */
#include "BrScene.h"

#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "BrPowerUp.h"
#include "BrScrollBlocker.h"
#include "BrScrollBlockerDesc.h"
#include "BrSpotLight.h"
#include "BrSpotLightDesc.h"
#include "BrSpotLightOrigin.h"
#include "BrSpotLightOriginDesc.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxMatrix.h"
#include "NoxVector2D.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The rows of the save walk's class tests: subclasses before their bases, decorations last.
constexpr int kOrderObstacle = 2;
constexpr int kOrderInvisibleObstacle = 16;
constexpr int kOrderUnjumpableZone = 17;
constexpr int kOrderFreeFallZone = 18;
constexpr int kOrderWayPoint = 19;
constexpr int kOrderSpotLight = 20;
constexpr int kOrderSpotLightOrigin = 21;
constexpr int kOrderScrollBlocker = 22;
constexpr int kOrderDecoration = 26;
// A zone whose points' centroid lies this close to its origin (world units) is taken as centred on it.
constexpr float kCentredZone = 0.01f;

NoxGameAssetManager* ObjectsOf(BrScene& scene)
{
    return scene.GetGameAssetManager();
}

// A decoration is a plain BrGameAsset, a base of the other kinds, so its class does not identify
// it. The mark set here is what a save later recognises it by.
BrGameAsset* BuildDecoration(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrGameAssetDesc desc;
    BrScene::FillDesc(desc, common);
    // The type text names the picture the decoration shows.
    desc.m_StartAnimation = common.m_Type;
    auto* decoration = ObjectsOf(scene)->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    scene.MarkAsDecoration(decoration);
    return decoration;
}

// A zone's points are written relative to the zone (its own coordinates), so a turned or scaled zone is
// placed by its transformation once, on reading as in play.
template <class TZone, class TDesc> BrGameAsset* BuildZone(BrScene& scene, NoxXMLElement const& element)
{
    // Position, rotation and scale stay out of the descriptor: the points have to be added and
    // their centroid taken while the zone is still unplaced.
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    TDesc desc;
    desc.m_Type = common.m_Type;
    desc.m_Depth = common.m_Depth;
    desc.m_HScrollingSpeedCoef = common.m_HScrollCoef;
    desc.m_VScrollingSpeedCoef = common.m_VScrollCoef;
    TZone* zone = ObjectsOf(scene)->CreateGameAsset<TZone, TDesc>(&desc);
    try
    {
        BrCollisionZone* polygon = zone->GetPerspectiveCollisionZone();
        NoxXMLElement const* points = element.GetChild(9);
        // The points are a flat run of x and y values: 8 children make 4 points, and an odd value
        // at the end is ignored. The flag passed along with a point is true for the last one.
        unsigned int const count = points->GetChildCount() / 2;
        for (unsigned int i = 0; i < count; ++i)
            polygon->AddPoint(NoxVector2D(points->GetChild(2 * i)->GetContent().CastToFloat(),
                                          points->GetChild(2 * i + 1)->GetContent().CastToFloat()),
                              i + 1 == count);
        scene.AttachToWorld(zone);
        // The outline for the editor; this moves the zone onto the centroid of its points.
        zone->ComputeVertices();
        // Read before the zone is placed, so this is the centroid in the zone's own coordinates.
        // SetPosition below overwrites the position it comes from.
        NoxVector3D centroid = zone->GetPosition();
        bool const centred = std::fabs(centroid.GetX()) < kCentredZone && std::fabs(centroid.GetY()) < kCentredZone;
        // ComputeVertices has shifted the points by the centroid; a tiny shift is undone here so
        // that repeated loading and saving does not make them drift. A centroid of (0.004, -0.002)
        // counts as centred, (0.004, 0.02) does not.
        if (centred)
        {
            // Points written around the zone's origin are kept exactly as written.
            for (unsigned int i = 0; i < count; ++i)
                polygon->SetPoint(i,
                                  NoxVector2D(points->GetChild(2 * i)->GetContent().CastToFloat(),
                                              points->GetChild(2 * i + 1)->GetContent().CastToFloat()),
                                  i + 1 == count);
        }
        zone->SetPosition(NoxVector3D(common.m_XPos, common.m_YPos, 0.0f));
        zone->SetRotation(common.m_Rotation);
        zone->SetScale(NoxVector3D(common.m_Scale, common.m_Scale, common.m_Scale));
        // A square from (100, 0) to (140, 40) has its centroid at (120, 20). With the zone at
        // (500, -200), scale 2 and no rotation, the centroid lands at (740, -160), and the corner
        // now held as (-20, -20) still lands at (700, -200), where (100, 0) belonged. The matrix
        // must be taken after the three setters above.
        if (!centred)
        {
            // The points are now relative to their centroid: the zone stands where the centroid lands.
            centroid.Transform(zone->GetCurrentTransformationMatrix(), true);
            zone->SetPosition(centroid);
        }
    }
    catch (...)
    {
        // The failure may have come before or after the zone joined the world, hence the test. It
        // is detached first so that the world does not keep a child that is being deleted.
        if (NoxGameAsset* parent = zone->GetParent())
            parent->RemoveChild(zone);
        ObjectsOf(scene)->DeleteGameAsset(zone);
        throw;
    }
    return zone;
}

// Creates the kind's object from a descriptor filled with the nine common values.
template <class T, class TDesc> T* CreateFromCommon(BrScene& scene, BrScene::BrSceneCommon const& common, TDesc& desc)
{
    BrScene::FillDesc(desc, common);
    return ObjectsOf(scene)->CreateGameAsset<T, TDesc>(&desc);
}

// Deletes an object that failed to be set up before it joined the world.
template <class TCall> void SetUpOrDelete(BrScene& scene, NoxGameAsset* asset, TCall const& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        ObjectsOf(scene)->DeleteGameAsset(asset);
        throw;
    }
}

// Keeps the first of equal entries and the order of the file: 7, 9, 7 gives 7, 9.
std::vector<int> UniqueEntries(NoxXMLElement const* list)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < list->GetChildCount(); ++i)
    {
        int const id = list->GetChild(i)->GetContent().CastToInt();
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> AllEntries(NoxXMLElement const* list)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < list->GetChildCount(); ++i)
        ids.push_back(list->GetChild(i)->GetContent().CastToInt());
    return ids;
}

// The link holds a level ID. The result is null if the ID finds nothing or an object of another
// class, so callers test it or store the null as no link.
template <class T> T* LinkedObject(BrScene& scene, NoxXMLElement const* link)
{
    return dynamic_cast<T*>(scene.FindByLevelID(link->GetContent().CastToInt()));
}

BrGameAsset* BuildObstacle(BrScene& scene, NoxXMLElement const& element)
{
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrObstacleDesc desc;
    BrScene::FillDesc(desc, common);
    desc.m_StartAnimation = common.m_Type;
    auto* obstacle = ObjectsOf(scene)->CreateGameAsset<BrObstacle, BrObstacleDesc>(&desc);
    // The list is optional: WriteObstacle leaves it out when there is nothing in it, and the
    // element then ends after the nine common values.
    if (element.GetChildCount() > 9)
    {
        // The file's numbers are not live identifiers yet: the entries are stored through placeholders
        // that name no object, so the adder hides nothing by mistake, and translated by the link pass.
        std::vector<int> const ids = UniqueEntries(element.GetChild(9));
        for (unsigned int i = 0; i < ids.size(); ++i)
        {
            // For entries 7 and 9, -1 is added and replaced by 7, then -2 is added and replaced by
            // 9. The index is taken from the count after the addition, so it is the entry just
            // made.
            obstacle->AddSpawnOnKO(-static_cast<int>(i) - 1);
            obstacle->SetSpawnOnKO(obstacle->GetSpawnOnKOCount() - 1, ids[i]);
        }
    }
    return obstacle;
}

void WriteObstacle(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    auto* obstacle = static_cast<BrObstacle*>(asset);
    if (obstacle->GetSpawnOnKOCount() == 0)
        return;
    std::vector<int> ids;
    for (unsigned int i = 0; i < obstacle->GetSpawnOnKOCount(); ++i)
        ids.push_back(obstacle->GetSpawnOnKO(i));
    BrScene::AddIDList(element, BrNames::SCENE_POWER_UPS, BrNames::SCENE_ID, ids);
}

// Until now the entries are level IDs; from here on they are real ones. It must run once per load,
// after the objects exist: a second run would take real IDs for level IDs.
void ResolveObstacle(BrScene& scene, BrGameAsset* asset)
{
    auto* obstacle = static_cast<BrObstacle*>(asset);
    for (unsigned int i = 0; i < obstacle->GetSpawnOnKOCount(); ++i)
    {
        int const real = scene.GetRealID(obstacle->GetSpawnOnKO(i));
        obstacle->SetSpawnOnKO(i, real);
        if (auto* powerUp = dynamic_cast<BrPowerUp*>(scene.FindObject(real)))
            scene.HideInPlay(powerUp);
    }
}

BrGameAsset* BuildWayPoint(BrScene& scene, NoxXMLElement const& element)
{
    BrWayPointDesc desc;
    auto* wayPoint = CreateFromCommon<BrWayPoint>(scene, BrScene::ReadCommon(element), desc);
    // Way points are never drawn once loaded, with the editor on or off.
    wayPoint->SetRender(false, true);
    return wayPoint;
}

BrGameAsset* BuildSpotLight(BrScene& scene, NoxXMLElement const& element)
{
    BrSpotLightDesc desc;
    BrScene::BrSceneCommon const common = BrScene::ReadCommon(element);
    BrScene::FillDesc(desc, common);
    desc.m_StartAnimation = "Gen_SpotLight";
    desc.m_Color = NoxColor(255, 255, 60, 255);
    return ObjectsOf(scene)->CreateGameAsset<BrSpotLight, BrSpotLightDesc>(&desc);
}

// Pointer links are written for the objects they hold; an entry whose object is gone is left out.
void WriteSpotLight(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    auto* light = static_cast<BrSpotLight*>(asset);
    std::vector<int> wayPoints;
    for (unsigned int i = 0; i < light->GetWayPointCount(); ++i)
        if (BrWayPoint* wayPoint = light->GetWayPoint(i))
            wayPoints.push_back(wayPoint->GetID());
    std::vector<int> enemies;
    for (unsigned int i = 0; i < light->GetEnemyCount(); ++i)
        if (BrEnemy* enemy = light->GetEnemy(i))
            enemies.push_back(enemy->GetID());
    // The order is part of the format: ConnectSpotLight takes way points, enemies and origin as
    // children 9, 10 and 11.
    BrScene::AddIDList(element, BrNames::SCENE_WAY_POINTS, BrNames::SCENE_ID, wayPoints);
    BrScene::AddIDList(element, BrNames::SCENE_ENEMIES, BrNames::SCENE_ID, enemies);
    BrSpotLightOrigin* origin = light->GetOrigin();
    BrScene::AddChild(element, BrNames::SCENE_ORIGIN, NoxUnicode(origin != nullptr ? origin->GetID() : 0));
}

// The light keeps pointers, so this waits until its way points, enemies and origin have been
// built. Entries that find nothing are dropped and later ones move up: with the second of three
// way points missing, the third becomes the second.
void ConnectSpotLight(BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
{
    auto* light = static_cast<BrSpotLight*>(asset);
    NoxXMLElement const* wayPoints = element.GetChild(9);
    for (unsigned int i = 0; i < wayPoints->GetChildCount(); ++i)
        if (auto* wayPoint = LinkedObject<BrWayPoint>(scene, wayPoints->GetChild(i)))
            light->AddWayPoint(wayPoint);
    NoxXMLElement const* enemies = element.GetChild(10);
    for (unsigned int i = 0; i < enemies->GetChildCount(); ++i)
        if (auto* enemy = LinkedObject<BrEnemy>(scene, enemies->GetChild(i)))
        {
            light->AddEnemy(enemy);
            scene.HideInPlay(enemy);
        }
    light->SetOrigin(LinkedObject<BrSpotLightOrigin>(scene, element.GetChild(11)));
}

BrGameAsset* BuildSpotLightOrigin(BrScene& scene, NoxXMLElement const& element)
{
    BrSpotLightOriginDesc desc;
    return CreateFromCommon<BrSpotLightOrigin>(scene, BrScene::ReadCommon(element), desc);
}

// The link is stored in both elements: the light names its origin and the origin its light. A
// change to how one side is written must be matched on the other, and 0 stands for no light.
void WriteSpotLightOrigin(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    BrSpotLight* light = static_cast<BrSpotLightOrigin*>(asset)->GetSpotLight();
    BrScene::AddChild(element, BrNames::SCENE_SPOT_LIGHT, NoxUnicode(light != nullptr ? light->GetID() : 0));
}

void ConnectSpotLightOrigin(BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
{
    static_cast<BrSpotLightOrigin*>(asset)->SetSpotLight(LinkedObject<BrSpotLight>(scene, element.GetChild(9)));
}

BrGameAsset* BuildScrollBlocker(BrScene& scene, NoxXMLElement const& element)
{
    BrScrollBlockerDesc desc;
    auto* blocker = CreateFromCommon<BrScrollBlocker>(scene, BrScene::ReadCommon(element), desc);
    // The IDs go in as the file has them and stay level IDs until ResolveScrollBlocker runs. If an
    // addition throws, the blocker is deleted before the exception goes on.
    SetUpOrDelete(scene, blocker, [&] {
        for (int const id : AllEntries(element.GetChild(9)))
            blocker->AddEnemy(id);
    });
    // In play it works unseen; in the editor it is drawn and does nothing.
    bool const editor = scene.GetEditorActive();
    blocker->SetEnabled(!editor, true);
    blocker->SetRender(editor, true);
    return blocker;
}

// Entries go out as they are held, with no look at whether the enemy still exists, unlike the
// pointer lists of a spot light.
void WriteScrollBlocker(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    auto* blocker = static_cast<BrScrollBlocker*>(asset);
    std::vector<int> ids;
    for (unsigned int i = 0; i < blocker->GetEnemyCount(); ++i)
        ids.push_back(blocker->GetEnemy(i));
    BrScene::AddIDList(element, BrNames::SCENE_ENEMIES, BrNames::SCENE_ID, ids);
}

void ResolveScrollBlocker(BrScene& scene, BrGameAsset* asset)
{
    auto* blocker = static_cast<BrScrollBlocker*>(asset);
    for (unsigned int i = 0; i < blocker->GetEnemyCount(); ++i)
        blocker->SetEnemy(i, scene.GetRealID(blocker->GetEnemy(i)));
}

// Decides whether a zone is written at all. WriteZone relies on it and uses the polygon without a
// null test.
bool HasOutline(BrGameAsset const* asset)
{
    BrCollisionZone const* polygon = asset->GetPerspectiveCollisionZone();
    return polygon != nullptr && polygon->GetPointCount() >= 2;
}

// Writes x and y in turn, as BuildZone reads them. A zone moved onto its centroid on loading is
// saved with points around that centroid, so the next load finds it centred and keeps the points
// as they are.
void WriteZone(BrScene&, BrGameAsset* asset, NoxXMLElement& element)
{
    BrCollisionZone const* polygon = asset->GetPerspectiveCollisionZone();
    NoxXMLElement* points = BrScene::AddChild(element, BrNames::SCENE_COLLISION_ZONE, NoxUnicode());
    for (unsigned int i = 0; i < polygon->GetPointCount(); ++i)
    {
        NoxVector2D const point = polygon->GetOwnPoint(i);
        BrScene::AddChild(*points, BrNames::SCENE_X_POS, NoxUnicode(point.GetX()));
        BrScene::AddChild(*points, BrNames::SCENE_Y_POS, NoxUnicode(point.GetY()));
    }
}

template <class TZone, class TDesc> BrSceneKind ZoneKind()
{
    BrSceneKind kind;
    kind.m_Build = BuildZone<TZone, TDesc>;
    kind.template SetOwnerClass<TZone>();
    kind.m_IsWritten = HasOutline;
    kind.m_Write = WriteZone;
    return kind;
}
} // namespace

// Called by the constructor of the scene, before a file can be read. Kinds that store IDs, the
// obstacle and the scroll blocker, use m_ResolveIDs to translate them in place; those that store
// pointers, the spot light and its origin, use m_Connect, which gets the element again to find the
// objects.
void BrScene::RegisterLevelFurniture()
{
    BrSceneKind obstacle;
    obstacle.m_Build = BuildObstacle;
    obstacle.SetOwnerClass<BrObstacle>();
    obstacle.m_Write = WriteObstacle;
    obstacle.m_ResolveIDs = ResolveObstacle;
    m_Registry.Register(kOrderObstacle, BrNames::SCENE_OBSTACLE, NoxUnicode(), obstacle);

    m_Registry.Register(kOrderInvisibleObstacle, BrNames::SCENE_INVISIBLE_OBSTACLE, NoxUnicode(),
                        ZoneKind<BrInvisibleObstacle, BrInvisibleObstacleDesc>());
    m_Registry.Register(kOrderUnjumpableZone, BrNames::SCENE_UNJUMPABLE_ZONE, NoxUnicode(),
                        ZoneKind<BrUnjumpableZone, BrUnjumpableZoneDesc>());
    m_Registry.Register(kOrderFreeFallZone, BrNames::SCENE_FREE_FALL_ZONE, NoxUnicode(),
                        ZoneKind<BrFreeFallZone, BrFreeFallZoneDesc>());

    BrSceneKind wayPoint;
    wayPoint.m_Build = BuildWayPoint;
    wayPoint.SetOwnerClass<BrWayPoint>();
    m_Registry.Register(kOrderWayPoint, BrNames::SCENE_WAY_POINT, NoxUnicode(), wayPoint);

    BrSceneKind spotLight;
    spotLight.m_Build = BuildSpotLight;
    spotLight.SetOwnerClass<BrSpotLight>();
    spotLight.m_Write = WriteSpotLight;
    spotLight.m_Connect = ConnectSpotLight;
    m_Registry.Register(kOrderSpotLight, BrNames::SCENE_SPOT_LIGHT, NoxUnicode(), spotLight);

    BrSceneKind origin;
    origin.m_Build = BuildSpotLightOrigin;
    origin.SetOwnerClass<BrSpotLightOrigin>();
    origin.m_Write = WriteSpotLightOrigin;
    origin.m_Connect = ConnectSpotLightOrigin;
    m_Registry.Register(kOrderSpotLightOrigin, BrNames::SCENE_SPOT_LIGHT_ORIGIN, NoxUnicode(), origin);

    BrSceneKind blocker;
    blocker.m_Build = BuildScrollBlocker;
    blocker.SetOwnerClass<BrScrollBlocker>();
    blocker.m_Write = WriteScrollBlocker;
    blocker.m_ResolveIDs = ResolveScrollBlocker;
    m_Registry.Register(kOrderScrollBlocker, BrNames::SCENE_SCROLL_BLOCKER, NoxUnicode(), blocker);

    BrSceneKind decoration;
    decoration.m_Build = BuildDecoration;
    // A class test would also accept the other kinds built on BrGameAsset, so the scene's own
    // record is asked. The function holds this scene's pointer and must not outlive it.
    decoration.m_Owns = [this](NoxGameAsset const* asset) { return IsDecoration(asset); };
    m_Registry.Register(kOrderDecoration, BrNames::SCENE_DECORATION, NoxUnicode(), decoration);
}
