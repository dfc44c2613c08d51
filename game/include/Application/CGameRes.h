#pragma once

#include <cstdint>
#include <vector>

// One screen resolution, in pixels.
struct screen_res_struct
{
    uint32_t width;
    uint32_t height;
};

// The screen resolutions the player can choose from (at most 32, as the display lists them) and the one
// in force. Filled once at start-up.
class CGameRes
{
public:
    static constexpr unsigned int MAX_RES = 32;

    // No mode listed; current resolution 800 x 600.
    CGameRes();

    // Reads the desktop's resolution into the current one and appends the display's modes. False when
    // the desktop's resolution cannot be read; nothing changes then.
    bool PlatFormSpecific_GetAvailableScrRes();
    // Empties the list, reads the display, then takes the closest available resolution not larger than
    // the current one as current. Returns what the display reading returned.
    bool BuildAvailableScrResList();

    // What the display reading does with what the display reported: the desktop becomes current, and
    // the modes are appended in their order, a mode equal to the one added just before and a portrait
    // mode skipped, until a mode of zero size or the 32nd entry.
    void SetFromDisplay(screen_res_struct const& desktop, std::vector<screen_res_struct> const& modes);

    // The mode equal to the wished one; else, among the modes neither wider nor taller, the one with the
    // smallest width plus height shortfall (the earlier on a tie); else the first mode. Index receives
    // its position. With no mode listed the wished resolution itself comes back, at index 0.
    screen_res_struct GetClosestAvailableInferiorRes(screen_res_struct const& wished, unsigned int& index) const;

    void ClearAvailableScrRes() { m_AvailableCount = 0; }
    unsigned int GetAvailableScrResCount() const { return m_AvailableCount; }
    // Null at or beyond the count.
    screen_res_struct const* GetAvailableScrRes(unsigned int index) const;
    screen_res_struct const& GetCurrentScrRes() const { return m_Current; }
    void SetCurrentScrRes(screen_res_struct const& res) { m_Current = res; }

private:
    screen_res_struct m_Available[MAX_RES];
    uint32_t m_AvailableCount;
    screen_res_struct m_Current;
};
