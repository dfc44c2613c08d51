#include "BrScene.h"

#include "BrApplication.h"
#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrNames.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxMatrix.h"
#include "NoxVector2D.h"
#include "NoxXMLElement.h"

#include <cmath>

namespace
{
// The rows of the save walk's class tests: subclasses before their bases, decorations last.
constexpr int kOrderInvisibleObstacle = 16;
constexpr int kOrderUnjumpableZone = 17;
constexpr int kOrderDecoration = 26;
// A zone whose points' centroid lies this close to its origin (world units) is taken as centred on it.
constexpr float kCentredZone = 0.01f;

NoxGameAssetManager* ObjectsOf(BrScene& scene)
{
    return scene.GetApplication()->GetGameAssetManager();
}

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
        unsigned int const count = points->GetChildCount() / 2;
        for (unsigned int i = 0; i < count; ++i)
            polygon->AddPoint(NoxVector2D(points->GetChild(2 * i)->GetContent().CastToFloat(),
                                          points->GetChild(2 * i + 1)->GetContent().CastToFloat()),
                              i + 1 == count);
        scene.AttachToWorld(zone);
        // The outline for the editor; this moves the zone onto the centroid of its points.
        zone->ComputeVertices();
        NoxVector3D centroid = zone->GetPosition();
        bool const centred = std::fabs(centroid.GetX()) < kCentredZone && std::fabs(centroid.GetY()) < kCentredZone;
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
        if (!centred)
        {
            // The points are now relative to their centroid: the zone stands where the centroid lands.
            centroid.Transform(zone->GetCurrentTransformationMatrix(), true);
            zone->SetPosition(centroid);
        }
    }
    catch (...)
    {
        if (NoxGameAsset* parent = zone->GetParent())
            parent->RemoveChild(zone);
        ObjectsOf(scene)->DeleteGameAsset(zone);
        throw;
    }
    return zone;
}

bool HasOutline(BrGameAsset const* asset)
{
    BrCollisionZone const* polygon = asset->GetPerspectiveCollisionZone();
    return polygon != nullptr && polygon->GetPointCount() >= 2;
}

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
    kind.m_Owns = [](NoxGameAsset const* asset) { return dynamic_cast<TZone const*>(asset) != nullptr; };
    kind.m_IsWritten = HasOutline;
    kind.m_Write = WriteZone;
    return kind;
}
} // namespace

void BrScene::RegisterLevelFurniture()
{
    m_Registry.Register(kOrderInvisibleObstacle, BrNames::SCENE_INVISIBLE_OBSTACLE, NoxUnicode(),
                        ZoneKind<BrInvisibleObstacle, BrInvisibleObstacleDesc>());
    m_Registry.Register(kOrderUnjumpableZone, BrNames::SCENE_UNJUMPABLE_ZONE, NoxUnicode(),
                        ZoneKind<BrUnjumpableZone, BrUnjumpableZoneDesc>());

    BrSceneKind decoration;
    decoration.m_Build = BuildDecoration;
    decoration.m_Owns = [this](NoxGameAsset const* asset) { return IsDecoration(asset); };
    m_Registry.Register(kOrderDecoration, BrNames::SCENE_DECORATION, NoxUnicode(), decoration);
}
