#pragma once

#include <cstdint>

// An intrusive doubly linked list with optional hooks around adding, removing and deleting. T carries the
// chain itself (m_pPrev and m_pNext, reachable from this template) and has a virtual destructor.
// The list does not own its elements while they are in it, except that its destructor deletes those still
// linked.
template <typename T> class CLinkedList
{
public:
    typedef void (*Hook)(T* element);

    CLinkedList()
        : m_pHead(nullptr), m_pTail(nullptr), m_Count(0), m_BeforeAdd(nullptr), m_AfterAdd(nullptr),
          m_BeforeRemove(nullptr), m_AfterRemove(nullptr), m_BeforeDelete(nullptr), m_AfterDelete(nullptr)
    {
    }
    CLinkedList(CLinkedList const&) = delete;
    CLinkedList& operator=(CLinkedList const&) = delete;

    virtual ~CLinkedList()
    {
        while (m_pHead)
        {
            T* element = m_pHead;
            if (!UnlinkElement(element))
                ForceUnlink(element);
            Call(m_BeforeDelete, element);
            delete element;
            Call(m_AfterDelete, element);
        }
        m_pHead = nullptr;
        m_pTail = nullptr;
        m_Count = 0;
        m_BeforeAdd = m_AfterAdd = m_BeforeRemove = m_AfterRemove = m_BeforeDelete = m_AfterDelete = nullptr;
    }

    T* GetHead() const { return m_pHead; }
    T* GetTail() const { return m_pTail; }
    unsigned int GetCount() const { return m_Count; }

    void SetBeforeAddHook(Hook hook) { m_BeforeAdd = hook; }
    void SetAfterAddHook(Hook hook) { m_AfterAdd = hook; }
    void SetBeforeRemoveHook(Hook hook) { m_BeforeRemove = hook; }
    void SetAfterRemoveHook(Hook hook) { m_AfterRemove = hook; }
    void SetBeforeDeleteHook(Hook hook) { m_BeforeDelete = hook; }
    void SetAfterDeleteHook(Hook hook) { m_AfterDelete = hook; }

protected:
    static void Call(Hook hook, T* element)
    {
        if (hook)
            hook(element);
    }

    // Appends at the tail between the add hooks.
    void AppendElement(T* element)
    {
        Call(m_BeforeAdd, element);
        if (!m_pHead)
            m_pHead = element;
        if (m_pTail)
            m_pTail->m_pNext = element;
        element->m_pPrev = m_pTail;
        element->m_pNext = nullptr;
        m_pTail = element;
        ++m_Count;
        Call(m_AfterAdd, element);
    }

    // Takes an element out between the remove hooks; false, with nothing changed, when the list and the
    // element's links disagree.
    bool UnlinkElement(T* element)
    {
        if (!element || m_Count == 0 || !m_pHead || !m_pTail)
            return false;
        if (m_Count > 1 && !element->m_pPrev && !element->m_pNext)
            return false;
        Call(m_BeforeRemove, element);
        // The hook may already have taken the element out.
        if (m_pHead != element && !element->m_pPrev && !element->m_pNext)
            return true;
        if (m_pHead == element)
            m_pHead = element->m_pNext;
        if (m_pTail == element)
            m_pTail = element->m_pPrev;
        if (element->m_pPrev)
            element->m_pPrev->m_pNext = element->m_pNext;
        if (element->m_pNext)
            element->m_pNext->m_pPrev = element->m_pPrev;
        element->m_pPrev = nullptr;
        element->m_pNext = nullptr;
        if (m_Count > 0)
            --m_Count;
        Call(m_AfterRemove, element);
        return true;
    }

    // Last resort for a chain that no longer agrees with the list: drop the head without hooks.
    void ForceUnlink(T* head)
    {
        m_pHead = head->m_pNext;
        if (m_pHead)
            m_pHead->m_pPrev = nullptr;
        else
            m_pTail = nullptr;
        head->m_pPrev = nullptr;
        head->m_pNext = nullptr;
        if (m_Count > 0)
            --m_Count;
    }

    T* m_pHead;
    T* m_pTail;
    uint32_t m_Count;
    Hook m_BeforeAdd;
    Hook m_AfterAdd;
    Hook m_BeforeRemove;
    Hook m_AfterRemove;
    Hook m_BeforeDelete;
    Hook m_AfterDelete;
};
