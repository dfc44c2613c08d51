#pragma once

#include "NoxGameAssetHandle.h"

#include <unordered_map>
#include <vector>

class BrEnemy;
class NoxGameAssetManager;

// The enemies attacking a hero from the front, in the order they came; deleted enemies drop out. How many
// stand before a given one is counted in one pass over the queue and kept, per test asked, while the queue
// keeps its order and no object of the world has been deleted (an enemy joining at the end extends the
// count): each of a crowd's attackers asking every frame costs a lookup, not a walk of the queue.
class BrFrontAttackQueue
{
public:
    // A test whose answer for an enemy never changes (what class he is): its answers are kept with the
    // counts and not asked again. A test of anything that changes (his hit points, his state) would be
    // answered from an old count.
    using Test = bool (*)(BrEnemy const*);

    void Add(BrEnemy* enemy);
    void Remove(BrEnemy* enemy);
    void Clear();
    // Drops the deleted enemies first.
    unsigned int Count();
    // Of the queue as Count left it; null past its end.
    BrEnemy* Get(unsigned int index) const;
    // The number of enemies before that one (all of them when it is not one) that pass the test. The
    // enemies are objects of that world (null for objects no manager holds).
    unsigned int CountBefore(BrEnemy const* enemy, Test test, NoxGameAssetManager const* world);

private:
    // Per place of the queue, how many of the enemies before it pass the test.
    struct Ranks
    {
        Test test;
        std::vector<unsigned int> before;
        unsigned int total;
    };

    void Forget() { m_Ranked = false; }
    Ranks const& RanksFor(Test test, NoxGameAssetManager const* world);

    std::vector<NoxGameAssetHandle> m_Enemies;
    // Kept with the counts: each live enemy's place in the queue, and the world's deletions then.
    std::unordered_map<BrEnemy const*, unsigned int> m_Places;
    std::vector<Ranks> m_Ranks;
    bool m_Ranked = false;
    NoxGameAssetManager const* m_RankedWorld = nullptr;
    unsigned long m_RankedRemovals = 0;
};
