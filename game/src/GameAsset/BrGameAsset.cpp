#include "BrGameAsset.h"

#include "BrGameAssetDesc.h"

BrGameAsset::BrGameAsset()
    : m_IsScrolling(false), m_HScrollingSpeedCoef(0.0f), m_VScrollingSpeedCoef(0.0f),
      m_ScrollingDirection(1.0f, 0.0f, 0.0f), m_Depth(0.0f), m_IsScriptPuppet(false), m_RenderCollisionZone(false),
      m_HasGroundPolygon(false)
{
}

BrGameAsset::~BrGameAsset() = default;

void BrGameAsset::Create(BrGameAssetDesc* desc)
{
    NoxWidget::Create(desc);
    m_Depth = desc->m_Depth;
    m_IsScrolling = desc->m_IsScrolling;
    m_HScrollingSpeedCoef = desc->m_HScrollingSpeedCoef;
    m_VScrollingSpeedCoef = desc->m_VScrollingSpeedCoef;
    m_IsScriptPuppet = desc->m_IsScriptPuppet;
}

NoxVector2D BrGameAsset::ComputeRelativePerspectivePosition(BrGameAsset* other) const
{
    if (other == nullptr || !m_HasGroundPolygon || !other->m_HasGroundPolygon)
        return NoxVector2D(0.0f, 0.0f);
    return m_GroundCentroid - other->m_GroundCentroid;
}

void BrGameAsset::SetGroundCentroid(NoxVector2D const& centroid)
{
    m_GroundCentroid = centroid;
    m_HasGroundPolygon = true;
}
