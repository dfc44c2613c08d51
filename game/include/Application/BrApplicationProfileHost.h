#pragma once

#include "BrProfileHost.h"

class BrApplication;

// Answers the profiles' and achievements' questions from the running application.
class BrApplicationProfileHost : public BrProfileHost
{
public:
    explicit BrApplicationProfileHost(BrApplication* application);
    BrApplicationProfileHost(BrApplicationProfileHost const&) = delete;
    BrApplicationProfileHost& operator=(BrApplicationProfileHost const&) = delete;
    ~BrApplicationProfileHost() override;

    NoxFileManager* GetFileManager() const override;
    NoxTimerManager* GetTimerManager() const override;
    BrProfile* GetCurrentProfile() const override;
    unsigned int GetPlayerCount() const override;
    NoxUnicode GetPlayerType(unsigned int player) const override;
    NoxInputDevice* GetInputDevice(BrInputDevice device) const override;
    // 0 x 0 without a window.
    void GetWindowSize(unsigned int& width, unsigned int& height) const override;
    void SetWindowSize(unsigned int width, unsigned int height) override;
    // The key itself without a localisation kit.
    NoxUnicode GetLocText(NoxUnicode const& key) const override;
    void ShowAchievementPopUp(NoxUnicode const& title, NoxUnicode const& text, NoxUnicode const& icon) override;
    // Nothing before the HUD exists (at start-up).
    void ShowNotice(NoxUnicode const& title, NoxUnicode const& text) override;
    // The time-attack run is lost: the game-over screen, and the HUD's clock hidden.
    void OnTimeAttackTimeOut() override;

private:
    BrApplication* m_Application;
};
