/*
 * Keeps function and data pairs in a fixed array and calls them with a shared owner. The first
 * m_Count entries are the live ones. Remove fills a gap with the last entry, so calls need not
 * follow the order of registration.
 */
#include "CCallbacksList.h"

#include <cstdio>

// A pointer with all bits set, which tells Remove to drop every entry of the function, whatever
// its data.
void* const CCallbacksList::ALL_DATA = reinterpret_cast<void*>(~uintptr_t(0));

CCallbacksList::CCallbacksList() : m_Owner(nullptr), m_Entries(), m_Count(0) {}

CCallbacksList::~CCallbacksList()
{
    // Raising from a destructor would end the program; the fault is told instead.
    if (m_Count != 0)
        std::fprintf(stderr, "Callbacks list being destroyed while still having some callbacks registered\n");
}

void CCallbacksList::SetOwner(void* owner)
{
    // The first non-null owner stays; later calls change nothing.
    if (m_Owner == nullptr)
        m_Owner = owner;
}

bool CCallbacksList::Add(Callback function, void* data)
{
    if (function == nullptr)
        return false;
    // Looked up before the capacity test, so adding a pair already held succeeds even in a full
    // list.
    for (unsigned int i = 0; i < m_Count; ++i)
        if (m_Entries[i].function == function && m_Entries[i].data == data)
            return true;
    if (m_Count == MAX_CALLBACKS)
        return false;
    m_Entries[m_Count++] = Entry{function, data};
    return true;
}

bool CCallbacksList::Remove(Callback function, void* data)
{
    if (function == nullptr || m_Count == 0)
        return false;
    bool removed = false;
    unsigned int i = 0;
    while (i < m_Count)
    {
        if (m_Entries[i].function == function && (data == ALL_DATA || m_Entries[i].data == data))
        {
            m_Entries[i] = m_Entries[m_Count - 1];
            --m_Count;
            removed = true;
            if (data != ALL_DATA)
                return true;
            // The moved entry now sits at i and is looked at next.
            continue;
        }
        ++i;
    }
    return removed;
}

void CCallbacksList::Call() const
{
    for (unsigned int i = 0; i < m_Count; ++i)
        if (m_Entries[i].function != nullptr)
            m_Entries[i].function(m_Owner, m_Entries[i].data);
}
