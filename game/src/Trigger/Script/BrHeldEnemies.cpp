/*
 * Keeps a list of enemies whose AI is switched off as they join. Leaving through Remove or
 * RemoveAll makes them visible and enabled, while Forget only drops them. Entries are handles,
 * resolved at each use, so a lookup can come back null.
 */
#include "BrHeldEnemies.h"

#include "BrEnemy.h"

namespace
{
void SwitchOff(BrEnemy* enemy)
{
    if (enemy != nullptr)
        enemy->SetIsAIActive(false);
}

// An enemy already triggered is left as it is. The AI is not switched back on here; that takes a
// separate SetAIActive or a call on the enemy.
void LetOut(BrEnemy* enemy)
{
    if (enemy != nullptr && !enemy->IsTriggered())
    {
        enemy->SetIsVisibleInGame(true);
        enemy->SetIsEnabledInGame(true);
    }
}
} // namespace

void BrHeldEnemies::Add(BrEnemy* enemy)
{
    m_Enemies.Add(NoxGameAssetHandle(enemy));
    SwitchOff(enemy);
}

BrEnemy* BrHeldEnemies::Get(unsigned int index) const
{
    return m_Enemies[index].GetAs<BrEnemy>();
}

// The enemy that was at this index is replaced without being let out.
void BrHeldEnemies::Set(unsigned int index, BrEnemy* enemy)
{
    m_Enemies.Set(index, NoxGameAssetHandle(enemy));
    SwitchOff(enemy);
}

bool BrHeldEnemies::Holds(BrEnemy* enemy) const
{
    unsigned int index = 0;
    return m_Enemies.Find(NoxGameAssetHandle(enemy), index);
}

// Takes out one entry at most, and lets the enemy out even if it was not in the list.
void BrHeldEnemies::Remove(BrEnemy* enemy)
{
    unsigned int index = 0;
    if (m_Enemies.Find(NoxGameAssetHandle(enemy), index))
        m_Enemies.RemoveIndex(index);
    LetOut(enemy);
}

void BrHeldEnemies::RemoveAll()
{
    // Each entry leaves the list before its enemy is let out, and taking the last one spares
    // shifting the others.
    while (m_Enemies.GetSize() > 0)
        LetOut(m_Enemies.RemoveIndex(m_Enemies.GetSize() - 1).GetAs<BrEnemy>());
}

// Drops every entry for the enemy, duplicates included, without touching its visibility or AI.
void BrHeldEnemies::Forget(BrEnemy* enemy)
{
    if (enemy == nullptr)
        return;
    NoxGameAssetHandle const gone(enemy);
    unsigned int index = 0;
    while (m_Enemies.Find(gone, index))
        m_Enemies.RemoveIndex(index);
}

// Acts on the enemies still held, so it must come before RemoveAll if those are to be woken.
void BrHeldEnemies::SetAIActive(bool active) const
{
    for (unsigned int i = 0; i < m_Enemies.GetSize(); ++i)
        if (BrEnemy* enemy = Get(i))
            enemy->SetIsAIActive(active);
}
