#pragma once

#include "BrEnemyTrigger.h"
#include "NoxGameAssetHandle.h"

class BrZEV;
struct BrEnemyTriggerZEVBackupDesc;

// Holds a ZEV's backup hidden until he calls it. A hero walking in only counts.
class BrEnemyTriggerZEVBackup : public BrEnemyTrigger
{
public:
    using BrEnemyTrigger::Create;

    virtual void Create(BrEnemyTriggerZEVBackupDesc* desc);

    // Null once the ZEV is gone.
    BrZEV* GetZEV() const;
    void SetZEV(BrZEV* zev);
    // Brings in every listed enemy not knocked out; may be called any number of times.
    void CallBackup();

private:
    NoxGameAssetHandle m_ZEV;
};
