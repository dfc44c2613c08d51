/*
 * Makes the listed enemies run away when a player touches the zone; other touchers only get the
 * base trigger's handling.
 */
#include "BrEnemyTriggerRun.h"

#include "BrEnemy.h"
#include "BrPlayer.h"
#include "NoxColor.h"

void BrEnemyTriggerRun::Create(BrEnemyTriggerDesc* desc)
{
    BrEnemyTrigger::Create(desc);
    SetZoneColour(NoxColor(0, 0, 155, 100));
}

void BrEnemyTriggerRun::Triggered(BrGameAsset* toucher)
{
    BrEnemyTrigger::Triggered(toucher);
    if (dynamic_cast<BrPlayer*>(toucher) != nullptr)
        ForEachEnemy([](BrEnemy* enemy) { enemy->RunAway(); });
}
