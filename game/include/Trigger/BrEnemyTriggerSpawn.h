#pragma once

#include "BrEnemyTrigger.h"

// Shows its enemies where they stand, with their AI on, when a hero walks in.
class BrEnemyTriggerSpawn : public BrEnemyTrigger
{
public:
    using BrEnemyTrigger::Create;

    void Create(BrEnemyTriggerDesc* desc) override;
    void Triggered(BrGameAsset* toucher) override;
};
