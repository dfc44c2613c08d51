/*
 * Forwards questions and requests to the application: files, timers, players, input devices,
 * window size, texts, pop-ups and the end of a time attack. The window, the text kit, the HUD and
 * the menu may be absent; each is tested at every call and then gives a plain substitute or does
 * nothing. The application itself is not tested, so it must be there for as long as this object is
 * used.
 */
#include "BrApplicationProfileHost.h"

#include "BrApplication.h"
#include "BrHud.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrPlayer.h"
#include "NoxGameAsset.h"
#include "NoxRenderWindow.h"

BrApplicationProfileHost::BrApplicationProfileHost(BrApplication* application) : m_Application(application) {}

BrApplicationProfileHost::~BrApplicationProfileHost() = default;

NoxFileManager* BrApplicationProfileHost::GetFileManager() const
{
    return m_Application->GetFileManager();
}

NoxTimerManager* BrApplicationProfileHost::GetTimerManager() const
{
    return m_Application->GetTimerManager();
}

BrProfile* BrApplicationProfileHost::GetCurrentProfile() const
{
    return m_Application->GetCurrentProfile();
}

unsigned int BrApplicationProfileHost::GetPlayerCount() const
{
    return m_Application->GetPlayerCount();
}

// An index past the last player gives an empty type instead of reading beyond the list.
NoxUnicode BrApplicationProfileHost::GetPlayerType(unsigned int player) const
{
    if (player >= m_Application->GetPlayerCount())
        return NoxUnicode();
    return m_Application->GetPlayer(player)->GetType();
}

NoxInputDevice* BrApplicationProfileHost::GetInputDevice(BrInputDevice device) const
{
    return m_Application->GetInputDevice(device);
}

// Both values are set on either path. Without a main window they are 0, so a caller must not
// divide by them untested.
void BrApplicationProfileHost::GetWindowSize(unsigned int& width, unsigned int& height) const
{
    NoxRenderWindow const* window = m_Application->GetMainWindow();
    width = window != nullptr ? window->GetWidth() : 0;
    height = window != nullptr ? window->GetHeight() : 0;
}

void BrApplicationProfileHost::SetWindowSize(unsigned int width, unsigned int height)
{
    m_Application->SetWindowSize(width, height);
}

// Without a text kit the key itself comes back, so the caller still has something to show.
NoxUnicode BrApplicationProfileHost::GetLocText(NoxUnicode const& key) const
{
    BrLocKit const* kit = m_Application->GetLocKit();
    return kit != nullptr ? kit->GetText(key) : key;
}

void BrApplicationProfileHost::ShowAchievementPopUp(NoxUnicode const& title, NoxUnicode const& text,
                                                    NoxUnicode const& icon)
{
    if (BrHud* hud = m_Application->GetHud())
        if (BrHudPopUp* popUp = hud->GetPopUp())
            popUp->Show(title, text, icon);
}

// Uses the achievement pop-up, with an empty icon name.
void BrApplicationProfileHost::ShowNotice(NoxUnicode const& title, NoxUnicode const& text)
{
    ShowAchievementPopUp(title, text, NoxUnicode());
}

// The menu and the HUD are handled apart: without a menu the time label is still hidden.
void BrApplicationProfileHost::OnTimeAttackTimeOut()
{
    if (BrMainMenu* menu = m_Application->GetMainMenu())
        menu->ChangeScreen(new BrMainMenuStateGameOverScreen(menu, NoxUnicode("0"), false), 1.0f);
    if (BrHud* hud = m_Application->GetHud())
        if (NoxGameAsset* label = hud->GetTimeLabel())
            label->SetRender(false, true);
}
