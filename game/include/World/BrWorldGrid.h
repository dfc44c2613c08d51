#pragma once

#include "BrRootMark.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class NoxGameAsset;

// A coarse lookup of the world root's direct children by their extent on x, so that reach tests and
// push-outs of many characters do not each walk the whole world. Below a few dozen children it simply
// hands back every child. The index is rebuilt whenever a child joins or leaves the world root (a deleted
// object leaves it, so the index never holds one), and once per frame: its owner (the application)
// invalidates it as each frame begins. An object's extent is widened by a margin that covers a frame's
// movement.
class BrWorldGrid
{
public:
    static constexpr unsigned int LINEAR_LIMIT = 48; // children; up to this many, every child is a candidate
    static constexpr float CELL_WIDTH = 256.0f;      // world units
    static constexpr float MARGIN = 200.0f;          // world units of movement allowed between two builds
    static constexpr int WIDE_CELLS = 16; // an object spanning more cells is offered to every query

    // Candidates among the root's children whose extent may meet [minX, maxX], in the child order of the
    // last build (current child order in a small world); none without a root. Another root than the last
    // one asked about starts the index afresh.
    void Collect(NoxGameAsset* root, float minX, float maxX, std::vector<NoxGameAsset*>& out);

    // The root has just gained the child (at the end of its list) or lost it, and its version before was
    // versionBefore: when nothing else changed since the build, the index takes the change in without being
    // built again (objects thrown or spent in a frame would otherwise rebuild it at every one); otherwise the
    // next query builds it.
    void Joined(NoxGameAsset* root, NoxGameAsset* child, uint32_t versionBefore);
    void Left(NoxGameAsset* root, NoxGameAsset* child, uint32_t versionBefore);

    unsigned int GetBuildCount() const { return m_BuildCount; }
    // Forces a rebuild at the next query: a new frame has begun.
    void Invalidate() { m_Valid = false; }

private:
    struct CellEntry
    {
        int cell;
        unsigned int index;
    };
    void Build();
    void Follow(NoxGameAsset* root);

    BrRootMark m_RootMark;
    NoxGameAsset* m_pRoot = nullptr;
    bool m_Valid = false;
    uint32_t m_ChildrenVersion = 0; // the root's at the build
    unsigned int m_BuildCount = 0;
    // The root's children at the build, in child order, then those that joined since; null for one that left.
    std::vector<NoxGameAsset*> m_Entries;
    std::vector<CellEntry> m_Cells;   // (cell, entry) pairs sorted by cell, then entry
    std::vector<unsigned int> m_Wide; // entries offered to every query
    // Per cell, the entries that joined since the build.
    std::unordered_map<int, std::vector<unsigned int>> m_Joined;
    std::vector<unsigned int> m_Picked;
    std::vector<int> m_FirstCell; // per entry, while building
    std::vector<int> m_LastCell;
    std::vector<unsigned int> m_CellCounts;
    std::vector<unsigned int> m_Stamp; // per entry: last query that took it
    unsigned int m_QueryStamp = 0;
};
