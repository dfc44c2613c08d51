#pragma once

#include "CAutoUpdatedLink.h"
#include "CLinkedList.h"

// An intrusive list of links that keeps itself right when either side goes away: a link leaves its list
// when destroyed, and a list frees all its links (without deleting them) when destroyed. The list carries
// an owner object, which its links report as their container.
class CAutoUpdatedList : public CLinkedList<CAutoUpdatedLink>
{
public:
    CAutoUpdatedList() : m_pObject(nullptr) {}
    // A copy is empty and has no hooks and no owner; assignment copies nothing.
    CAutoUpdatedList(CAutoUpdatedList const&) : CAutoUpdatedList() {}
    CAutoUpdatedList& operator=(CAutoUpdatedList const&) { return *this; }
    ~CAutoUpdatedList() override;

    // Stores the owner object once; false when one is already set or the argument is null.
    bool SetObject(void* object);
    void* GetObject() const { return m_pObject; }

    // Appends a free link; true also when the link is already in this list, false when it is in another.
    bool Add(CAutoUpdatedLink* link);
    // False, with nothing changed, when the link is not in this list.
    bool Remove(CAutoUpdatedLink* link);
    // Frees every link; with check, first verifies the chain and refuses an inconsistent one. False when
    // the list is empty.
    bool RemoveAll(bool check);

private:
    bool IsConsistent() const;

    void* m_pObject;
};
