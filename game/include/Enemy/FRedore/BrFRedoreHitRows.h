#pragma once

#include "BrHitRow.h"

#include <vector>

// FRedore's table of the bosses' hit reception: only heroes and falling props hurt him; the first punches,
// the jump hit, the soft special and two hard specials pass him by while he is invincible; finishing and
// special hits stagger him without restarting a stagger under way; a fallen prop outranks every hit.
class BrFRedoreHitRows
{
public:
    static constexpr int OBSTACLE_PRIORITY = 10; // of the fall and the idle AI state a fallen prop asks for

    static std::vector<BrHitRow> const& Rows();
};
