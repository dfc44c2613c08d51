#pragma once

#include <cstdint>
#include <vector>

class NoxGameAsset;

// Objects by identifier, in one flat block of slots (open addressing, linear probing): a look-up reads
// one or two neighbouring slots instead of following a chain of separately allocated nodes, which matters
// when every object of a crowded world checks its handles every frame. Objects are never null.
class NoxGameAssetIDTable
{
public:
    // Null when no object has this identifier.
    NoxGameAsset* Find(int id) const
    {
        if (m_Count == 0)
            return nullptr;
        for (size_t slot = SlotOf(id);; slot = (slot + 1) & Mask())
        {
            Slot const& entry = m_Slots[slot];
            if (entry.asset == nullptr)
                return nullptr;
            if (entry.id == id)
                return entry.asset;
        }
    }
    bool Contains(int id) const { return Find(id) != nullptr; }
    // Asks the memory for the slot a look-up of the identifier starts at.
    void Prefetch(int id) const
    {
        if (!m_Slots.empty())
            __builtin_prefetch(&m_Slots[SlotOf(id)]);
    }
    // False, and nothing changes, when the identifier is already in the table.
    bool Insert(int id, NoxGameAsset* asset);
    void Erase(int id);
    void Clear()
    {
        m_Slots.clear();
        m_Count = 0;
    }
    size_t GetCount() const { return m_Count; }

private:
    struct Slot
    {
        int id = 0;
        NoxGameAsset* asset = nullptr; // null: free
    };

    size_t Mask() const { return m_Slots.size() - 1; }
    size_t SlotOf(int id) const
    {
        // Fibonacci hashing spreads consecutive identifiers over the whole table.
        const uint64_t mixed = static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & Mask();
    }
    void Grow();

    std::vector<Slot> m_Slots; // a power of two in size, at most half full
    size_t m_Count = 0;
};
