#pragma once

#include "CLinkedList.h"

class CAutoUpdatedList;

// A link of a CAutoUpdatedList. It is in one list at most and takes itself out when destroyed, so a list
// never holds a dead link. A copy starts free and carries nothing; assignment leaves a link as it was.
class CAutoUpdatedLink
{
public:
    CAutoUpdatedLink() : m_pList(nullptr), m_pPrev(nullptr), m_pNext(nullptr), m_pObject(nullptr) {}
    CAutoUpdatedLink(CAutoUpdatedLink const&) : CAutoUpdatedLink() {}
    CAutoUpdatedLink& operator=(CAutoUpdatedLink const&) { return *this; }
    virtual ~CAutoUpdatedLink();

    // Stores the carried object once; false when one is already set or the argument is null.
    bool SetObject(void* object);
    void* GetObject() const { return m_pObject; }

    // The owner object of the list the link is in, or null when it is in none.
    void* GetContainer() const;
    CAutoUpdatedList* GetList() const { return m_pList; }
    CAutoUpdatedLink* GetPrevious() const { return m_pPrev; }
    CAutoUpdatedLink* GetNext() const { return m_pNext; }

private:
    friend class CLinkedList<CAutoUpdatedLink>;
    friend class CAutoUpdatedList;

    CAutoUpdatedList* m_pList;
    CAutoUpdatedLink* m_pPrev;
    CAutoUpdatedLink* m_pNext;
    void* m_pObject;
};
