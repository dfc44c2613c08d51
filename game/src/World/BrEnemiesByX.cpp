#include "BrEnemiesByX.h"

#include "BrEnemy.h"
#include "NoxGameAsset.h"

#include <algorithm>

void BrEnemiesByX::List()
{
    m_Enemies.clear();
    const unsigned int count = m_pRoot->GetChildCount();
    for (unsigned int i = 0; i < count; ++i)
        if (BrEnemy const* enemy = KindCast<BrEnemy>(m_pRoot->GetChild(i)))
            m_Enemies.push_back(enemy);
    m_MembersVersion = m_pRoot->GetMembersVersion();
    m_Listed = true;
    m_ByX.clear();
    m_Ordered = false;
}

bool BrEnemiesByX::Follow(NoxGameAsset* root)
{
    if (root == nullptr)
        return false;
    if (m_RootMark.Moves(root))
    {
        m_pRoot = root;
        m_Listed = false;
    }
    if (!m_Listed || m_pRoot->GetMembersVersion() != m_MembersVersion)
        List();
    return true;
}

void BrEnemiesByX::Order()
{
    // From one frame to the next the enemies move little: the last order, its x read afresh, is nearly sorted
    // and an insertion sort puts it right in a pass. A new list, or an order far from right, is sorted whole.
    const size_t count = m_Enemies.size();
    bool whole = m_ByX.size() != count;
    if (whole)
        m_ByX = m_Enemies;
    m_X.resize(count);
    m_Arriving.clear();
    NoxVector3D spot;
    for (size_t i = 0; i < count; ++i)
    {
        m_X[i] = m_ByX[i]->GetPosition().GetX();
        // One on its way leaves the place it is ordered by without crossing the places between.
        if (m_ByX[i]->GetArrival(spot))
            m_Arriving.push_back(m_ByX[i]);
    }
    size_t moves = 0;
    const size_t allowed = 4 * count;
    for (size_t i = 1; i < count && !whole; ++i)
    {
        const float x = m_X[i];
        BrEnemy const* const enemy = m_ByX[i];
        size_t j = i;
        for (; j > 0 && x < m_X[j - 1] && moves <= allowed; --j, ++moves)
        {
            m_X[j] = m_X[j - 1];
            m_ByX[j] = m_ByX[j - 1];
        }
        m_X[j] = x;
        m_ByX[j] = enemy;
        whole = moves > allowed;
    }
    if (whole)
    {
        m_Pairs.resize(count);
        for (size_t i = 0; i < count; ++i)
            m_Pairs[i] = {m_X[i], m_ByX[i]};
        std::sort(m_Pairs.begin(), m_Pairs.end(),
                  [](auto const& a, auto const& b) { return a.first < b.first; });
        for (size_t i = 0; i < count; ++i)
        {
            m_X[i] = m_Pairs[i].first;
            m_ByX[i] = m_Pairs[i].second;
        }
    }
    m_Ordered = true;
    ++m_OrderCount;
}

void BrEnemiesByX::Near(NoxGameAsset* root, float minX, float maxX, BrEnemy const* const*& first,
                        BrEnemy const* const*& last)
{
    first = nullptr;
    last = nullptr;
    if (!Follow(root))
        return;
    if (m_Enemies.size() <= DIRECT_LIMIT)
    {
        first = m_Enemies.data();
        last = first + m_Enemies.size();
        return;
    }
    if (!m_Ordered)
        Order();
    auto const from = std::lower_bound(m_X.begin(), m_X.end(), minX - MARGIN);
    auto const to = std::upper_bound(from, m_X.end(), maxX + MARGIN);
    first = m_ByX.data() + (from - m_X.begin());
    last = m_ByX.data() + (to - m_X.begin());
}

void BrEnemiesByX::Arriving(NoxGameAsset* root, BrEnemy const* const*& first, BrEnemy const* const*& last)
{
    first = nullptr;
    last = nullptr;
    // Among a few, every one is handed back where it stands now and asked where it arrives.
    if (!Follow(root) || m_Enemies.size() <= DIRECT_LIMIT)
        return;
    if (!m_Ordered)
        Order();
    first = m_Arriving.data();
    last = first + m_Arriving.size();
}
