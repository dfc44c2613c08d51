/*
 * When a player touches the zone, brings in the listed enemies and drops them from FALL_HEIGHT in
 * the free-fall state.
 */
#include "BrEnemyTriggerSpawnFall.h"

#include "BrCharacterStateFreeFall.h"
#include "BrEnemy.h"
#include "BrPlayer.h"
#include "NoxColor.h"
#include "NoxTStateMachine.h"

void BrEnemyTriggerSpawnFall::Create(BrEnemyTriggerDesc* desc)
{
    BrEnemyTrigger::Create(desc);
    SetZoneColour(NoxColor(1.0f, 0.5f, 0.1f, 0.3f));
}

void BrEnemyTriggerSpawnFall::Triggered(BrGameAsset* toucher)
{
    BrEnemyTrigger::Triggered(toucher);
    if (dynamic_cast<BrPlayer*>(toucher) == nullptr)
        return;
    ForEachEnemy(
        [](BrEnemy* enemy)
        {
            BringIn(enemy);
            NoxVector3D position = enemy->GetPosition();
            // Only the height changes, so the enemy comes down at the x and z where it was placed.
            // The state below is given the same height and must stay in step with it.
            position.SetY(FALL_HEIGHT);
            enemy->SetPosition(position);
            // A second hero in the same frame asks again: the machine keeps the first, of equal priority.
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateFreeFall(enemy, FALL_HEIGHT, true));
            enemy->SetVScrollingSpeedCoef(0.0f);
        });
}
