#pragma once

#include "BrKind.h"
#include "BrGameAsset.h"

struct BrUnjumpableZoneDesc;

// A region of the ground in which a character that blocks movement may not start a jump. Its shape is
// its ground polygon, outlined in blue in the editor; the walk state lets characters walk into it.
class BrUnjumpableZone : public BrGameAsset
{
public:
    static constexpr uint32_t KIND = KIND_UNJUMPABLE_ZONE;
    using KindOwner = BrUnjumpableZone;

    using BrGameAsset::Create;

    BrUnjumpableZone();
    ~BrUnjumpableZone() override;

    virtual void Create(BrUnjumpableZoneDesc* desc);
    // Once the polygon's points are in (world coordinates): the object moves to the polygon's middle and
    // gets an invisible quad around it as its mesh.
    void ComputeVertices();
};
