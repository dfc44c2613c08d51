/*
 * Answers which children of a root object may lie in a range of x, using an index of fixed-width
 * cells. Collect builds the index when the root or its child list has changed, except for changes
 * that Joined and Left have already followed. Entries keep child order; m_Cells lists them by
 * cell, m_Wide holds those spanning too many cells and m_Joined those added since the build. The
 * results are candidates: cells are coarse and extents widened, so a caller needing exact overlap
 * must test it.
 */
#include "BrWorldGrid.h"

#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetManager.h"

#include <algorithm>
#include <cmath>

namespace
{
int GridCellOf(float x)
{
    const float cell = std::floor(x / BrWorldGrid::CELL_WIDTH);
    // Far-off or broken coordinates share the outermost cells rather than overflow.
    if (!(cell > -1.0e6f))
        return -1000000;
    if (!(cell < 1.0e6f))
        return 1000000;
    return static_cast<int>(cell);
}

// Starts from the bare position and only ever widens it, by the object's width and then by its
// collision zone. The position therefore always lies within the extent, which Left relies on to
// find the entry again.
void GridExtentOf(NoxGameAsset* asset, float& minX, float& maxX)
{
    const float x = asset->GetPosition().GetX();
    minX = x;
    maxX = x;
    auto* gameAsset = KindCast<BrGameAsset>(asset);
    if (gameAsset == nullptr)
        return;
    const float halfWidth = gameAsset->GetWidth() * 0.5f;
    if (halfWidth > 0.0f)
    {
        minX = x - halfWidth;
        maxX = x + halfWidth;
    }
    BrCollisionZone* zone = gameAsset->GetPerspectiveCollisionZone();
    if (zone != nullptr && zone->GetPointCount() > 0)
    {
        minX = std::min(minX, zone->ComputeLeftBoundary());
        maxX = std::max(maxX, zone->ComputeRightBoundary());
    }
}

// The lines of an object that its position, type and pointers lie in.
void PrefetchHead(NoxGameAsset const* asset)
{
    if (asset == nullptr)
        return;
    char const* bytes = reinterpret_cast<char const*>(asset);
    // Steps by 64 bytes, to touch one address in each cache line of that size.
    for (size_t offset = 0; offset < sizeof(NoxGameAsset); offset += 64)
        __builtin_prefetch(bytes + offset);
}
} // namespace

void BrWorldGrid::Follow(NoxGameAsset* root)
{
    if (!m_RootMark.Moves(root))
        return;
    // The old entries point at another root's children, so they are dropped at once and the index
    // is marked for rebuilding.
    m_pRoot = root;
    m_Valid = false;
    m_Entries.clear();
}

void BrWorldGrid::Build()
{
    m_Entries.clear();
    m_Cells.clear();
    m_Wide.clear();
    m_Joined.clear();
    m_FirstCell.clear();
    m_LastCell.clear();
    m_ChildrenVersion = m_pRoot->GetChildrenVersion();
    const unsigned int childCount = m_pRoot->GetChildCount();
    m_Entries.reserve(childCount);
    // A highest below lowest marks that no cell has been seen yet; the first narrow object
    // replaces both.
    int lowest = 0;
    int highest = -1;
    size_t pairs = 0;
    for (unsigned int i = 0; i < childCount; ++i)
    {
        // Every object of the world is looked at: each is fetched a few steps ahead of its turn.
        if (i + 8 < childCount)
            PrefetchHead(m_pRoot->GetChild(i + 8));
        if (i + 6 < childCount)
            if (NoxGameAsset* ahead = m_pRoot->GetChild(i + 6))
                ahead->PrefetchExtent(0);
        if (i + 3 < childCount)
            if (NoxGameAsset* ahead = m_pRoot->GetChild(i + 3))
                ahead->PrefetchExtent(1);
        NoxGameAsset* child = m_pRoot->GetChild(i);
        if (child == nullptr)
            continue;
        const unsigned int index = static_cast<unsigned int>(m_Entries.size());
        m_Entries.push_back(child);
        float minX = 0.0f;
        float maxX = 0.0f;
        GridExtentOf(child, minX, maxX);
        // The margin is added here and not in the query, so an object that has moved by less than
        // it since the build is still found.
        int first = GridCellOf(minX - MARGIN);
        int last = GridCellOf(maxX + MARGIN);
        if (last - first >= WIDE_CELLS)
        {
            m_Wide.push_back(index);
            // A first cell after the last makes the loops over cells below run zero times for this
            // entry, while both arrays stay parallel to m_Entries.
            first = 1;
            last = 0; // no cell
        }
        else
        {
            if (highest < lowest)
            {
                lowest = first;
                highest = last;
            }
            lowest = std::min(lowest, first);
            highest = std::max(highest, last);
            pairs += static_cast<size_t>(last - first + 1);
        }
        m_FirstCell.push_back(first);
        m_LastCell.push_back(last);
    }

    m_Cells.resize(pairs);
    // Counting needs a slot for each cell in the span, so it is used only where the span is
    // moderate: 100 pairs allow up to 464 cells. One far-off object would otherwise demand a huge
    // array, and the pairs are sorted instead.
    const long long span = static_cast<long long>(highest) - lowest + 1;
    if (pairs > 0 && span <= 4 * static_cast<long long>(pairs) + 64)
    {
        // Counted into place: entries go in entry order, so each cell's run is sorted by entry too.
        m_CellCounts.assign(static_cast<size_t>(span) + 1, 0u);
        // Counts are stored one slot up, so that the running sum turns them into start places.
        // With one entry in cells 5 and 6 and another in 6, the slots 0, 1, 2 become 0, 1, 3: cell
        // 5 starts at 0 and cell 6 at 1.
        for (size_t e = 0; e < m_FirstCell.size(); ++e)
            for (int cell = m_FirstCell[e]; cell <= m_LastCell[e]; ++cell)
                ++m_CellCounts[static_cast<size_t>(cell - lowest) + 1];
        for (size_t c = 1; c < m_CellCounts.size(); ++c)
            m_CellCounts[c] += m_CellCounts[c - 1];
        // Each start place now serves as the write position of its cell and moves on with every
        // pair written.
        for (size_t e = 0; e < m_FirstCell.size(); ++e)
            for (int cell = m_FirstCell[e]; cell <= m_LastCell[e]; ++cell)
                m_Cells[m_CellCounts[static_cast<size_t>(cell - lowest)]++] =
                    CellEntry{cell, static_cast<unsigned int>(e)};
    }
    else
    {
        size_t at = 0;
        for (size_t e = 0; e < m_FirstCell.size(); ++e)
            for (int cell = m_FirstCell[e]; cell <= m_LastCell[e]; ++cell)
                m_Cells[at++] = CellEntry{cell, static_cast<unsigned int>(e)};
        std::sort(m_Cells.begin(), m_Cells.end(),
                  [](CellEntry const& a, CellEntry const& b)
                  { return a.cell != b.cell ? a.cell < b.cell : a.index < b.index; });
    }
    // Stamp 0 means not yet picked; Collect never uses it for a query.
    m_Stamp.assign(m_Entries.size(), 0);
    m_QueryStamp = 0;
    m_Valid = true;
    ++m_BuildCount;
}

void BrWorldGrid::Joined(NoxGameAsset* root, NoxGameAsset* child, uint32_t versionBefore)
{
    // The new child can be appended only if the index was up to date just before it came and it is
    // last in the child list; otherwise entry order would differ from child order. Returning
    // leaves the stored version behind, so the next indexed query rebuilds.
    if (!m_Valid || root == nullptr || root != m_pRoot || versionBefore != m_ChildrenVersion ||
        root->GetChildCount() == 0 || root->GetChild(root->GetChildCount() - 1) != child)
        return;
    const unsigned int index = static_cast<unsigned int>(m_Entries.size());
    m_Entries.push_back(child);
    m_Stamp.push_back(0);
    float minX = 0.0f;
    float maxX = 0.0f;
    GridExtentOf(child, minX, maxX);
    const int first = GridCellOf(minX - MARGIN);
    const int last = GridCellOf(maxX + MARGIN);
    // The sorted m_Cells is left alone, as inserting would shift its pairs; later arrivals go to a
    // separate map by cell.
    if (last - first >= WIDE_CELLS)
        m_Wide.push_back(index);
    else
        for (int cell = first; cell <= last; ++cell)
            m_Joined[cell].push_back(index);
    // Taking over the new version tells Collect that this change is already in the index.
    m_ChildrenVersion = root->GetChildrenVersion();
}

void BrWorldGrid::Left(NoxGameAsset* root, NoxGameAsset* child, uint32_t versionBefore)
{
    // The child must already be detached from the root, and the index must have been current
    // before it left.
    if (!m_Valid || root == nullptr || root != m_pRoot || versionBefore != m_ChildrenVersion ||
        child == nullptr || child->GetParent() == root)
        return;
    // Its entry lies in the cell of its position (it has moved less than the margin since the build), or
    // among the wide ones; not found, the next query builds the index again.
    auto gone = [this, child](unsigned int index)
    {
        if (m_Entries[index] != child)
            return false;
        // The slot is emptied rather than erased, since the cell lists refer to entries by index;
        // Collect skips empty slots.
        m_Entries[index] = nullptr;
        return true;
    };
    bool found = false;
    for (unsigned int index : m_Wide)
        found = found || gone(index);
    const int cell = GridCellOf(child->GetPosition().GetX());
    auto at = std::lower_bound(m_Cells.begin(), m_Cells.end(), cell,
                               [](CellEntry const& entry, int c) { return entry.cell < c; });
    // One cell is enough, because the entry was filed under all the cells of its widened extent.
    for (; !found && at != m_Cells.end() && at->cell == cell; ++at)
        found = gone(at->index);
    if (auto joined = m_Joined.find(cell); !found && joined != m_Joined.end())
        for (unsigned int index : joined->second)
            found = found || gone(index);
    if (found)
        m_ChildrenVersion = root->GetChildrenVersion();
}

// Replaces the contents of out with the candidates for the range, in child order and without
// repeats.
void BrWorldGrid::Collect(NoxGameAsset* root, float minX, float maxX, std::vector<NoxGameAsset*>& out)
{
    out.clear();
    if (root == nullptr)
        return;
    Follow(root);
    const unsigned int childCount = m_pRoot->GetChildCount();
    if (childCount <= LINEAR_LIMIT)
    {
        // With few children all are handed back, whatever the range. The index is marked invalid
        // because Joined and Left stop following changes, so it is built anew if the list grows
        // past the limit.
        m_Valid = false;
        for (unsigned int i = 0; i < childCount; ++i)
            if (NoxGameAsset* child = m_pRoot->GetChild(i))
                out.push_back(child);
        return;
    }
    if (!m_Valid || m_pRoot->GetChildrenVersion() != m_ChildrenVersion)
        Build();

    // A fresh stamp per query spares clearing the array. When the counter wraps to 0, old stamps
    // could match again, so they are wiped and counting restarts at 1.
    if (++m_QueryStamp == 0)
    {
        std::fill(m_Stamp.begin(), m_Stamp.end(), 0u);
        m_QueryStamp = 1;
    }
    m_Picked.clear();
    auto take = [this](unsigned int index)
    {
        // An entry filed under several cells is met several times; its stamp lets only the first
        // through.
        if (m_Stamp[index] == m_QueryStamp)
            return;
        m_Stamp[index] = m_QueryStamp;
        m_Picked.push_back(index);
    };
    for (unsigned int index : m_Wide)
        take(index);
    const int first = GridCellOf(minX);
    const int last = GridCellOf(maxX);
    // A range covering more cells than there are stored pairs is not worth searching, so all
    // entries become candidates, even those outside it.
    if (static_cast<long long>(last) - first > static_cast<long long>(m_Cells.size()))
    {
        for (unsigned int index = 0; index < m_Entries.size(); ++index)
            take(index);
    }
    else
    {
        auto at = std::lower_bound(m_Cells.begin(), m_Cells.end(), first,
                                   [](CellEntry const& entry, int cell) { return entry.cell < cell; });
        for (; at != m_Cells.end() && at->cell <= last; ++at)
            take(at->index);
        // Takes the shorter way: a range of 3 cells against 10 joined cells is looked up cell by
        // cell, a range of 50 walks the map instead.
        if (static_cast<long long>(last) - first >= static_cast<long long>(m_Joined.size()))
        {
            for (auto const& [cell, indices] : m_Joined)
                if (cell >= first && cell <= last)
                    for (unsigned int index : indices)
                        take(index);
        }
        else
            for (int cell = first; cell <= last; ++cell)
                if (auto joined = m_Joined.find(cell); joined != m_Joined.end())
                    for (unsigned int index : joined->second)
                        take(index);
    }
    // In entry order: sorted, or, when the query took a large share of the entries (a crowd in one place),
    // read off the stamps in one pass, in time linear in the entries rather than n log n in those taken.
    if (m_Picked.size() * 8 >= m_Entries.size())
    {
        // With 1000 entries this way is taken from 125 picked upward. The stamps already mark the
        // picked entries, so the list can be emptied and refilled in order.
        m_Picked.clear();
        for (unsigned int index = 0; index < m_Entries.size(); ++index)
            if (m_Stamp[index] == m_QueryStamp)
                m_Picked.push_back(index);
    }
    else
        std::sort(m_Picked.begin(), m_Picked.end());
    // The root's child list has changed since the build only by the joins and leaves followed, so every
    // entry left is still one of its children, in child order.
    for (unsigned int index : m_Picked)
        if (NoxGameAsset* entry = m_Entries[index])
            out.push_back(entry);
}
