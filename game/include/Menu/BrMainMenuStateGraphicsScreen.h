#pragma once

#include "BrMenuSettingsScreen.h"

#include <cstdint>

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The screen resolution of the current profile, chosen with two arrows among the display's landscape
// modes: Apply stores it, saves the profile and asks for the new window size, and the screen stays; Cancel
// or Escape returns to the screen that opened it (the options or the pause screen) without touching the
// profile: what was applied stays, what was only chosen is forgotten. Without any mode nothing can be
// chosen or applied.
class BrMainMenuStateGraphicsScreen : public BrMenuSettingsScreen
{
public:
    explicit BrMainMenuStateGraphicsScreen(BrMainMenu* menu);
    BrMainMenuStateGraphicsScreen(BrMainMenu* menu, int priority);
    ~BrMainMenuStateGraphicsScreen() override;

    void Enter() override;

    // The closest listed mode not larger than the profile's resolution; the profile's own resolution at
    // index 0 when the list is empty.
    void GetResolutionFromProfile();
    void UpdateResText();
    // Stores the chosen mode in the profile (a new window size when it differs) and saves it; nothing
    // when no mode is listed.
    void ApplyCurrentResolution();
    void Cancel() override;
    void SelectNext();
    void SelectPrevious();

    uint32_t GetWidth() const { return m_Width; }
    uint32_t GetHeight() const { return m_Height; }
    uint32_t GetIndex() const { return m_Index; }
    NoxLabel* GetWidthLabel() const { return m_pWidthLabel; }
    NoxLabel* GetHeightLabel() const { return m_pHeightLabel; }
    BrButton* GetApplyButton() const { return m_pApplyButton; }
    BrButton* GetCancelButton() const { return m_pCancelButton; }
    BrButton* GetPreviousButton() const { return m_pPreviousButton; }
    BrButton* GetNextButton() const { return m_pNextButton; }

    // Arrow callbacks; the data is the screen.
    static void OnButonNxt(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnButonPrv(NoxWidget* widget, NoxCursor* cursor, void* data);

private:
    void Select(uint32_t index);

    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    NoxLabel* m_pResolutionLabel = nullptr;
    NoxLabel* m_pWidthLabel = nullptr;
    NoxLabel* m_pHeightLabel = nullptr;
    NoxLabel* m_pSeparatorLabel = nullptr;
    BrButton* m_pApplyButton = nullptr;
    BrButton* m_pCancelButton = nullptr;
    BrButton* m_pPreviousButton = nullptr;
    BrButton* m_pNextButton = nullptr;
    uint32_t m_Width = 0;  // pixels
    uint32_t m_Height = 0; // pixels
    uint32_t m_Index = 0;
};
