#include "BrGameAssetDesc.h"

BrGameAssetDesc::BrGameAssetDesc()
    : m_Depth(0.0f), m_IsScrolling(false), m_HScrollingSpeedCoef(0.0f), m_VScrollingSpeedCoef(0.0f),
      m_CollisionBlock(true), m_IsScriptPuppet(false)
{
}

BrGameAssetDesc::~BrGameAssetDesc() = default;
