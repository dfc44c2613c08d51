#pragma once

#include "BrHudBoss.h"
#include "BrHudDialog.h"
#include "BrHudGo.h"
#include "BrHudPlayer.h"
#include "BrHudPopUp.h"
#include "NoxLabel.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

class BrWorld;
class NoxApplication;

// The in-game HUD: it creates every HUD element once under the HUD root (two player panels, the boss
// bar, two Go arrows, the time label, the pop-up box, four signs for a level script, the game-over sign
// and the dialog box), hands them out, writes the time, and shows, hides and resets them; the time is out
// of the HUD tree while play is paused. The object manager owns the elements.
class BrHud
{
public:
    static constexpr unsigned int PANEL_COUNT = 2;

    // The elements are made by the engine's object manager and live under its HUD root.
    BrHud(BrWorld& world, NoxApplication* engine);
    BrHud(BrHud const&) = delete;
    BrHud& operator=(BrHud const&) = delete;
    virtual ~BrHud();

    // Creates the elements; once, right after construction.
    void Init();

    // NoxArrayException at or beyond the panel count.
    BrHudPlayer* GetHudPlayer(unsigned int i) const;
    // 2 once Init has run, 0 before.
    unsigned int GetHudPlayerCount() const { return m_HudPlayers.GetSize(); }
    BrHudBoss* GetHudBoss() const { return m_pHudBoss; }
    BrHudGo* GetRightGo() const { return m_pRightGo; }
    BrHudGo* GetLeftGo() const { return m_pLeftGo; }
    NoxLabel* GetTimeLabel() const { return m_pTimeLabel; }
    BrHudPopUp* GetPopUp() const { return m_pPopUp; }
    BrGameAsset* GetDownArrow() const { return m_pDownArrow; }
    BrGameAsset* GetUpArrow() const { return m_pUpArrow; }
    BrGameAsset* GetJumpArrow() const { return m_pJumpArrow; }
    BrGameAsset* GetDanger() const { return m_pDanger; }
    BrHudDialog* GetHudDialog() const { return m_pHudDialog; }

    // Minutes, seconds and hundredths, "mm.ss.cc"; a negative time shows as 0.
    void SetTime(float seconds);
    static NoxUnicode FormatTime(float seconds);
    // True shows the panels of the players in the game and the boss bar while it follows a boss; false
    // hides every element.
    void SetRender(bool show);
    // Attaches every element to the HUD root and enables it, or detaches and disables it.
    void SetVisible(bool visible);
    // Resets both panels and the boss bar.
    void Reset();

private:
    static void OnPause(void* application, void* hud);
    static void OnResume(void* application, void* hud);
    // Every element in the order the HUD shows, hides and attaches them; null before Init.
    void GetElements(NoxGameAsset* (&elements)[13]) const;

    BrWorld& m_World;
    NoxApplication* m_pEngine;
    BrHudBoss* m_pHudBoss;
    NoxTObjectArray<BrHudPlayer*> m_HudPlayers;
    BrHudGo* m_pRightGo;
    BrHudGo* m_pLeftGo;
    NoxLabel* m_pTimeLabel;
    BrHudPopUp* m_pPopUp;
    BrGameAsset* m_pDownArrow;
    BrGameAsset* m_pUpArrow;
    BrGameAsset* m_pJumpArrow;
    BrGameAsset* m_pDanger;
    BrGameAsset* m_pGameOver;
    BrHudDialog* m_pHudDialog;
    bool m_bClockDetached = false;
};
