#pragma once

#include "BrProfile.h"

#include "BrMenuSettingsScreen.h"

class BrButton;
class BrGameAsset;
class BrProfile;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The three volumes of the current profile (main, music, effects), each stepped between 0 and 10 by two
// arrows and applied at once in memory. Save writes the profile; Cancel or Escape puts back the three
// volumes as they were on entering, and nothing else. Either way the menu returns to the screen that
// opened this one (the options or the pause screen): the screen is available from levels.
class BrMainMenuStateSoundScreen : public BrMenuSettingsScreen
{
public:
    enum Volume : int
    {
        VOLUME_MAIN,
        VOLUME_MUSIC,
        VOLUME_FX,
        VOLUME_COUNT
    };
    static constexpr int MAX_VOLUME = BrProfile::MAX_VOLUME;

    explicit BrMainMenuStateSoundScreen(BrMainMenu* menu);
    BrMainMenuStateSoundScreen(BrMainMenu* menu, int priority);
    ~BrMainMenuStateSoundScreen() override;

    void Enter() override;
    void Update(float dt) override;

    // One step up (+1) or down (-1): a volume above 9 goes no higher, one below 1 no lower.
    void Step(Volume volume, int step);
    void Save();
    void Cancel() override;

    static int GetVolume(BrProfile const& profile, Volume volume);
    static void SetVolume(BrProfile& profile, Volume volume, int value);

    NoxLabel* GetValueLabel(Volume volume) const
    {
        return volume < VOLUME_COUNT ? m_pValues[volume] : nullptr;
    }
    NoxLabel* GetNameLabel(Volume volume) const { return volume < VOLUME_COUNT ? m_pNames[volume] : nullptr; }
    BrButton* GetPlusButton(Volume volume) const { return volume < VOLUME_COUNT ? m_pPlus[volume] : nullptr; }
    BrButton* GetMinusButton(Volume volume) const
    {
        return volume < VOLUME_COUNT ? m_pMinus[volume] : nullptr;
    }
    BrButton* GetSaveButton() const { return m_pSaveButton; }
    BrButton* GetCancelButton() const { return m_pCancelButton; }
    NoxLabel* GetTitle() const { return m_pTitle; }

private:
    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    NoxLabel* m_pNames[VOLUME_COUNT] = {};
    NoxLabel* m_pValues[VOLUME_COUNT] = {};
    BrButton* m_pPlus[VOLUME_COUNT] = {};
    BrButton* m_pMinus[VOLUME_COUNT] = {};
    BrButton* m_pCancelButton = nullptr;
    BrButton* m_pSaveButton = nullptr;
    int m_Entered[VOLUME_COUNT] = {}; // the volumes on entering, which Cancel puts back
};

// Click callbacks; the data is the screen.
void MainPlusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void MainMinusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void MusicPlusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void MusicMinusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void FxPlusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void FxMinusButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
