#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// A yes/no question over the screen it was opened from. Either answer runs its callback, then goes back
// to that screen. Left lights Yes, on the left, and right No, without wrapping; up and down step between
// them, first to No; jump or start gives the lit one, and with nothing lit a confirm gives No. Escape
// answers No.
class BrMainMenuStatePopup : public BrMainMenuState
{
public:
    typedef void (*AnswerCallback)(void*);

    // The title is copied ("Sans titre" when null); an empty background name shows no background.
    BrMainMenuStatePopup(BrMainMenu* menu, NoxUnicode const* title, AnswerCallback yes, void* yesData,
                         AnswerCallback no, void* noData, NoxUnicode const& backgroundAnimation);

    void Enter() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // Button callbacks; the data is the pop-up.
    static void OnYes(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnNo(NoxWidget* widget, NoxCursor* cursor, void* data);
    // The answer's callback alone, without going back.
    void TriggerOnYesCb();
    void TriggerOnNoCb();

    NoxUnicode const& GetTitle() const { return m_Title; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    BrGameAsset* GetFrame() const { return m_pFrame; }
    NoxLabel* GetTitleLabel() const { return m_pTitleLabel; }
    BrButton* GetYesButton() const { return m_pYesButton; }
    BrButton* GetNoButton() const { return m_pNoButton; }
    BrMenuFocus& GetFocus() { return m_Focus; }
    // The line under the answers naming player 1's keys.
    NoxLabel* GetKeysLabel() const;
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }

private:
    void Answer(AnswerCallback callback, void* data);

    NoxUnicode m_BackgroundAnimation;
    NoxUnicode m_Title;
    BrGameAsset* m_pBackground = nullptr;
    BrGameAsset* m_pFrame = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    BrButton* m_pYesButton = nullptr;
    BrButton* m_pNoButton = nullptr;
    AnswerCallback m_YesCallback;
    void* m_pYesData;
    AnswerCallback m_NoCallback;
    void* m_pNoData;
    BrMenuFocus m_Focus;
    BrMenuScreenParts::KeysLine m_Keys;
};
