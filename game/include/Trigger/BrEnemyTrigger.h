#pragma once

#include "BrTrigger.h"
#include "NoxTObjectArray.h"

class BrEnemy;
struct BrEnemyTriggerDesc;

// A trigger that holds enemies of its scene by their object identifiers. The kinds bring them into play
// (spawn, fall, run) or lend them to a linked enemy (backup, resurrection). An enemy that the last of its
// holders lets go is shown and enabled in play again.
class BrEnemyTrigger : public BrTrigger
{
public:
    using BrTrigger::Create;

    BrEnemyTrigger();
    // Releases every listed enemy. Objects deleted in the same pass are out of the manager's lookups
    // already, so the scene may close in any order.
    ~BrEnemyTrigger() override;

    virtual void Create(BrEnemyTriggerDesc* desc);

    // The same identifier may be listed twice; nothing checks that it names an enemy.
    void AddEnemy(int id);
    // NoxArrayException for an index at or past the count.
    void SetEnemy(unsigned int index, int id);
    int GetEnemy(unsigned int index) const;
    unsigned int GetEnemyCount() const { return m_Enemies.GetSize(); }
    bool IsEnemy(int id) const;
    // Removes the first occurrence, then releases that enemy (also when it was not listed).
    void RemoveEnemy(int id);
    // From the last to the first, releasing each.
    void RemoveAllEnemies();

    bool IsHoldingGameAsset(int id) const override;
    // An enemy that goes leaves the list; nothing is released for it.
    void ForgetGameAsset(BrGameAsset* object) override;

protected:
    // The listed enemy at that index, or null when the identifier names no live enemy.
    BrEnemy* EnemyAt(unsigned int index) const;
    // Calls the action on every listed enemy that exists, in list order, reading the count at each step.
    template <class TAction> void ForEachEnemy(TAction const& action) const
    {
        for (unsigned int i = 0; i < m_Enemies.GetSize(); ++i)
            if (BrEnemy* enemy = EnemyAt(i))
                action(enemy);
    }
    // Shows and enables the enemy with its children, and wakes its AI.
    static void BringIn(BrEnemy* enemy);

private:
    void Release(int id) const;

    NoxTObjectArray<int> m_Enemies; // object identifiers, in the order added
};
