#pragma once

#include "BrGameAsset.h"

struct BrInvisibleObstacleDesc;

// An invisible wall: its ground polygon stops characters as a blocking prop does. Scripts switch it off
// by disabling it or clearing its collision block.
class BrInvisibleObstacle : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrInvisibleObstacle();
    ~BrInvisibleObstacle() override;

    virtual void Create(BrInvisibleObstacleDesc* desc);
    // Once the polygon's points are in (world coordinates): the object moves to the polygon's middle and
    // gets an invisible quad around it as its mesh.
    void ComputeVertices();
};
