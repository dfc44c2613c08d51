#pragma once

#include "BrGameAsset.h"
#include "NoxColor.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

#include <memory>

struct BrSpotLightDesc;
class BrEnemy;
class BrSpotLightOrigin;
class BrWayPoint;
class NoxColorMaterial;
class NoxMessage;
class NoxSteeringBehaviorArrive;

// A patch of light that patrols a loop of way points and guards hidden enemies. A hero who steps into it
// puts it out: its enemies wake, and the hero shows an exclamation mark. While a lamp end is linked, a
// translucent beam joins the lamp end to the patch. Way points, enemies and the lamp end are held by
// handle: one that is deleted simply drops out.
class BrSpotLight : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrSpotLight();
    ~BrSpotLight() override;

    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // NoxRendererException when the material shelf has no renderer.
    virtual void Create(BrSpotLightDesc* desc);

    // The patrol path, a loop travelled in list order; each way point once.
    void AddWayPoint(BrWayPoint* wayPoint);
    void RemoveWayPoint(BrWayPoint* wayPoint);
    void RemoveAllWayPoints();
    void SetWayPoint(unsigned int index, BrWayPoint* wayPoint);
    // Null for a way point deleted since; NoxArrayException at or beyond the count.
    BrWayPoint* GetWayPoint(unsigned int index) const;
    unsigned int GetWayPointCount() const { return m_WayPoints.GetSize(); }
    bool IsWayPoint(BrWayPoint* wayPoint) const;
    unsigned int GetCurrentWayPoint() const { return m_CurrentWayPoint; }

    // The enemies woken when a hero is caught; an enemy may be listed twice.
    void AddEnemy(BrEnemy* enemy);
    void RemoveEnemy(BrEnemy* enemy);
    void RemoveAllEnemies();
    void SetEnemy(unsigned int index, BrEnemy* enemy);
    BrEnemy* GetEnemy(unsigned int index) const;
    unsigned int GetEnemyCount() const { return m_Enemies.GetSize(); }
    bool IsEnemy(BrEnemy const* enemy) const;

    void SetOrigin(BrSpotLightOrigin* origin);
    BrSpotLightOrigin* GetOrigin() const;
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }
    NoxColor GetColor() const { return m_Color; }
    NoxGameAsset* GetBeam() const { return m_Beam.Get(); }

    // Enemies listed here count as held (see BrGameAsset::IsTriggered).
    bool IsHoldingGameAsset(int id) const override;
    void ForgetGameAsset(BrGameAsset* object) override;

    // A colour material for the renderer of the object's material shelf, owned by the caller (the mesh
    // that draws with it); NoxRendererException when the shelf has no renderer.
    static NoxColorMaterial* CreateMeshMaterial(NoxGameAsset const* asset);

private:
    // Shows and enables the object in play unless something else still holds it.
    static void Release(BrGameAsset* object);
    void DropDeletedWayPoints();
    void KeepPathConsistent();
    void Detect();
    void FollowWayPoints();
    void BuildBeam();

    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    NoxTObjectArray<NoxGameAssetHandle> m_WayPoints;
    unsigned int m_CurrentWayPoint;
    NoxTObjectArray<NoxGameAssetHandle> m_Enemies;
    NoxColor m_Color;
    NoxGameAssetHandle m_Beam;
    NoxGameAssetHandle m_Origin;
};
