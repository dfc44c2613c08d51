#pragma once

#include "BrWorld.h"

#include <vector>

namespace testworld
{
// The enemies of a game's world, in child order (a copy: the loop may delete some).
inline std::vector<BrEnemy*> Enemies(BrWorld const& world)
{
    std::vector<BrEnemy*> enemies;
    world.CollectEnemies(enemies);
    return enemies;
}
} // namespace testworld
