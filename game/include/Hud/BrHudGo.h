#pragma once

// One of the HUD's blinking Go arrows, shown when the heroes may move on.
// Minimal stand-in until the HUD is built: it only keeps whether it is shown.
class BrHudGo
{
public:
    void Show(bool show) { m_Shown = show; }
    bool GetShown() const { return m_Shown; }

private:
    bool m_Shown = false;
};
