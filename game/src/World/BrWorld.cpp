/*
 * Finds the world behind an asset manager, null if its application is another kind, and a player's
 * partner, null with fewer than two players.
 */
#include "BrWorld.h"

#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrWorld* BrWorld::Of(NoxGameAssetManager const* manager)
{
    return manager != nullptr ? dynamic_cast<BrWorld*>(manager->GetApplication()) : nullptr;
}

BrPlayer* BrWorld::OtherPlayer(BrPlayer const* player) const
{
    if (CountPlayers() < 2)
        return nullptr;
    BrPlayer* first = PlayerAt(0);
    return first != player ? first : PlayerAt(1);
}
