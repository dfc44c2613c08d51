#include "BrSceneIDMap.h"

namespace
{
constexpr size_t kFirstSlotCount = 64;
}

bool BrSceneIDMap::Insert(int key, int value)
{
    if (Contains(key))
        return false;
    if ((m_Count + 1) * 2 > m_Slots.size())
        Rebuild(m_Slots.empty() ? kFirstSlotCount : m_Slots.size() * 2);
    size_t slot = SlotOf(key);
    while (m_Slots[slot].m_Stamp == m_Stamp)
        slot = (slot + 1) & Mask();
    m_Slots[slot] = Slot{key, value, m_Stamp};
    ++m_Count;
    return true;
}

void BrSceneIDMap::Reserve(size_t count)
{
    size_t slotCount = m_Slots.empty() ? kFirstSlotCount : m_Slots.size();
    while (slotCount < count * 2)
        slotCount *= 2;
    if (slotCount != m_Slots.size())
        Rebuild(slotCount);
}

void BrSceneIDMap::Clear()
{
    m_Count = 0;
    if (++m_Stamp != 0)
        return;
    // The stamp has wrapped round: every slot is freed and the stamps start again.
    for (Slot& slot : m_Slots)
        slot.m_Stamp = 0;
    m_Stamp = 1;
}

void BrSceneIDMap::Rebuild(size_t slotCount)
{
    std::vector<Slot> old(slotCount);
    old.swap(m_Slots);
    uint32_t const oldStamp = m_Stamp;
    m_Stamp = 1;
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
