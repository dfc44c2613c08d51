/*
 * Collects the display's landscape modes in a fixed array and finds the one nearest to a wished
 * resolution without exceeding it. Building the list first makes the desktop size current, then
 * swaps it for a listed mode.
 */
#include "CGameRes.h"

#include "NoxDisplayModes.h"

CGameRes::CGameRes() : m_Available(), m_AvailableCount(0), m_Current{800, 600} {}

bool CGameRes::PlatFormSpecific_GetAvailableScrRes()
{
    NoxDisplayModes::Mode desktop;
    if (!NoxDisplayModes::GetDesktopMode(desktop) || desktop.width == 0 || desktop.height == 0)
        return false;
    // The platform layer lists landscape modes only: a portrait one would be refused as a profile's
    // resolution.
    std::vector<screen_res_struct> modes;
    for (NoxDisplayModes::Mode const& mode : NoxDisplayModes::ListModes())
        modes.push_back(screen_res_struct{mode.width, mode.height});
    SetFromDisplay(screen_res_struct{desktop.width, desktop.height}, modes);
    return true;
}

bool CGameRes::BuildAvailableScrResList()
{
    ClearAvailableScrRes();
    bool read = PlatFormSpecific_GetAvailableScrRes();
    unsigned int index = 0;
    // With no modes listed, this hands m_Current back unchanged.
    m_Current = GetClosestAvailableInferiorRes(m_Current, index);
    return read;
}

void CGameRes::SetFromDisplay(screen_res_struct const& desktop, std::vector<screen_res_struct> const& modes)
{
    m_Current = desktop;
    screen_res_struct last{0, 0};
    for (screen_res_struct const& mode : modes)
    {
        // A mode with a zero side ends the list; those after it are not read.
        if (mode.width == 0 || mode.height == 0)
            break;
        // Only repeats that follow one another are dropped, as just the last mode is remembered.
        if (mode.width == last.width && mode.height == last.height)
            continue;
        last = mode;
        // A profile refuses a resolution taller than wide, so such a mode is never offered.
        if (mode.height > mode.width)
            continue;
        if (m_AvailableCount == MAX_RES)
            break;
        m_Available[m_AvailableCount++] = mode;
    }
}

screen_res_struct CGameRes::GetClosestAvailableInferiorRes(screen_res_struct const& wished,
                                                           unsigned int& index) const
{
    // Index 0 is also the fallback: when no mode fits within the wish, the first one is returned,
    // though it is larger.
    index = 0;
    if (m_AvailableCount == 0)
        return wished;
    bool found = false;
    uint64_t bestGap = 0;
    for (unsigned int i = 0; i < m_AvailableCount; ++i)
    {
        screen_res_struct const& mode = m_Available[i];
        if (mode.width == wished.width && mode.height == wished.height)
        {
            index = i;
            return mode;
        }
        if (mode.width > wished.width || mode.height > wished.height)
            continue;
        // Larger modes are skipped above, so neither subtraction can wrap. For a wish of 1366x768,
        // 1280x720 has a gap of 86 + 48 = 134 and beats 1024x768 with 342. On a tie the earlier
        // mode stays.
        uint64_t gap = uint64_t(wished.width - mode.width) + uint64_t(wished.height - mode.height);
        if (!found || gap < bestGap)
        {
            found = true;
            bestGap = gap;
            index = i;
        }
    }
    return m_Available[index];
}

screen_res_struct const* CGameRes::GetAvailableScrRes(unsigned int index) const
{
    // The pointer leads into this object's own array, so it must not outlive the object.
    return index < m_AvailableCount ? &m_Available[index] : nullptr;
}
