/*
 * Sends enemies walking across the scene by lending each one an arrive behavior, and takes the
 * behaviors back when a new walk starts or the object is destroyed.
 */
#include "BrEnemyWalkOff.h"

#include "BrEnemy.h"
#include "NoxSteeringBehaviors.h"

BrEnemyWalkOff::~BrEnemyWalkOff()
{
    // The enemies hold raw pointers to behaviors owned by m_Walks, so these must be unhooked
    // before the members are destroyed.
    TakeBack();
}

void BrEnemyWalkOff::Start(std::vector<BrEnemy*> const& enemies, float distance)
{
    // A second Start replaces the earlier walks instead of adding to them. Entries must not be
    // null.
    TakeBack();
    for (BrEnemy* enemy : enemies)
    {
        if (enemy->IsKo())
            continue;
        NoxVector3D target = enemy->GetPosition();
        // The walk heads across x = 0: with distance 1000, an enemy at -300 aims for 700 and one
        // at 200 aims for -800.
        target.SetX(target.GetX() + (target.GetX() <= 0.0f ? distance : -distance));
        Walk walk{NoxGameAssetHandle(enemy),
                  std::unique_ptr<NoxSteeringBehaviorArrive>(new NoxSteeringBehaviorArrive())};
        walk.arrive->SetTarget(target);
        enemy->GetSteeringBehaviors()->AddSteeringBehavior(walk.arrive.get());
        // Moving the walk leaves the behavior at the same address, so the pointer lent above stays
        // good.
        m_Walks.push_back(std::move(walk));
    }
}

void BrEnemyWalkOff::TakeBack()
{
    // The handle is resolved again because the enemy may have gone since Start.
    for (Walk& walk : m_Walks)
        if (BrEnemy* enemy = walk.walker.GetAs<BrEnemy>())
            enemy->GetSteeringBehaviors()->RemoveSteeringBehavior(walk.arrive.get());
    // Clearing frees the behaviors, so it has to follow the loop.
    m_Walks.clear();
}
