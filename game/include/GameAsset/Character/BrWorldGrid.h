#pragma once

#include <cstdint>
#include <vector>

class NoxGameAsset;
class NoxGameAssetManager;

// A coarse lookup of the world root's direct children by their extent on x, so that reach tests and
// push-outs of many characters do not each walk the whole world. Below a few dozen children it simply
// hands back every child. The index is rebuilt whenever a child joins or leaves the world root (a deleted
// object leaves it, so the index never holds one), and once per frame: a querier that asks a second time
// with the same kind of query marks the start of a new frame. An object's extent is widened by a margin
// that covers a frame's movement.
class BrWorldGrid
{
public:
    static constexpr unsigned int LINEAR_LIMIT = 48; // children; up to this many, every child is a candidate
    static constexpr float CELL_WIDTH = 256.0f;      // world units
    static constexpr float MARGIN = 200.0f;          // world units of movement allowed between two builds
    static constexpr int WIDE_CELLS = 16; // an object spanning more cells is offered to every query

    // The grid of the given world root (one is kept, for the last root asked about).
    static BrWorldGrid& For(NoxGameAsset* worldRoot);

    // Candidates whose extent may meet [minX, maxX], in the child order of the last build (current child
    // order in a small world). queryKind tells apart two queries one querier makes in the same frame.
    void Collect(int querierID, int queryKind, float minX, float maxX, std::vector<NoxGameAsset*>& out);

    unsigned int GetBuildCount() const { return m_BuildCount; }
    // Forces a rebuild at the next query.
    void Invalidate() { m_Valid = false; }

private:
    struct CellEntry
    {
        int cell;
        unsigned int index;
    };
    // The build a (querier, kind) pair last asked in, in a flat table probed linearly.
    struct QuerierSlot
    {
        long long key = -1; // -1: free
        unsigned int build = 0;
    };

    void Build();
    bool NeedsBuild(int querierID, int queryKind);
    // The slot of the key, taken for it when the key is new.
    unsigned int& QuerierBuild(long long key);
    void ResetQueriers(size_t capacity);

    NoxGameAsset* m_pRoot = nullptr;
    NoxGameAssetManager* m_pManager = nullptr;
    int m_RootID = 0;
    bool m_Valid = false;
    uint32_t m_ChildrenVersion = 0; // the root's at the build
    unsigned int m_BuildCount = 0;
    std::vector<NoxGameAsset*> m_Entries; // the root's children at the build, in child order
    std::vector<CellEntry> m_Cells;       // (cell, entry) pairs sorted by cell, then entry
    std::vector<unsigned int> m_Wide;     // entries offered to every query
    std::vector<unsigned int> m_Picked;
    std::vector<int> m_FirstCell; // per entry, while building
    std::vector<int> m_LastCell;
    std::vector<unsigned int> m_CellCounts;
    std::vector<QuerierSlot> m_Queriers; // a power of two in size, at most half full
    size_t m_QuerierCount = 0;
    std::vector<unsigned int> m_Stamp; // per entry: last query that took it
    unsigned int m_QueryStamp = 0;
};
