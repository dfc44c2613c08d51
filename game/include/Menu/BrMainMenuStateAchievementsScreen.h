#pragma once

#include "BrAchievementType.h"
#include "BrMenuPagedScreen.h"
#include "NoxUnicode.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The icon animation of each achievement, by BrAchievementType.
extern char const* const g_achv_icons_names[ACHIEVEMENT_COUNT];

// The 31 achievements of the current profile on seven pages of five: an icon (dark and locked while not
// accomplished), a title and a description. Arrows turn the pages; back or Escape leads to the start screen.
class BrMainMenuStateAchievementsScreen : public BrMenuPagedScreen
{
public:
    static constexpr unsigned int PER_PAGE = 5;
    static constexpr unsigned int PAGES = 7;

    explicit BrMainMenuStateAchievementsScreen(BrMainMenu* menu, int priority = 0);
    ~BrMainMenuStateAchievementsScreen() override;

    void Enter() override;

    // The localised title or description; empty at 31 or beyond.
    void GetAchTitle(unsigned int index, NoxUnicode& out) const;
    void GetAchText(unsigned int index, NoxUnicode& out) const;
    // The LOC keys of the title and description; null at 31 or beyond.
    static char const* GetTitleKey(unsigned int index);
    static char const* GetTextKey(unsigned int index);

    void UpdateAchDisplay() { RefreshPage(); }
    void SwitchToNxtPage() { TurnToNextPage(); }
    void SwitchToPrvPage() { TurnToPreviousPage(); }
    void Back() override;

    BrGameAsset* GetIcon(unsigned int i) const { return i < ACHIEVEMENT_COUNT ? m_pIcons[i] : nullptr; }
    BrGameAsset* GetLock(unsigned int i) const { return i < ACHIEVEMENT_COUNT ? m_pLocks[i] : nullptr; }
    NoxLabel* GetTitle(unsigned int i) const { return i < ACHIEVEMENT_COUNT ? m_pTitles[i] : nullptr; }
    NoxLabel* GetText(unsigned int i) const { return i < ACHIEVEMENT_COUNT ? m_pTexts[i] : nullptr; }
    BrGameAsset* GetFrame() const { return m_pFrame; }

protected:
    void ShowPage(unsigned int page) override;

private:
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    NoxLabel* m_pBoxTitle = nullptr; // on the frame's header strip
    BrGameAsset* m_pIcons[ACHIEVEMENT_COUNT] = {};
    BrGameAsset* m_pLocks[ACHIEVEMENT_COUNT] = {};
    NoxLabel* m_pTitles[ACHIEVEMENT_COUNT] = {};
    NoxLabel* m_pTexts[ACHIEVEMENT_COUNT] = {};
};
