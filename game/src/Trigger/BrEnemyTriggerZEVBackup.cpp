/*
 * Keeps a list of enemies that CallBackup brings into play on request, along with a handle to one
 * BrZEV.
 */
#include "BrEnemyTriggerZEVBackup.h"

#include "BrEnemyTriggerZEVBackupDesc.h"
#include "BrZEV.h"
#include "NoxColor.h"

void BrEnemyTriggerZEVBackup::Create(BrEnemyTriggerZEVBackupDesc* desc)
{
    BrEnemyTrigger::Create(desc);
    SetZoneColour(NoxColor(0.9f, 0.2f, 0.55f, 0.4f));
}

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
    ForEachEnemy(
        [](BrEnemy* enemy)
        {
            // A knocked-out enemy is left as it is, without being enabled or having its AI
            // switched on.
            if (!enemy->IsKo())
                BringIn(enemy);
        });
}
