#include "BrNoWorld.h"

BrNoWorld& BrNoWorld::Get()
{
    // It holds nothing, so one serves every object outside a game.
    static BrNoWorld world;
    return world;
}
