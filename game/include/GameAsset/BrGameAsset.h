#pragma once

#include "NoxVector2D.h"
#include "NoxVector3D.h"
#include "NoxWidget.h"

struct BrGameAssetDesc;

// The game's base of every object placed in a level.
// Minimal stand-in until the level objects are built: depth, scrolling values and the script-puppet flag
// are kept; nothing moves with the scrolling, and the ground polygon is reduced to its centroid.
class BrGameAsset : public NoxWidget
{
public:
    using NoxWidget::Create;

    BrGameAsset();
    ~BrGameAsset() override;

    virtual void Create(BrGameAssetDesc* desc);

    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    void SetIsScrolling(bool scrolling) { m_IsScrolling = scrolling; }
    bool GetIsScrolling() const { return m_IsScrolling; }
    void SetScrollingDirection(NoxVector3D const& direction) { m_ScrollingDirection = direction; }
    NoxVector3D GetScrollingDirection() const { return m_ScrollingDirection; }
    void SetHScrollingSpeedCoef(float coef) { m_HScrollingSpeedCoef = coef; }
    float GetHScrollingSpeedCoef() const { return m_HScrollingSpeedCoef; }
    void SetVScrollingSpeedCoef(float coef) { m_VScrollingSpeedCoef = coef; }
    float GetVScrollingSpeedCoef() const { return m_VScrollingSpeedCoef; }
    bool GetIsScriptPuppet() const { return m_IsScriptPuppet; }
    void SetIsScriptPuppet(bool puppet) { m_IsScriptPuppet = puppet; }

    // The centroid of this object's ground polygon minus the other's; (0, 0) when either has none.
    NoxVector2D ComputeRelativePerspectivePosition(BrGameAsset* other) const;
    void SetRenderPerspectiveCollisionZone(bool render) { m_RenderCollisionZone = render; }
    bool GetRenderPerspectiveCollisionZone() const { return m_RenderCollisionZone; }

    // Stand-in for the ground polygon: its centroid, once one is given.
    void SetGroundCentroid(NoxVector2D const& centroid);

private:
    bool m_IsScrolling;
    float m_HScrollingSpeedCoef;
    float m_VScrollingSpeedCoef;
    NoxVector3D m_ScrollingDirection;
    float m_Depth;
    bool m_IsScriptPuppet;
    bool m_RenderCollisionZone;
    bool m_HasGroundPolygon;
    NoxVector2D m_GroundCentroid;
};
