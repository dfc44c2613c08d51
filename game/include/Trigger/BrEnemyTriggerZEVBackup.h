#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrZEV;

// The trigger linked to one ZEV that holds his backup enemies hidden until he calls them.
// Minimal stand-in until the triggers are built: it holds the ZEV and the enemies' identifiers.
class BrEnemyTriggerZEVBackup : public BrGameAsset
{
public:
    BrEnemyTriggerZEVBackup();
    ~BrEnemyTriggerZEVBackup() override;

    BrZEV* GetZEV() const;
    void SetZEV(BrZEV* zev);
    void AddEnemy(int id) { m_Enemies.push_back(id); }
    // Every listed enemy not knocked out is shown, enabled with its children and its AI switched on.
    void CallBackup();

private:
    NoxGameAssetHandle m_ZEV;
    std::vector<int> m_Enemies; // object identifiers
};
