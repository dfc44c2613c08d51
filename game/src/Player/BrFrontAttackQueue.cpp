/*
 * Keeps attackers in order of arrival and tells how many of those ahead of one pass a test. The
 * running counts are kept for each test, extended by Add and dropped when an attacker leaves, so
 * repeated questions need no new walk through the list.
 */
#include "BrFrontAttackQueue.h"

#include "BrEnemy.h"
#include "BrKind.h"
#include "NoxGameAssetManager.h"

#include <algorithm>

void BrFrontAttackQueue::Add(BrEnemy* enemy)
{
    if (enemy == nullptr)
        return;
    // An enemy already queued keeps its first place.
    NoxGameAssetHandle const handle(enemy);
    if (std::find(m_Enemies.begin(), m_Enemies.end(), handle) != m_Enemies.end())
        return;
    m_Enemies.push_back(handle);
    if (!m_Ranked)
        return;
    // The counts go on from the last place.
    m_Places.emplace(enemy, static_cast<unsigned int>(m_Enemies.size() - 1));
    // The newcomer has everyone counted so far ahead of it. A test's answer is kept until the
    // ranks are dropped, so it must not change in the meantime.
    for (Ranks& ranks : m_Ranks)
    {
        ranks.before.push_back(ranks.total);
        if (ranks.test(enemy))
            ++ranks.total;
    }
}

void BrFrontAttackQueue::Remove(BrEnemy* enemy)
{
    auto const found = std::find(m_Enemies.begin(), m_Enemies.end(), NoxGameAssetHandle(enemy));
    if (found == m_Enemies.end())
        return;
    m_Enemies.erase(found);
    // Those behind the removed one have moved up, so the stored places no longer hold.
    Forget();
}

void BrFrontAttackQueue::Clear()
{
    m_Enemies.clear();
    Forget();
}

unsigned int BrFrontAttackQueue::Count()
{
    // Sheds handles whose enemy is gone and keeps the others in order, so asking for the count can
    // shift the indices used with Get.
    auto const live = std::remove_if(m_Enemies.begin(), m_Enemies.end(),
                                     [](NoxGameAssetHandle const& handle)
                                     { return KindCast<BrEnemy>(handle.Get()) == nullptr; });
    if (live != m_Enemies.end())
    {
        m_Enemies.erase(live, m_Enemies.end());
        Forget();
    }
    return static_cast<unsigned int>(m_Enemies.size());
}

BrEnemy* BrFrontAttackQueue::Get(unsigned int index) const
{
    return index < m_Enemies.size() ? KindCast<BrEnemy>(m_Enemies[index].Get()) : nullptr;
}

// If the first and third of three attackers pass, before holds 0, 1, 1 and total is 2: the third
// gets 1, and an enemy not in the queue gets 2.
unsigned int BrFrontAttackQueue::CountBefore(BrEnemy const* enemy, Test test,
                                             NoxGameAssetManager const* world)
{
    Ranks const& ranks = RanksFor(test, world);
    auto const place = m_Places.find(enemy);
    return place != m_Places.end() ? ranks.before[place->second] : ranks.total;
}

BrFrontAttackQueue::Ranks const& BrFrontAttackQueue::RanksFor(Test test, NoxGameAssetManager const* world)
{
    unsigned long const removals = world != nullptr ? world->GetRemovalCount() : 0;
    // A removal in the world may have ended a queued enemy, and m_Places is keyed by bare
    // pointers, so the ranks are built anew.
    if (m_Ranked && (world != m_RankedWorld || removals != m_RankedRemovals))
        Forget();
    if (!m_Ranked)
    {
        m_Places.clear();
        m_Ranks.clear();
        for (unsigned int i = 0; i < m_Enemies.size(); ++i)
            if (BrEnemy const* attacker = KindCast<BrEnemy>(m_Enemies[i].Get()))
                m_Places.emplace(attacker, i);
        m_Ranked = true;
        m_RankedWorld = world;
        m_RankedRemovals = removals;
    }
    for (Ranks const& ranks : m_Ranks)
        if (ranks.test == test)
            return ranks;
    Ranks ranks{test, {}, 0};
    ranks.before.reserve(m_Enemies.size());
    for (NoxGameAssetHandle const& handle : m_Enemies)
    {
        // Dead handles get an entry too, so that before keeps the same indices as m_Places.
        ranks.before.push_back(ranks.total);
        BrEnemy const* attacker = KindCast<BrEnemy>(handle.Get());
        if (attacker != nullptr && test(attacker))
            ++ranks.total;
    }
    m_Ranks.push_back(std::move(ranks));
    return m_Ranks.back();
}
