/*
 * A node that leaves its list when destroyed, and whose object SetObject accepts just once and
 * never as null.
 */
#include "CAutoUpdatedLink.h"

#include "CAutoUpdatedList.h"

CAutoUpdatedLink::~CAutoUpdatedLink()
{
    if (m_pList)
        m_pList->Remove(this);
}

bool CAutoUpdatedLink::SetObject(void* object)
{
    if (m_pObject || !object)
        return false;
    m_pObject = object;
    return true;
}

void* CAutoUpdatedLink::GetContainer() const
{
    return m_pList ? m_pList->GetObject() : nullptr;
}
