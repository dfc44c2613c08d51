#pragma once

#include <cstdint>

class BrApplication;
class BrPlayer;

// Which players are in play and alive, and which heroes they are: read by level scripts (to choose
// dialog lines), the dialog box and the scene loader.
class CCharsInfos
{
public:
    // Hero bits.
    static constexpr uint32_t HERO_DOZI = 1;
    static constexpr uint32_t HERO_RAZAD = 2;
    static constexpr uint32_t HERO_ZERIDO = 4;

    CCharsInfos();

    // Recomputes the record from the application's players; a null application leaves it empty. The
    // record starts from nothing each time, so only the heroes of the recorded players are marked.
    void Setup(BrApplication const* application);
    // The same from the first and second players (either may be null).
    void Setup(BrPlayer* first, BrPlayer* second);
    void Clear();

    BrPlayer* m_ActivePlayer;  // the first player alive; player 1 when none is (player 2 without player 1)
    BrPlayer* m_PassivePlayer; // the second player when both are alive or neither is; else null
    uint32_t m_HeroBits;
};
