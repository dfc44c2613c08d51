#include "BrEnemyTriggerZEVBackup.h"

#include "BrZEV.h"
#include "NoxGameAssetManager.h"

BrEnemyTriggerZEVBackup::BrEnemyTriggerZEVBackup() = default;

BrEnemyTriggerZEVBackup::~BrEnemyTriggerZEVBackup() = default;

BrZEV* BrEnemyTriggerZEVBackup::GetZEV() const
{
    return m_ZEV.GetAs<BrZEV>();
}

void BrEnemyTriggerZEVBackup::SetZEV(BrZEV* zev)
{
    m_ZEV = NoxGameAssetHandle(zev);
}

void BrEnemyTriggerZEVBackup::CallBackup()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    for (int const id : m_Enemies)
    {
        auto* enemy = dynamic_cast<BrEnemy*>(manager->GetGameAssetByID(id));
        if (enemy == nullptr || enemy->IsKo())
            continue;
        enemy->SetRender(true, true);
        enemy->SetEnabled(true, true);
        enemy->SetIsAIActive(true);
    }
}
