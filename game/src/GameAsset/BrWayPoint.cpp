/*
 * Sets up a way point that is enabled but unseen, blocks nothing and has one target point in its
 * collision zone, and on destruction makes the manager's other BrGameAsset objects forget it.
 */
#include "BrWayPoint.h"

#include "BrCollisionZone.h"
#include "BrWayPointDesc.h"
#include "NoxGameAssetManager.h"

namespace
{
NoxVector2D const kTarget(BrWayPoint::TARGET_X, BrWayPoint::TARGET_Y); // own coordinates
} // namespace

BrWayPoint::BrWayPoint() = default;

BrWayPoint::~BrWayPoint()
{
    RemoveAllLinks();
}

void BrWayPoint::Create(BrWayPointDesc* desc)
{
    BrGameAsset::Create(desc);
    SetCollisionBlock(false);
    GetPerspectiveCollisionZone()->AddPoint(kTarget, true);
    SetIsVisibleInGame(false);
    SetIsEnabledInGame(true);
}

void BrWayPoint::RemoveAllLinks()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (unsigned int i = 0; i < manager->GetGameAssetCount(); ++i)
    {
        // The cast gives null for other kinds of asset, which are passed over.
        auto* holder = dynamic_cast<BrGameAsset*>(manager->GetGameAsset(i));
        if (holder != nullptr && holder != this)
            holder->ForgetGameAsset(this);
    }
}
