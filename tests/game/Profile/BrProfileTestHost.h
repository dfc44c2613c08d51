#pragma once

#include "BrDataLimits.h"
#include "BrProfile.h"
#include "BrProfileHost.h"
#include "BrProfilesFile.h"
#include "NoxFileManager.h"
#include "NoxTArray.h"
#include "NoxTimerManager.h"

#include <string>
#include <vector>

// A stand-in for the application: real file (with the game's size limits) and timer managers, a player list, a window size, and a
// record of the pop-ups shown and the window sizes asked for. Installed for its lifetime.
class BrProfileTestHost : public BrProfileHost
{
public:
    struct PopUp
    {
        NoxUnicode title;
        NoxUnicode text;
        NoxUnicode icon;
    };

    // Its files are held to the game's size limits, as the application's are.
    BrProfileTestHost()
    {
        BrDataLimits::Apply(m_Files);
        Install(this);
    }
    // Uninstalled by the base unless another host has been installed since.
    ~BrProfileTestHost() override { m_Profiles.DeleteAll(); }

    // Start-up: the profiles of the save folder, the first one current.
    void LoadProfiles(std::string const& folder)
    {
        m_Profiles.DeleteAll();
        BrProfile::RegisterAchievements();
        BrProfilesFile::LoadProfiles(nullptr, &m_Files, NoxUnicode(folder.c_str()), m_Profiles);
        m_Current = m_Profiles[0];
    }
    BrProfile* Profile(unsigned int index) const { return m_Profiles[index]; }
    unsigned int ProfileCount() const { return static_cast<unsigned int>(m_Profiles.GetSize()); }

    NoxFileManager* GetFileManager() const override { return const_cast<NoxFileManager*>(&m_Files); }
    NoxTimerManager* GetTimerManager() const override { return const_cast<NoxTimerManager*>(&m_Timers); }
    BrProfile* GetCurrentProfile() const override { return m_Current; }
    NoxInputDevice* GetInputDevice(BrInputDevice) const override { return nullptr; }
    unsigned int GetPlayerCount() const override { return static_cast<unsigned int>(m_Players.size()); }
    NoxUnicode GetPlayerType(unsigned int player) const override
    {
        return player < m_Players.size() ? NoxUnicode(m_Players[player].c_str()) : NoxUnicode();
    }
    void GetWindowSize(unsigned int& width, unsigned int& height) const override
    {
        width = m_Width;
        height = m_Height;
    }
    void SetWindowSize(unsigned int width, unsigned int height) override
    {
        m_WindowRequests.push_back({width, height});
    }
    NoxUnicode GetLocText(NoxUnicode const& key) const override { return NoxUnicode("text of ") + key; }
    void ShowAchievementPopUp(NoxUnicode const& title, NoxUnicode const& text,
                              NoxUnicode const& icon) override
    {
        m_PopUps.push_back({title, text, icon});
    }
    void ShowNotice(NoxUnicode const& title, NoxUnicode const& text) override
    {
        m_Notices.push_back({title, text, NoxUnicode()});
    }
    void OnTimeAttackTimeOut() override { ++m_TimeOuts; }

    NoxFileManager m_Files;
    NoxTimerManager m_Timers;
    NoxTArray<BrProfile> m_Profiles;
    BrProfile* m_Current = nullptr;
    std::vector<std::string> m_Players;
    unsigned int m_Width = 1280;
    unsigned int m_Height = 720;
    std::vector<std::pair<unsigned int, unsigned int>> m_WindowRequests;
    std::vector<PopUp> m_PopUps;
    std::vector<PopUp> m_Notices;
    int m_TimeOuts = 0;
};
