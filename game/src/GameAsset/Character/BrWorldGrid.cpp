/*
 * Narrows a world root's children to those whose horizontal extent may touch a range, handing them
 * back in child order. For points the one shared grid at a root, and Collect then either lists
 * every child, when there are few, or reads cells that Build has sorted by position. NeedsBuild
 * decides when those cells are out of date, partly from who has already asked since the last
 * build. The result is a rough choice by cell, so the caller still has to test exact distances.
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
    // Floor rather than a cast, so the cells on both sides of zero keep the same width: half a
    // cell left of zero gives -1, not 0. The lower test is written negated because a NaN fails
    // every comparison and so ends up in the leftmost cell.
    const float cell = std::floor(x / BrWorldGrid::CELL_WIDTH);
    // Far-off or broken coordinates share the outermost cells rather than overflow.
    if (!(cell > -1.0e6f))
        return -1000000;
    if (!(cell < 1.0e6f))
        return 1000000;
    return static_cast<int>(cell);
}

// Starts from the bare position and only ever widens. At x 100 a width of 40 gives 80 to 120, and
// a collision zone reaching left to 70 makes it 70 to 120. An asset that is no BrGameAsset stays a
// single point.
void GridExtentOf(NoxGameAsset* asset, float& minX, float& maxX)
{
    const float x = asset->GetPosition().GetX();
    minX = x;
    maxX = x;
    auto* gameAsset = dynamic_cast<BrGameAsset*>(asset);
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
} // namespace

// All callers share this one grid, so asking for another root turns it away from the former one; a
// reference kept from an earlier call then answers for the new root.
BrWorldGrid& BrWorldGrid::For(NoxGameAsset* worldRoot)
{
    static BrWorldGrid grid;
    // Compared, never followed: the root asked about last may belong to an application that is gone.
    NoxGameAssetManager* manager = worldRoot != nullptr ? worldRoot->GetGameAssetManager() : nullptr;
    const int rootID = worldRoot != nullptr ? worldRoot->GetID() : 0;
    if (grid.m_pRoot != worldRoot || grid.m_pManager != manager || grid.m_RootID != rootID)
    {
        grid.m_pRoot = worldRoot;
        grid.m_pManager = manager;
        grid.m_RootID = rootID;
        grid.m_Valid = false;
        grid.m_Entries.clear();
    }
    return grid;
}

// Needs a root; Collect turns a null one away before getting here.
int BrWorldGrid::LastIdentifier() const
{
    NoxGameAssetManager* manager = m_pRoot->GetGameAssetManager();
    return manager != nullptr ? manager->GetLastID() : 0;
}

bool BrWorldGrid::NeedsBuild(int querierID, int queryKind)
{
    // The count alone would miss one child leaving while a newly created one joins, so the last
    // identifier is compared as well.
    if (!m_Valid || m_pRoot->GetChildCount() != m_ChildCount || LastIdentifier() != m_LastID)
        return true;
    // The low three bits hold the kind: querier 5 with kind 2 gives 42. Kinds 2 and 10 would share
    // a key, so kinds should stay within 0 to 7.
    const long long key = static_cast<long long>(querierID) * 8 + (queryKind & 7);
    // A querier met again means a new frame: positions have moved since the build.
    unsigned int& lastBuild = m_Queriers[key];
    if (lastBuild == m_BuildCount)
        return true;
    lastBuild = m_BuildCount;
    return false;
}

void BrWorldGrid::Build()
{
    m_Entries.clear();
    m_Cells.clear();
    m_Wide.clear();
    // Queriers that are gone would pile up: start afresh now and then.
    if (m_Queriers.size() > 4 * static_cast<size_t>(m_ChildCount) + 64)
        m_Queriers.clear();
    m_ChildCount = m_pRoot->GetChildCount();
    m_LastID = LastIdentifier();
    m_Entries.reserve(m_ChildCount);
    for (unsigned int i = 0; i < m_ChildCount; ++i)
    {
        NoxGameAsset* child = m_pRoot->GetChild(i);
        if (child == nullptr)
            continue;
        Entry entry;
        entry.handle = NoxGameAssetHandle(child);
        // The plain pointer is kept beside the handle so that Collect can tell whether the handle
        // still leads to the same asset before using it.
        entry.asset = child;
        entry.order = i;
        const unsigned int index = static_cast<unsigned int>(m_Entries.size());
        m_Entries.push_back(entry);
        float minX = 0.0f;
        float maxX = 0.0f;
        GridExtentOf(child, minX, maxX);
        const int first = GridCellOf(minX - MARGIN);
        const int last = GridCellOf(maxX + MARGIN);
        // Something very wide goes on a list that every query takes whole, instead of filling a
        // record for each cell it covers.
        if (last - first >= WIDE_CELLS)
        {
            m_Wide.push_back(index);
            continue;
        }
        for (int cell = first; cell <= last; ++cell)
            m_Cells.push_back(CellEntry{cell, index});
    }
    // Collect's binary search relies on this order by cell.
    std::sort(m_Cells.begin(), m_Cells.end(),
              [](CellEntry const& a, CellEntry const& b)
              { return a.cell != b.cell ? a.cell < b.cell : a.index < b.index; });
    m_Stamp.assign(m_Entries.size(), 0);
    m_QueryStamp = 0;
    m_Valid = true;
    ++m_BuildCount;
}

void BrWorldGrid::Collect(int querierID, int queryKind, float minX, float maxX,
                          std::vector<NoxGameAsset*>& out)
{
    out.clear();
    if (m_pRoot == nullptr)
        return;
    const unsigned int childCount = m_pRoot->GetChildCount();
    if (childCount <= LINEAR_LIMIT)
    {
        // The cells are not kept up to date on this path, so the first query above the limit has
        // to build again.
        m_Valid = false;
        for (unsigned int i = 0; i < childCount; ++i)
            if (NoxGameAsset* child = m_pRoot->GetChild(i))
                out.push_back(child);
        return;
    }
    if (NeedsBuild(querierID, queryKind))
    {
        Build();
        // Noted after the build, which raises the count and may empty the map. The same query
        // coming again finds its own mark and builds anew.
        m_Queriers[static_cast<long long>(querierID) * 8 + (queryKind & 7)] = m_BuildCount;
    }

    // A fresh number for each query marks what is already picked, so an asset lying in several
    // cells is taken once without clearing the stamps. Zero means never picked, hence the reset
    // when the counter wraps.
    if (++m_QueryStamp == 0)
    {
        std::fill(m_Stamp.begin(), m_Stamp.end(), 0u);
        m_QueryStamp = 1;
    }
    m_Picked.clear();
    auto take = [this](unsigned int index)
    {
        if (m_Stamp[index] == m_QueryStamp)
            return;
        m_Stamp[index] = m_QueryStamp;
        m_Picked.push_back(index);
    };
    for (unsigned int index : m_Wide)
        take(index);
    const int first = GridCellOf(minX);
    const int last = GridCellOf(maxX);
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
    }
    // Entries were added in child order, so sorting the indices gives the same order as the short
    // path above.
    std::sort(m_Picked.begin(), m_Picked.end());
    for (unsigned int index : m_Picked)
    {
        Entry const& entry = m_Entries[index];
        // Deleted, or moved elsewhere in the tree, since the build.
        if (entry.handle.Get() != entry.asset || entry.asset->GetParent() != m_pRoot)
            continue;
        out.push_back(entry.asset);
    }
}
