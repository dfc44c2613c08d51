/*
 * Base of the triggers that act on a list of enemies. The list holds identifiers, not pointers,
 * and each use looks the enemy up in the asset manager, so an enemy that is gone yields null.
 * Enemies taken off the list, or still on it at destruction, go through Release, which shows and
 * enables those not yet triggered.
 */
#include "BrEnemyTrigger.h"

#include "BrEnemy.h"
#include "BrEnemyTriggerDesc.h"
#include "NoxGameAssetManager.h"

BrEnemyTrigger::BrEnemyTrigger() = default;

BrEnemyTrigger::~BrEnemyTrigger()
{
    RemoveAllEnemies();
}

void BrEnemyTrigger::Create(BrEnemyTriggerDesc* desc)
{
    BrTrigger::Create(desc);
}

void BrEnemyTrigger::AddEnemy(int id)
{
    m_Enemies.Add(id);
}

void BrEnemyTrigger::SetEnemy(unsigned int index, int id)
{
    m_Enemies.Set(index, id);
}

int BrEnemyTrigger::GetEnemy(unsigned int index) const
{
    return m_Enemies[index];
}

bool BrEnemyTrigger::IsEnemy(int id) const
{
    unsigned int index = 0;
    return m_Enemies.Find(id, index);
}

void BrEnemyTrigger::RemoveEnemy(int id)
{
    unsigned int index = 0;
    if (m_Enemies.Find(id, index))
        m_Enemies.RemoveIndex(index);
    // Release is called even when the identifier was not on the list.
    Release(id);
}

void BrEnemyTrigger::RemoveAllEnemies()
{
    while (m_Enemies.GetSize() > 0)
        Release(m_Enemies.RemoveIndex(m_Enemies.GetSize() - 1));
}

bool BrEnemyTrigger::IsHoldingGameAsset(int id) const
{
    return IsEnemy(id) || BrTrigger::IsHoldingGameAsset(id);
}

void BrEnemyTrigger::ForgetGameAsset(BrGameAsset* object)
{
    BrTrigger::ForgetGameAsset(object);
    unsigned int index = 0;
    // Loops because an identifier may be listed more than once. The entries are dropped without a
    // Release, and a null object removes nothing here.
    while (object != nullptr && m_Enemies.Find(object->GetID(), index))
        m_Enemies.RemoveIndex(index);
}

// Null when there is no manager, no such asset, or the asset is not a BrEnemy, so callers must
// test the result.
BrEnemy* BrEnemyTrigger::EnemyAt(unsigned int index) const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    return manager != nullptr ? dynamic_cast<BrEnemy*>(manager->GetGameAssetByID(m_Enemies[index])) : nullptr;
}

void BrEnemyTrigger::BringIn(BrEnemy* enemy)
{
    enemy->SetRender(true, true);
    enemy->SetEnabled(true, true);
    enemy->SetIsAIActive(true);
}

void BrEnemyTrigger::Release(int id) const
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    auto* enemy = manager != nullptr ? dynamic_cast<BrEnemy*>(manager->GetGameAssetByID(id)) : nullptr;
    // An enemy already triggered keeps its state.
    if (enemy == nullptr || enemy->IsTriggered())
        return;
    enemy->SetIsVisibleInGame(true);
    enemy->SetIsEnabledInGame(true);
}
