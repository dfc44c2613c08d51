#pragma once

#include "BrGameAsset.h"

struct BrWayPointDesc;

// An invisible target point of a level: spot lights patrol loops of them, scripts send lifts, cameras and
// helicopters to them. What counts is its ground polygon's one point, below and left of its position.
class BrWayPoint : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    // Its ground point in its own coordinates: where a walk or a lift heading for it arrives.
    static constexpr float TARGET_X = -60.0f;
    static constexpr float TARGET_Y = -125.0f;

    BrWayPoint();
    // Holders that still link the way point let go of it first.
    ~BrWayPoint() override;

    virtual void Create(BrWayPointDesc* desc);
    // Every object of the manager forgets this way point.
    void RemoveAllLinks();
};
