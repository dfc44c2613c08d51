/*
 * Brings the listed enemies into play, rendered, enabled and with their AI on, when a player
 * touches the zone.
 */
#include "BrEnemyTriggerSpawn.h"

#include "BrEnemy.h"
#include "BrPlayer.h"
#include "NoxColor.h"

void BrEnemyTriggerSpawn::Create(BrEnemyTriggerDesc* desc)
{
    BrEnemyTrigger::Create(desc);
    SetZoneColour(NoxColor(193, 28, 189, 100));
}

void BrEnemyTriggerSpawn::Triggered(BrGameAsset* toucher)
{
    BrEnemyTrigger::Triggered(toucher);
    if (dynamic_cast<BrPlayer*>(toucher) != nullptr)
        ForEachEnemy(BringIn);
}
