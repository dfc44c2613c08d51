/*
 * Turns a spawn name into an enemy placed in the world. Find picks the first matching row of a
 * fixed table, and Spawn takes from that row the function that makes the enemy, its type, its
 * vertical spread and its weapon, if it has one. The enemy joins the world before ArmSurvivor
 * creates the weapon and links the two by the weapon's ID. An unknown name, a missing manager or a
 * failed creation gives null.
 */
#include "BrSurvivalSpawnTable.h"

#include "BrAgent.h"
#include "BrEnemyDesc.h"
#include "BrFatCat.h"
#include "BrFratBoy.h"
#include "BrFratBoyVespa.h"
#include "BrIvy.h"
#include "BrRiotCop.h"
#include "BrScriptActors.h"
#include "BrWeapon.h"
#include "BrWeaponDesc.h"
#include "BrWorld.h"
#include "BrYuppie.h"
#include "BrZEV.h"
#include "NoxGameAssetManager.h"

#include <algorithm>
#include <iterator>

namespace
{
// Gives the creation of different enemy classes one signature, so that a table row can hold it as
// a plain function.
template <class T> BrEnemy* MakeSurvivor(NoxGameAssetManager* manager, BrEnemyDesc& desc)
{
    return manager->CreateGameAsset<T, BrEnemyDesc>(&desc, true);
}

using Row = BrSurvivalSpawnTable::Row;
constexpr unsigned int kWide = BrSurvivalSpawnTable::WIDE_BAND;
constexpr unsigned int kAgent = BrSurvivalSpawnTable::AGENT_BAND;

// In test order: the exact names before the names they contain.
Row const kSurvivalRows[] = {
    {"FratBoyVespa", true, MakeSurvivor<BrFratBoyVespa>, "FratBoyVespa", nullptr, kWide, true},
    {"FratBoy1Golf", true, MakeSurvivor<BrFratBoy>, "FratBoy", "Golf", 0, false},
    {"FratBoy2Golf", true, MakeSurvivor<BrFratBoy>, "FratBoy2", "Golf", 0, false},
    {"FratBoy3Golf", true, MakeSurvivor<BrFratBoy>, "FratBoy3", "Golf", 0, false},
    {"FratBoy1", false, MakeSurvivor<BrFratBoy>, "FratBoy", nullptr, 0, false},
    {"FratBoy2", false, MakeSurvivor<BrFratBoy>, "FratBoy2", nullptr, 0, false},
    {"FratBoy3", false, MakeSurvivor<BrFratBoy>, "FratBoy3", nullptr, 0, false},
    {"FratBoy", false, MakeSurvivor<BrFratBoy>, "FratBoy", nullptr, 0, false},
    {"Ivy", true, MakeSurvivor<BrIvy>, "Ivy", nullptr, 0, false},
    {"FatCat", true, MakeSurvivor<BrFatCat>, "FatCat", nullptr, 0, false},
    {"AgentSecuTaser", true, MakeSurvivor<BrAgent>, "AgentSecu", "Taser", kAgent, false},
    {"AgentSecu", false, MakeSurvivor<BrAgent>, "AgentSecu", nullptr, kAgent, false},
    {"Yuppie", true, MakeSurvivor<BrYuppie>, "Yuppie", nullptr, 0, false},
    {"RiotCop", true, MakeSurvivor<BrRiotCop>, "RiotCop", nullptr, 0, false},
    {"ZEV", true, MakeSurvivor<BrZEV>, "ZEV", nullptr, 0, false},
};

void ArmSurvivor(BrEnemy* enemy, char const* weaponType, NoxGameAssetManager* manager, BrWorld& world)
{
    BrWeaponDesc desc;
    desc.m_Type = weaponType;
    // A carried weapon is neither drawn nor enabled; BrWeapon::Drop turns both on when it falls
    // with drops left.
    desc.m_Render = false;
    desc.m_Enabled = false;
    desc.m_Depth = 0.0f;
    desc.m_IsScrolling = false;
    desc.m_CollisionBlock = true;
    BrWeapon* weapon = manager->CreateGameAsset<BrWeapon, BrWeaponDesc>(&desc, true);
    // If the weapon cannot be made, the enemy stays in the world unarmed.
    if (weapon == nullptr)
        return;
    world.AddObject(weapon);
    enemy->SetWeaponID(weapon->GetID());
}
} // namespace

std::vector<BrSurvivalSpawnTable::Row> BrSurvivalSpawnTable::Rows()
{
    return std::vector<Row>(std::begin(kSurvivalRows), std::end(kSurvivalRows));
}

BrSurvivalSpawnTable::Row const* BrSurvivalSpawnTable::Find(NoxUnicode const& name)
{
    std::string const text = name.ToUTF8();
    if (text.empty())
        return nullptr;
    // A whole row needs the exact name, the others only have to occur in it. "FratBoy2Golf" stops
    // at its own row and is armed, while "FratBoy2b" passes the exact rows and matches "FratBoy2".
    // Putting "FratBoy" earlier would hide the numbered rows after it. The pointer returned stays
    // valid, as the table is static.
    for (Row const& row : kSurvivalRows)
        if (row.whole ? text == row.name : text.find(row.name) != std::string::npos)
            return &row;
    return nullptr;
}

BrEnemy* BrSurvivalSpawnTable::Spawn(BrGameAsset& spawner, NoxUnicode const& name, float x, unsigned int band,
                                     Draw const& draw)
{
    Row const* row = Find(name);
    NoxGameAssetManager* manager = spawner.GetGameAssetManager();
    if (row == nullptr || manager == nullptr)
        return nullptr;
    BrWorld& world = spawner.GetWorld();
    // The arenas' ground lies below the world's origin: heights are measured from the walkable band's
    // middle, so that nobody enters where the heroes cannot reach him.
    float minY = 0.0f;
    float maxY = 0.0f;
    bool const banded = world.GetWalkableBand(minY, maxY);
    float y = banded ? 0.5f * (minY + maxY) : 0.0f;
    // A band given by the caller overrides the row's; when both are 0 the enemy enters exactly at
    // the middle height.
    unsigned int const spread = band > 0 ? band : row->band;
    if (spread > 0)
    {
        // The remainder is centred on zero: with a spread of 100, a draw of 130 gives 30 - 50 =
        // -20, and the offsets run from -50 to 49. The cast to int comes before the subtraction,
        // which would wrap around if left unsigned.
        unsigned int const r = draw ? draw() : 0u;
        y += static_cast<float>(static_cast<int>(r % spread) - static_cast<int>(spread / 2));
    }
    // The spread may be taller than the walkable band, so the height is brought back to its
    // limits.
    if (banded)
        y = std::min(std::max(y, minY), maxY);
    BrEnemyDesc desc;
    desc.m_Type = row->type;
    // The given x is relative to the current scroll offset.
    desc.m_Position = world.ScrollOffset() + NoxVector3D(x, y, 0.0f);
    BrScriptActors::GoWithTheStreet(desc);
    if (row->scooter)
    {
        desc.m_Scale = NoxVector3D(0.75f, 0.75f, 1.0f);
        desc.m_Depth = 0.0f;
    }
    BrEnemy* enemy = row->make(manager, desc);
    if (enemy == nullptr)
        return nullptr;
    world.AddObject(enemy);
    if (row->weapon != nullptr)
        ArmSurvivor(enemy, row->weapon, manager, world);
    return enemy;
}
