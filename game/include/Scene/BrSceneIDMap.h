#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Integers under integer keys, for the scene's identifier tables. The identifiers of a scene are mostly
// runs of neighbouring integers (level IDs from 1, real IDs handed out in turn), so keys sit in a dense
// array indexed from the first key inserted, as long as it stays at least half full: a look-up there reads
// one slot, and a walk over keys in order reads memory in order. Keys the array would not hold densely
// (below its first key, or far past its end) go to one flat block of slots instead (open addressing,
// linear probing). Emptying touches no slot: a slot is in use only while it carries the table's stamp.
class BrSceneIDMap
{
public:
    // The value under the key, or 0 when there is none.
    int Find(int key) const
    {
        int const* value = Lookup(key);
        return value != nullptr ? *value : 0;
    }
    bool Contains(int key) const { return Lookup(key) != nullptr; }
    // Keeps the first value of a key: false, and nothing changes, when the key is there already.
    bool Insert(int key, int value);
    // Makes room for a run of this many neighbouring keys, so that filling it in never grows the table.
    void Reserve(size_t count);
    // Empties the table and keeps its room.
    void Clear();
    size_t GetCount() const { return m_DenseCount + m_Count; }

private:
    struct Slot
    {
        int m_Key = 0;
        int m_Value = 0;
        uint32_t m_Stamp = 0; // in use when equal to the table's
    };
    struct DenseSlot
    {
        int m_Value = 0;
        uint32_t m_Stamp = 0;
    };

    // The key's place in the dense array; at or past m_DenseLength when the array has no slot for it.
    size_t DenseIndex(int key) const { return static_cast<uint32_t>(key) - static_cast<uint32_t>(m_DenseFirst); }
    size_t Mask() const { return m_Slots.size() - 1; }
    size_t SlotOf(int key) const
    {
        // Fibonacci hashing: consecutive keys and keys in steps of a power of two spread alike.
        uint64_t const mixed = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & Mask();
    }
    int const* Lookup(int key) const
    {
        size_t const index = DenseIndex(key);
        if (index < m_DenseLength && m_Dense[index].m_Stamp == m_Stamp)
            return &m_Dense[index].m_Value;
        // A key may have gone to the slots before the dense array grew over it.
        if (m_Count == 0)
            return nullptr;
        for (size_t slot = SlotOf(key);; slot = (slot + 1) & Mask())
        {
            Slot const& entry = m_Slots[slot];
            if (entry.m_Stamp != m_Stamp)
                return nullptr;
            if (entry.m_Key == key)
                return &entry.m_Value;
        }
    }
    bool InsertDense(int key, int value);
    void InsertSlot(int key, int value);
    void Rebuild(size_t slotCount);

    std::vector<DenseSlot> m_Dense; // slots [0, m_DenseLength) stand for keys from m_DenseFirst on
    size_t m_DenseLength = 0;
    size_t m_DenseCount = 0;
    int m_DenseFirst = 0;
    std::vector<Slot> m_Slots; // a power of two in size, at most half in use
    size_t m_Count = 0;
    uint32_t m_Stamp = 1;
};
