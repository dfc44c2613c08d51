#pragma once

#include "NoxUnicode.h"

// The HUD box that announces a newly reached achievement.
// Minimal stand-in until the HUD is built: it remembers what it was last asked to show and shows nothing.
class BrHudPopUp
{
public:
    BrHudPopUp();
    BrHudPopUp(BrHudPopUp const&) = delete;
    BrHudPopUp& operator=(BrHudPopUp const&) = delete;
    virtual ~BrHudPopUp();

    void Show(NoxUnicode const& title, NoxUnicode const& text, NoxUnicode const& image);
    NoxUnicode const& GetTitle() const { return m_Title; }

private:
    NoxUnicode m_Title;
};
