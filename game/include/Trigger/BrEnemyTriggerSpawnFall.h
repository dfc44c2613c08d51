#pragma once

#include "BrEnemyTrigger.h"

// Drops its enemies from above the screen when a hero walks in.
class BrEnemyTriggerSpawnFall : public BrEnemyTrigger
{
public:
    using BrEnemyTrigger::Create;

    static constexpr float FALL_HEIGHT = 600.0f; // world units: the enemies' y when they start to fall

    void Create(BrEnemyTriggerDesc* desc) override;
    void Triggered(BrGameAsset* toucher) override;
};
