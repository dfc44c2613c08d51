#pragma once

#include "NoxUnicode.h"

#include <functional>
#include <vector>

class BrEnemy;
class BrGameAsset;
class NoxGameAssetManager;
struct BrEnemyDesc;

// The survival arenas' one table from a wave's enemy name to what enters the fight: the enemy class, its
// type text, the weapon it carries and the height band it is placed in. Both survival scripts spawn
// through it.
class BrSurvivalSpawnTable
{
public:
    using Make = BrEnemy* (*)(NoxGameAssetManager* manager, BrEnemyDesc& desc);
    // A draw of the random generator (the C runtime's in play, a fixed sequence in tests).
    using Draw = std::function<unsigned int()>;

    static constexpr unsigned int WIDE_BAND = 446;  // units of height the scooter rider is spread over
    static constexpr unsigned int AGENT_BAND = 246; // and the security agents

    struct Row
    {
        char const* name;
        bool whole; // the name equals this; otherwise it contains it
        Make make;
        char const* type;   // type text given to the enemy
        char const* weapon; // weapon type carried, or null
        unsigned int band;  // height band in units, 0 for the spawn line itself
        bool scooter;       // the scooter rider's scale and depth
    };

    // The first row that matches the name (case-sensitive), null for none and for the empty name.
    static Row const* Find(NoxUnicode const& name);
    // Every row, in test order.
    static std::vector<Row> Rows();

    // Creates the enemy the name stands for at the spawn x (world units, the scroll offset added) and puts
    // it among the world's objects with its weapon; null when no row matches. A row with a band draws once
    // for the height; a positive band given here replaces every row's (the timed arena spreads all its
    // enemies). Heights are taken about the middle of the scene's walkable band and kept inside it.
    static BrEnemy* Spawn(BrGameAsset& spawner, NoxUnicode const& name, float x, unsigned int band,
                          Draw const& draw);
};
