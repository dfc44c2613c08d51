#include "NoxGameAssetIDTable.h"

bool NoxGameAssetIDTable::Insert(int id, NoxGameAsset* asset)
{
    if (asset == nullptr || Contains(id))
        return false;
    if ((m_Count + 1) * 2 > m_Slots.size())
        Grow();
    size_t slot = SlotOf(id);
    while (m_Slots[slot].asset != nullptr)
        slot = (slot + 1) & Mask();
    m_Slots[slot].id = id;
    m_Slots[slot].asset = asset;
    ++m_Count;
    return true;
}

void NoxGameAssetIDTable::Erase(int id)
{
    if (m_Count == 0)
        return;
    size_t slot = SlotOf(id);
    while (m_Slots[slot].asset != nullptr && m_Slots[slot].id != id)
        slot = (slot + 1) & Mask();
    if (m_Slots[slot].asset == nullptr)
        return;
    // Backward shift: later entries of the run move into the hole when their home slot allows it, so
    // probing never meets a gap before its entry.
    size_t hole = slot;
    for (size_t next = (hole + 1) & Mask(); m_Slots[next].asset != nullptr; next = (next + 1) & Mask())
    {
        const size_t home = SlotOf(m_Slots[next].id);
        // Moves when home is not in the cyclic range (hole, next].
        const bool homeAfterHole = ((next - home) & Mask()) < ((next - hole) & Mask());
        if (homeAfterHole)
            continue;
        m_Slots[hole] = m_Slots[next];
        hole = next;
    }
    m_Slots[hole] = Slot();
    --m_Count;
}

void NoxGameAssetIDTable::Grow()
{
    std::vector<Slot> old;
    old.swap(m_Slots);
    m_Slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
    for (Slot const& entry : old)
    {
        if (entry.asset == nullptr)
            continue;
        size_t slot = SlotOf(entry.id);
        while (m_Slots[slot].asset != nullptr)
            slot = (slot + 1) & Mask();
        m_Slots[slot] = entry;
    }
}
