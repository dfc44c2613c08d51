#pragma once

#include "BrEnemyTrigger.h"

// Sends its enemies off the screen when a hero walks in.
class BrEnemyTriggerRun : public BrEnemyTrigger
{
public:
    using BrEnemyTrigger::Create;

    void Create(BrEnemyTriggerDesc* desc) override;
    void Triggered(BrGameAsset* toucher) override;
};
