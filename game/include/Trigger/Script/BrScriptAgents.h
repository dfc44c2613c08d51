#pragma once

#include "NoxVector3D.h"

class BrAgent;
class BrWorld;
class NoxGameAssetManager;

// The security Agents a boss script keeps at hand: made with their AI off among the world's objects, then
// brought in (whole, shown, able to act) where the script wants them.
class BrScriptAgents
{
public:
    static constexpr float SCALE = 0.75f;

    // A new Agent at that place, its AI off; hidden and unable to act unless shown.
    static BrAgent* Create(NoxGameAssetManager* manager, BrWorld& world, NoxVector3D const& place,
                           bool shown);
    // The Agent whole again at that place, its y kept on the scene's ground band, his AI on or off.
    static void BringIn(BrAgent* agent, BrWorld const& world, NoxVector3D const& place, bool ai);
};
