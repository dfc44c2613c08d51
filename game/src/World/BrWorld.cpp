#include "BrWorld.h"

BrPlayer* BrWorld::OtherPlayer(BrPlayer const* player) const
{
    if (CountPlayers() < 2)
        return nullptr;
    BrPlayer* first = PlayerAt(0);
    return first != player ? first : PlayerAt(1);
}
