#pragma once

#include "NoxWidgetDesc.h"

// Creation parameters of a BrGameAsset: a widget's, then the level object's own.
// Minimal stand-in: only the fields the application shell reads so far.
struct BrGameAssetDesc : public NoxWidgetDesc
{
    BrGameAssetDesc();
    BrGameAssetDesc(BrGameAssetDesc const& other) = default;
    BrGameAssetDesc& operator=(BrGameAssetDesc const& other) = default;
    ~BrGameAssetDesc();

    float m_Depth;               // drawing order in the world, the scene file's value
    bool m_IsScrolling;          // moves with the world's scrolling
    float m_HScrollingSpeedCoef; // horizontal parallax factor
    float m_VScrollingSpeedCoef; // vertical parallax factor
    bool m_IsScriptPuppet;       // driven by a level script
};
