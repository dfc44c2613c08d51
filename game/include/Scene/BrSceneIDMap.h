#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Integers under integer keys in one flat block of slots (open addressing, linear probing), for the
// scene's identifier tables: a look-up reads one or two neighbouring slots instead of a chain of nodes,
// an insertion allocates nothing once room is reserved, and emptying touches no slot (a slot is in use
// only while it carries the table's current stamp).
class BrSceneIDMap
{
public:
    // The value under the key, or 0 when there is none.
    int Find(int key) const
    {
        Slot const* slot = Lookup(key);
        return slot != nullptr ? slot->m_Value : 0;
    }
    bool Contains(int key) const { return Lookup(key) != nullptr; }
    // Keeps the first value of a key: false, and nothing changes, when the key is there already.
    bool Insert(int key, int value);
    // Makes room for this many keys in all, so that filling up to it never rebuilds the table.
    void Reserve(size_t count);
    // Empties the table and keeps its room.
    void Clear();
    size_t GetCount() const { return m_Count; }

private:
    struct Slot
    {
        int m_Key = 0;
        int m_Value = 0;
        uint32_t m_Stamp = 0; // in use when equal to the table's
    };

    size_t Mask() const { return m_Slots.size() - 1; }
    size_t SlotOf(int key) const
    {
        // Fibonacci hashing: consecutive keys and keys in steps of a power of two spread alike.
        uint64_t const mixed = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & Mask();
    }
    Slot const* Lookup(int key) const
    {
        if (m_Count == 0)
            return nullptr;
        for (size_t slot = SlotOf(key);; slot = (slot + 1) & Mask())
        {
            Slot const& entry = m_Slots[slot];
            if (entry.m_Stamp != m_Stamp)
                return nullptr;
            if (entry.m_Key == key)
                return &entry;
        }
    }
    void Rebuild(size_t slotCount);

    std::vector<Slot> m_Slots; // a power of two in size, at most half in use
    size_t m_Count = 0;
    uint32_t m_Stamp = 1;
};
