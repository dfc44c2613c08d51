#pragma once

#include "BrCharacterSprite.h"
#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrWayPoint;

struct BrScriptTrigger0402PortalDesc : public BrScriptTriggerDesc
{
};

// One of two joined doors: once the fight around it is won an arrow bobs beside it, and a hero standing in
// its zone while the first player presses confirm takes everybody through. The screen fades out, the whole
// world moves so that the other door's arrival point comes to the origin, the heroes stand at the other
// door and the screen fades in. The other door and the arrival way point are held by handle: one that is
// gone is skipped (no other door: the door does nothing; no way point: the other door itself is the
// arrival point).
class BrScriptTrigger0402Portal : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr char const* ARROW_UPPER = "Fx_Indication FlechePorteHaut";
    static constexpr char const* ARROW_LOWER = "Fx_IndicationFlechePorteBas";
    static constexpr float ARROW_SCALE = 0.7f;
    static constexpr float ARROW_SIDE = 68.0f;   // world units beside the door
    static constexpr float ARROW_SPEED = 256.0f; // world units per second along each axis of the diagonal
    static constexpr float ARROW_SWING = 32.0f;  // world units each way
    static constexpr float SECOND_HERO_BELOW = 100.0f; // world units under the first at the other door

    BrScriptTrigger0402Portal();
    // The arrow goes with the door.
    ~BrScriptTrigger0402Portal() override;

    virtual void Create(BrScriptTrigger0402PortalDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    // The steps, then the arrow's bob.
    void Update(float dt) override;

    void SetOtherEnd(BrScriptTrigger0402Portal* otherEnd);
    BrScriptTrigger0402Portal* GetOtherEnd() const;
    void SetCameraArrival(BrWayPoint* arrival);
    BrWayPoint* GetCameraArrival() const;

    // Where the heroes coming through to this door bring the world's origin: the centroid of the arrival way
    // point's ground polygon at depth 0, else the door's own position.
    NoxVector3D ArrivalPoint() const;

    NoxGameAsset* GetArrow() const { return m_Arrow.GetSprite(); }
    bool IsUpperDoor() const { return m_UpperDoor; }
    float GetArrowOffset() const { return m_ArrowOffset; }
    float GetArrowSpeed() const { return m_ArrowSpeed; }

protected:
    void RunStep(float dt) override;

private:
    void MakeArrow();
    void BobArrow(float dt);
    void GoThrough(BrScriptTrigger0402Portal const& otherEnd);
    bool FirstPlayerConfirms() const;

    BrCharacterSprite m_Arrow;
    bool m_UpperDoor = false;
    float m_ArrowSpeed = 0.0f;  // world units per second, signed
    float m_ArrowOffset = 0.0f; // world units, -32 to 32
    NoxGameAssetHandle m_OtherEnd;
    NoxGameAssetHandle m_CameraArrival;
};
