#include "BrInvisibleObstacle.h"

#include "BrInvisibleObstacleDesc.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"

BrInvisibleObstacle::BrInvisibleObstacle() = default;

BrInvisibleObstacle::~BrInvisibleObstacle() = default;

void BrInvisibleObstacle::Create(BrInvisibleObstacleDesc* desc)
{
    BrGameAsset::Create(desc);
    if (auto* material = GetMesh() != nullptr
                             ? dynamic_cast<NoxColoredTextureMaterial*>(GetMesh()->GetMaterial())
                             : nullptr)
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 0.0f));
}

void BrInvisibleObstacle::ComputeVertices()
{
    FitToPerspectiveCollisionZone();
}
