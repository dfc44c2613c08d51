#pragma once

#include <cstdint>
#include <vector>

class NoxGameAsset;

// What the world's drawing order reads of an object: its depth (0 for a depth that is not a number and
// for objects that are not the game's) and, on the ground band, whether it has a ground polygon with
// points and that polygon's centroid (plain floats: the table is copied and sorted in bulk).
struct BrOrderKey
{
    float depth = 0.0f;
    bool ground = false;
    float x = 0.0f; // the centroid
    float y = 0.0f;
};

// The keys of the world root's children side by side, one slot each, so that ordering a large world reads
// one array instead of every object. An object bound to a slot writes its key there whenever its depth or
// ground polygon changes; objects whose key follows their state (characters lying down) are read again
// at every ordering instead. Shared by the application and the bound objects, so a write never outlives
// the table; a slot rebuilt for another object ignores the writes of the one it held before.
class BrOrderKeys
{
public:
    struct Entry
    {
        BrOrderKey key;
        NoxGameAsset* child;
    };

    void Set(uint32_t slot, NoxGameAsset const* child, BrOrderKey const& key)
    {
        if (slot < m_Entries.size() && m_Entries[slot].child == child)
            m_Entries[slot].key = key;
    }

    std::vector<Entry> m_Entries;
};
