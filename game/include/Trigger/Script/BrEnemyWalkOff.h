#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehaviorArrive.h"

#include <memory>
#include <vector>

class BrEnemy;

// The closing walk of the enemies still standing: each walks that far along x, towards +x from the left
// half and towards -x from the right. The walks are taken back from the walkers still in the world when
// the walk is over or goes.
class BrEnemyWalkOff
{
public:
    BrEnemyWalkOff() = default;
    BrEnemyWalkOff(BrEnemyWalkOff const&) = delete;
    BrEnemyWalkOff& operator=(BrEnemyWalkOff const&) = delete;
    ~BrEnemyWalkOff();

    void Start(std::vector<BrEnemy*> const& enemies, float distance);
    void TakeBack();
    unsigned int GetCount() const { return static_cast<unsigned int>(m_Walks.size()); }

private:
    struct Walk
    {
        NoxGameAssetHandle walker;
        std::unique_ptr<NoxSteeringBehaviorArrive> arrive;
    };

    std::vector<Walk> m_Walks;
};
