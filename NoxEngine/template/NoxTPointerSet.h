#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A set of non-null pointers in one flat block of slots (open addressing, linear probing, at most half
// full). Adding or removing one of thousands reads one or two neighbouring slots and allocates nothing
// but the occasional larger block, where a node-based set allocates a node per entry and follows a chain
// of scattered nodes to remove one. The pointers are only compared, never followed.
template <typename T> class NoxTPointerSet
{
public:
    // False, and nothing changes, for null or a pointer already in the set.
    bool Insert(T* pointer)
    {
        if (pointer == nullptr)
            return false;
        if ((m_Count + 1) * 2 > m_Slots.size())
            Grow();
        std::size_t slot = SlotOf(pointer);
        for (; m_Slots[slot] != nullptr; slot = (slot + 1) & Mask())
            if (m_Slots[slot] == pointer)
                return false;
        m_Slots[slot] = pointer;
        ++m_Count;
        return true;
    }

    // False when the pointer is not in the set.
    bool Erase(T const* pointer)
    {
        std::size_t slot = 0;
        if (!Locate(pointer, slot))
            return false;
        // Later entries of the same run move back into the gap, so every look-up still finds its entry
        // before the first free slot.
        std::size_t gap = slot;
        for (std::size_t next = (gap + 1) & Mask(); m_Slots[next] != nullptr; next = (next + 1) & Mask())
        {
            std::size_t const home = SlotOf(m_Slots[next]);
            // The entry may fill the gap when its home slot is not in the cyclic range (gap, next].
            if (((next - home) & Mask()) >= ((next - gap) & Mask()))
            {
                m_Slots[gap] = m_Slots[next];
                gap = next;
            }
        }
        m_Slots[gap] = nullptr;
        --m_Count;
        return true;
    }

    bool Contains(T const* pointer) const
    {
        std::size_t slot = 0;
        return Locate(pointer, slot);
    }

    std::size_t GetSize() const { return m_Count; }

    // Keeps the block for the next entries.
    void Clear()
    {
        std::fill(m_Slots.begin(), m_Slots.end(), nullptr);
        m_Count = 0;
    }

private:
    std::size_t Mask() const { return m_Slots.size() - 1; }

    std::size_t SlotOf(T const* pointer) const
    {
        // Blocks of the heap share their low bits: mix every bit into the slot number.
        std::uint64_t mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
        mixed ^= mixed >> 33;
        mixed *= 0xFF51AFD7ED558CCDull;
        mixed ^= mixed >> 33;
        return static_cast<std::size_t>(mixed) & Mask();
    }

    bool Locate(T const* pointer, std::size_t& slot) const
    {
        if (m_Count == 0 || pointer == nullptr)
            return false;
        for (slot = SlotOf(pointer); m_Slots[slot] != nullptr; slot = (slot + 1) & Mask())
            if (m_Slots[slot] == pointer)
                return true;
        return false;
    }

    void Grow()
    {
        std::vector<T*> old(m_Slots.empty() ? 16 : m_Slots.size() * 2, nullptr);
        old.swap(m_Slots);
        m_Count = 0;
        for (T* pointer : old)
            if (pointer != nullptr)
                Insert(pointer);
    }

    std::vector<T*> m_Slots; // a power of two in size
    std::size_t m_Count = 0;
};
