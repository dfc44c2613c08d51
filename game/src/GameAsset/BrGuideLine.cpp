#include "BrGuideLine.h"

#include "BrGuideLineDesc.h"
#include "NoxColor.h"

namespace
{
constexpr float kThickness = 2.0f; // world units
} // namespace

BrGuideLine::BrGuideLine() : m_IsVertical(true) {}

BrGuideLine::~BrGuideLine() = default;

void BrGuideLine::Create(BrGuideLineDesc* desc)
{
    BrGameAsset::Create(desc);
    SetShelfMeshMaterial(NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    m_IsVertical = desc->m_IsVertical;
}

void BrGuideLine::Update(float dt)
{
    BrGameAsset::Update(dt);
    NoxVector3D scale = GetScale();
    if (m_IsVertical)
        scale.SetX(kThickness);
    else
        scale.SetY(kThickness);
    SetScale(scale);
}
