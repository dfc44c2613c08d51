#pragma once

#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrEnemy;

// The enemies a set piece holds back until its moment comes (prisoners behind a door, a lift's crew): a
// list in the order added, duplicates and null entries kept, each entry a handle that reads null once its
// enemy is deleted. Adding or setting an enemy switches its AI off; removing one lets it out into play.
class BrHeldEnemies
{
public:
    BrHeldEnemies() = default;
    BrHeldEnemies(BrHeldEnemies const&) = delete;
    BrHeldEnemies& operator=(BrHeldEnemies const&) = delete;

    void Add(BrEnemy* enemy);
    unsigned int GetCount() const { return m_Enemies.GetSize(); }
    // NoxArrayException when the index is not below the count.
    BrEnemy* Get(unsigned int index) const;
    void Set(unsigned int index, BrEnemy* enemy);
    bool Holds(BrEnemy* enemy) const;
    // Takes out the first entry of the enemy; the enemy, listed or not, is shown and enabled in play unless
    // a trigger holds it back for a later entrance. Its AI is not touched.
    void Remove(BrEnemy* enemy);
    void RemoveAll();
    // Every entry of an enemy being deleted goes, without letting it out.
    void Forget(BrEnemy* enemy);
    // The AI of every enemy still there.
    void SetAIActive(bool active) const;

private:
    NoxTObjectArray<NoxGameAssetHandle> m_Enemies;
};
