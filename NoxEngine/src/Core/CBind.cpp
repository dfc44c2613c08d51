/*
 * Pairs two objects so that each points at the other, refusing partners already taken.
 */
#include "CBind.h"

bool CBind::SetObject(void* object)
{
    if (m_pObject || !object)
        return false;
    m_pObject = object;
    return true;
}

bool CBind::Bind(CBind* other)
{
    if (!m_pPartner && other && other != this && !other->m_pPartner)
    {
        m_pPartner = other;
        other->m_pPartner = this;
    }
    return other && m_pPartner == other && other->m_pPartner == this;
}

// When the partner does not point back, only this side is cleared and the result is false.
bool CBind::Unbind()
{
    bool ok = !m_pPartner || m_pPartner->m_pPartner == this;
    if (m_pPartner)
    {
        if (ok)
            m_pPartner->m_pPartner = nullptr;
        m_pPartner = nullptr;
    }
    return ok;
}
