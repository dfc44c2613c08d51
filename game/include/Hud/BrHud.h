#pragma once

#include "BrHudGo.h"
#include "BrHudPlayer.h"
#include "BrHudPopUp.h"

class BrApplication;
class NoxGameAsset;

// The in-game HUD: player panels, time, pop-ups.
// Minimal stand-in until the HUD is built: two empty player panels, a pop-up box that shows nothing, no
// time label; the time asked for is only remembered.
class BrHud
{
public:
    explicit BrHud(BrApplication* application);
    BrHud(BrHud const&) = delete;
    BrHud& operator=(BrHud const&) = delete;
    virtual ~BrHud();

    void Init();
    void Reset();
    // Seconds.
    void SetTime(float seconds);
    float GetTime() const { return m_Time; }
    // The label that shows the time; none in this stand-in.
    NoxGameAsset* GetTimeLabel() const { return nullptr; }
    // Panel 0 or 1; null for any other index.
    BrHudPlayer* GetHudPlayer(unsigned int index);
    BrHudPopUp* GetPopUp() { return &m_PopUp; }
    BrHudGo* GetLeftGo() { return &m_LeftGo; }
    BrHudGo* GetRightGo() { return &m_RightGo; }
    unsigned int GetResetCount() const { return m_ResetCount; }
    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    BrHudPlayer m_Players[2];
    BrHudPopUp m_PopUp;
    BrHudGo m_LeftGo;
    BrHudGo m_RightGo;
    float m_Time;
    unsigned int m_ResetCount;
};
