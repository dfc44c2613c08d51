#include "BrSceneIDMap.h"

namespace
{
constexpr size_t kFirstSlotCount = 64;
constexpr size_t kDenseSlack = 64; // a short run of keys may leave the dense array more than half empty
} // namespace

bool BrSceneIDMap::Insert(int key, int value)
{
    if (Contains(key))
        return false;
    if (!InsertDense(key, value))
        InsertSlot(key, value);
    return true;
}

bool BrSceneIDMap::InsertDense(int key, int value)
{
    if (m_DenseLength == 0)
        m_DenseFirst = key;
    size_t const index = DenseIndex(key);
    if (index >= m_DenseLength)
    {
        // Grows only while at least about half of the array would be in use.
        if (index + 1 > 2 * (m_DenseCount + 1) + kDenseSlack)
            return false;
        m_DenseLength = index + 1;
        if (m_Dense.size() < m_DenseLength)
            m_Dense.resize(m_DenseLength < 2 * m_Dense.size() ? 2 * m_Dense.size() : m_DenseLength);
    }
    m_Dense[index] = DenseSlot{value, m_Stamp};
    ++m_DenseCount;
    return true;
}

void BrSceneIDMap::InsertSlot(int key, int value)
{
    if ((m_Count + 1) * 2 > m_Slots.size())
        Rebuild(m_Slots.empty() ? kFirstSlotCount : m_Slots.size() * 2);
    size_t slot = SlotOf(key);
    while (m_Slots[slot].m_Stamp == m_Stamp)
        slot = (slot + 1) & Mask();
    m_Slots[slot] = Slot{key, value, m_Stamp};
    ++m_Count;
}

void BrSceneIDMap::Reserve(size_t count)
{
    // Room for a run of this many keys; keys off the run fall back on the slots, which grow as needed.
    if (m_Dense.size() < count)
        m_Dense.resize(count);
}

void BrSceneIDMap::Clear()
{
    m_Count = 0;
    m_DenseCount = 0;
    m_DenseLength = 0;
    if (++m_Stamp != 0)
        return;
    // The stamp has wrapped round: every slot is freed and the stamps start again.
    for (Slot& slot : m_Slots)
        slot.m_Stamp = 0;
    for (DenseSlot& slot : m_Dense)
        slot.m_Stamp = 0;
    m_Stamp = 1;
}

void BrSceneIDMap::Rebuild(size_t slotCount)
{
    std::vector<Slot> old(slotCount);
    old.swap(m_Slots);
    uint32_t const oldStamp = m_Stamp;
    // The dense slots in use keep the table's stamp, so the new block must use the same one.
    for (Slot const& entry : old)
    {
        if (entry.m_Stamp != oldStamp)
            continue;
        size_t slot = SlotOf(entry.m_Key);
        while (m_Slots[slot].m_Stamp == m_Stamp)
            slot = (slot + 1) & Mask();
        m_Slots[slot] = Slot{entry.m_Key, entry.m_Value, m_Stamp};
    }
}
