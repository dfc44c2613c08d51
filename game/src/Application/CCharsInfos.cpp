/*
 * Picks an active and a passive player from two candidates and gathers the bits of their hero
 * types. A living player goes before a dead one, and each Setup starts from Clear, so no earlier
 * choice lingers.
 */
#include "CCharsInfos.h"

#include "BrApplication.h"
#include "BrPlayer.h"

namespace
{
bool IsAlive(BrPlayer const* player) { return player != nullptr && player->GetCurrentLifeCount() > 0; }

uint32_t HeroBit(BrPlayer const* player)
{
    if (player == nullptr)
        return 0;
    NoxUnicode const& type = player->GetType();
    if (type == "Dozi")
        return CCharsInfos::HERO_DOZI;
    if (type == "Razad")
        return CCharsInfos::HERO_RAZAD;
    if (type == "Zerido")
        return CCharsInfos::HERO_ZERIDO;
    return 0;
}
} // namespace

CCharsInfos::CCharsInfos() : m_ActivePlayer(nullptr), m_PassivePlayer(nullptr), m_HeroBits(0) {}

void CCharsInfos::Clear()
{
    m_ActivePlayer = nullptr;
    m_PassivePlayer = nullptr;
    m_HeroBits = 0;
}

void CCharsInfos::Setup(BrApplication const* application)
{
    BrPlayer* p1 = nullptr;
    BrPlayer* p2 = nullptr;
    if (application != nullptr)
    {
        unsigned int count = application->GetPlayerCount();
        p1 = count > 0 ? application->GetPlayer(0) : nullptr;
        p2 = count > 1 ? application->GetPlayer(1) : nullptr;
    }
    Setup(p1, p2);
}

void CCharsInfos::Setup(BrPlayer* p1, BrPlayer* p2)
{
    Clear();
    if (IsAlive(p1))
    {
        m_ActivePlayer = p1;
        m_PassivePlayer = IsAlive(p2) ? p2 : nullptr;
    }
    else
    {
        // Only p2 can lead here, and the passive place stays empty: a dead p1 is not paired with a
        // living p2.
        m_ActivePlayer = IsAlive(p2) ? p2 : nullptr;
    }
    // Neither lives, so the two are taken in their given order. If p1 is missing, p2 leads and is
    // not listed again as passive.
    if (m_ActivePlayer == nullptr && m_PassivePlayer == nullptr)
    {
        m_ActivePlayer = p1 != nullptr ? p1 : p2;
        m_PassivePlayer = m_ActivePlayer == p1 ? p2 : nullptr;
    }
    m_HeroBits |= HeroBit(m_ActivePlayer);
    m_HeroBits |= HeroBit(m_PassivePlayer);
}
