#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxWidget;

// The choice of the interface language: five buttons under the game's logo. A click makes the language
// current and moves on to the disclaimer; the arrows or a pad move a focus over the buttons and confirm
// clicks the focused one.
class BrMainMenuStateLanguagesScreen : public BrMainMenuState
{
public:
    explicit BrMainMenuStateLanguagesScreen(BrMainMenu* menu, int priority = 0);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    BrButton* GetEnglishButton() const { return m_pEnglishButton; }
    BrButton* GetFrenchButton() const { return m_pFrenchButton; }
    BrButton* GetGermanButton() const { return m_pGermanButton; }
    BrButton* GetItalianButton() const { return m_pItalianButton; }
    BrButton* GetSpanishButton() const { return m_pSpanishButton; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    BrGameAsset* GetLogo() const { return m_pLogo; }
    BrMenuFocus& GetFocus() { return m_Focus; }

private:
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pLogo = nullptr;
    BrButton* m_pEnglishButton = nullptr;
    BrButton* m_pFrenchButton = nullptr;
    BrButton* m_pGermanButton = nullptr;
    BrButton* m_pItalianButton = nullptr;
    BrButton* m_pSpanishButton = nullptr;
    BrMenuFocus m_Focus;
};

// Click callbacks of the language buttons; the data is the screen.
void EnglishButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void FrenchButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void GermanButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void ItalianButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
void SpanishButtonCallback(NoxWidget* widget, NoxCursor* cursor, void* data);
