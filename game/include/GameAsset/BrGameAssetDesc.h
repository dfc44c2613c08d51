#pragma once

#include "NoxUnicode.h"
#include "NoxWidgetDesc.h"

// Creation parameters of a BrGameAsset: a widget's, then the level object's own. Every game descriptor
// extends it.
struct BrGameAssetDesc : public NoxWidgetDesc
{
    BrGameAssetDesc();
    BrGameAssetDesc(BrGameAssetDesc const& other) = default;
    BrGameAssetDesc& operator=(BrGameAssetDesc const& other) = default;
    ~BrGameAssetDesc();

    float m_Depth;               // drawing order in the world, the scene file's value
    bool m_IsScrolling;          // moves with the world's scrolling until the application first says
    float m_HScrollingSpeedCoef; // horizontal parallax factor: 1 moves with the world, 0 stands still
    float m_VScrollingSpeedCoef; // vertical parallax factor
    NoxUnicode m_StartAnimation; // sprite animation played at creation; empty plays none
    bool m_CollisionBlock;       // other objects are stopped by this one's ground polygon
    bool m_IsScriptPuppet;       // driven by a level script, left alone by the scrolling pass
};
