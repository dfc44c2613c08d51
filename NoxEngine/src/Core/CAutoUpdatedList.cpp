/*
 * Keeps a doubly linked chain of links that it does not own. A member link points back through
 * m_pList, which Add and Remove use to tell members from strangers. RemoveAll empties the chain
 * with a callback before and after each removal, and IsConsistent checks neighbours, owner and
 * count against each other.
 */
#include "CAutoUpdatedList.h"

CAutoUpdatedList::~CAutoUpdatedList()
{
    while (m_pHead)
    {
        CAutoUpdatedLink* head = m_pHead;
        if (!Remove(head))
        {
            // A chain that disagrees with the list must still not keep links pointing at a dead list.
            ForceUnlink(head);
            head->m_pList = nullptr;
        }
    }
}

bool CAutoUpdatedList::SetObject(void* object)
{
    if (m_pObject || !object)
        return false;
    m_pObject = object;
    return true;
}

// A link already in this list succeeds without being moved; one held by another list, or with
// leftover neighbours, is refused.
bool CAutoUpdatedList::Add(CAutoUpdatedLink* link)
{
    if (!link)
        return false;
    if (link->m_pList)
        return link->m_pList == this;
    if (link->m_pPrev || link->m_pNext)
        return false;
    AppendElement(link);
    link->m_pList = this;
    return true;
}

bool CAutoUpdatedList::Remove(CAutoUpdatedLink* link)
{
    if (!link || link->m_pList != this)
        return false;
    if (!UnlinkElement(link))
        return false;
    link->m_pList = nullptr;
    return true;
}

// Returns false for an empty list as well as for a failed check, which removes nothing.
bool CAutoUpdatedList::RemoveAll(bool check)
{
    if (check && !IsConsistent())
        return false;
    if (!m_pHead)
        return false;
    while (m_pHead)
    {
        Call(m_BeforeRemove, m_pHead);
        // Read only after the callback, which may have changed the head or emptied the list.
        CAutoUpdatedLink* link = m_pHead;
        if (!link)
            break;
        m_pHead = link->m_pNext;
        if (m_pHead)
            m_pHead->m_pPrev = nullptr;
        // Fully detached before the second callback, so destroying the link there does not make it
        // call Remove.
        link->m_pPrev = nullptr;
        link->m_pNext = nullptr;
        link->m_pList = nullptr;
        if (m_Count > 0)
            --m_Count;
        Call(m_AfterRemove, link);
    }
    m_pHead = nullptr;
    m_pTail = nullptr;
    m_Count = 0;
    return true;
}

bool CAutoUpdatedList::IsConsistent() const
{
    if (m_Count == 0)
        return !m_pHead && !m_pTail;
    if (!m_pHead || !m_pTail || m_pHead->m_pPrev || m_pTail->m_pNext)
        return false;
    // With m_Count 3 and a sound chain of two, walked ends at 2 and the result is false.
    unsigned int walked = 0;
    CAutoUpdatedLink const* last = nullptr;
    for (CAutoUpdatedLink const* link = m_pHead; link; link = link->m_pNext)
    {
        // A chain longer than the count is broken (or circular).
        if (++walked > m_Count)
            return false;
        if (link->m_pList != this)
            return false;
        if (link->m_pPrev ? link->m_pPrev->m_pNext != link : link != m_pHead)
            return false;
        if (link->m_pNext ? link->m_pNext->m_pPrev != link : link != m_pTail)
            return false;
        last = link;
    }
    return walked == m_Count && last == m_pTail;
}
