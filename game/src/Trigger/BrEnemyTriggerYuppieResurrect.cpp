#include "BrEnemyTriggerYuppieResurrect.h"

#include "BrEnemy.h"
#include "BrYuppie.h"

BrEnemyTriggerYuppieResurrect::BrEnemyTriggerYuppieResurrect() = default;

BrEnemyTriggerYuppieResurrect::~BrEnemyTriggerYuppieResurrect() = default;

void BrEnemyTriggerYuppieResurrect::SetYuppie(BrYuppie* yuppie)
{
    m_Yuppie = NoxGameAssetHandle(yuppie);
}

BrYuppie* BrEnemyTriggerYuppieResurrect::GetYuppie() const
{
    return m_Yuppie.GetAs<BrYuppie>();
}

void BrEnemyTriggerYuppieResurrect::AddEnemy(BrEnemy* enemy)
{
    m_Enemies.emplace_back(enemy);
}

BrEnemy* BrEnemyTriggerYuppieResurrect::FirstKnockedOut() const
{
    for (NoxGameAssetHandle const& handle : m_Enemies)
        if (BrEnemy* enemy = handle.GetAs<BrEnemy>())
            if (enemy->IsKo())
                return enemy;
    return nullptr;
}

bool BrEnemyTriggerYuppieResurrect::CanResurrect() const
{
    return FirstKnockedOut() != nullptr;
}

void BrEnemyTriggerYuppieResurrect::ResurrectOne()
{
    if (BrEnemy* enemy = FirstKnockedOut())
        enemy->Resurrect();
}
