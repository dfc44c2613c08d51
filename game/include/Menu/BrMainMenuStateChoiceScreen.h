#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"
#include "NoxFontAlign.h"
#include "NoxVector3D.h"

#include <vector>

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxFont;
class NoxLabel;
class NoxWidget;

// What the mode, difficulty and player count screens share: a backdrop, a title, an optional frame for a
// description, large choice buttons on a diagonal, a back button and a hidden button cursor. Hovering a
// choice (or moving the key focus onto it) shows its description; a click (or jump or start) chooses it;
// the back button or Escape goes back. While a change of screen is pending, choices and back do nothing,
// so a second click changes neither the profile nor the screen.
class BrMainMenuStateChoiceScreen : public BrMainMenuState
{
public:
    static constexpr float FADE_SPEED = 10000.0f; // alpha per second, between set-up screens

    struct Layout
    {
        char const* m_BackgroundType;
        char const* m_BackgroundAnimation;
        char const* m_TitleKey;
        NoxFontAlign m_TitleAlign;
        char const* m_FrameType; // null: no description frame
        char const* m_CursorType;
        NoxVector3D m_FirstButton; // HUD units; each next one lies (50, -122, 0) further
    };

    BrMainMenuStateChoiceScreen(BrMainMenu* menu, int priority, Layout const& layout,
                                std::vector<char const*> const& choiceTexts);

    // Widgets made when missing, shown, the first choice's description shown.
    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void OnChoice(unsigned int choice);
    void OnBack();
    void OnChoiceHovered(unsigned int choice) { ShowDescription(choice); }

    BrButton* GetChoiceButton(unsigned int choice) const;
    unsigned int GetChoiceCount() const { return static_cast<unsigned int>(m_ChoiceTexts.size()); }
    BrButton* GetBackButton() const { return m_pBackButton; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    BrGameAsset* GetFrame() const { return m_pFrame; }
    BrGameAsset* GetButtonCursor() const { return m_pButtonCursor; }
    NoxLabel* GetTitleLabel() const { return m_pTitleLabel; }
    BrMenuFocus& GetFocus() { return m_Focus; }

    // The button callbacks; the data is the screen.
    static void ChoiceCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void ChoiceEnterCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void BackButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void ButtonEnterCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void ButtonExitCallback(NoxWidget* widget, NoxCursor* cursor, void* data);

protected:
    virtual void Choose(unsigned int choice) = 0;
    virtual void GoBack() = 0;
    virtual void ShowDescription(unsigned int) {}
    // What a screen does on entry before its widgets are shown.
    virtual void PrepareEntry() {}
    // The description widgets of a screen that has more than the frame; called by Enter before the buttons.
    virtual void ShowDescriptionWidgets() {}
    // Asks for the next screen at the set-up fade speed.
    void ChangeTo(BrMainMenuState* next);
    // The label shows the text broken into lines that end inside the description frame.
    static void SetDescription(NoxLabel* label, NoxUnicode const& text);
    // Where a description label of that font and size stands: its glyphs start a margin right of the
    // frame's left border.
    static NoxVector3D DescriptionPosition(NoxFont const* font, float sizeCoef);
    bool IsChangePending() const;

private:
    Layout m_Layout;
    std::vector<char const*> m_ChoiceTexts;
    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    std::vector<BrButton*> m_ChoiceButtons;
    BrButton* m_pBackButton = nullptr;
    BrGameAsset* m_pButtonCursor = nullptr;
    BrMenuFocus m_Focus;
};
