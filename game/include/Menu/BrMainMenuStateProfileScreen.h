#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxTextField;
class NoxWidget;

// True until the profile screen is left for the first time: the first display (after the disclaimer)
// shows the team background, no title and no way back.
extern bool g_b_first_menu_display;
// True until the first successful select, which leads to the title screen; later ones lead to options.
extern bool g_b_first_profile_select;

// The five profile slots: a click makes a slot current (shown in red); select goes on with a named
// current profile, create opens the creation mode (a name field and validate) on the first free slot,
// delete asks for confirmation before removing the current profile. The first screen of every start. With
// no profile yet the empty list says how to make one; a refused name says why.
class BrMainMenuStateProfileScreen : public BrMainMenuState
{
public:
    static constexpr unsigned int MAX_NAME_LENGTH = 32; // characters

    explicit BrMainMenuStateProfileScreen(BrMainMenu* menu, int priority = 0);
    ~BrMainMenuStateProfileScreen() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void ShowProfileSelectionWidgets(bool show);
    void ShowProfileCreationWidgets(bool show);
    void ShowProfileCreation(bool show);
    void ShowProfileSelection(bool show);
    void SetIsCreatingProfile(bool creating);
    void OnDeletedProfile();
    // The names in their slots; an empty slot is not enabled, so neither the focus nor a click stops on it.
    void ResetProfileLabels();
    // A line of help in the notice colour: the key's text at that height.
    void ShowNotice(char const* key, float y);
    void ShowNoticeText(NoxUnicode const& text, float y);
    void HideNotice();
    // With no profile yet, the list says how to make one; at the start, it says when the saved profiles
    // could not be read; after a profile was made that the file did not take, it says so and why.
    void ShowNoProfileHint();
    // A profile in the first free slot from the typed name, made current; false when the name is refused.
    // When it cannot be saved it is made all the same, for this run, and the screen says why.
    bool CreateProfile();
    // Whether a typed name may name a profile: not empty, not only spaces, not the prompt.
    static bool IsAcceptedName(NoxUnicode const& name, NoxUnicode const& prompt);

    // The question before a deletion; yes deletes the current profile.
    void AskDelete(bool ask);
    void ShowKeys();
    void ConfirmDelete();
    void Select();
    void Cancel();
    // Back to the options screen that opened this one (a new one when none did).
    void BackToOptions();

    unsigned int GetProfileIndex(NoxWidget const* widget) const;
    // NoxArrayException out of range.
    NoxLabel* GetProfileLabel(unsigned int i) const { return m_ProfileLabels[i]; }
    unsigned int GetProfileLabelCount() const { return m_ProfileLabels.GetSize(); }
    bool GetIsCreatingProfile() const { return m_bCreatingProfile; }
    bool GetIsAskingDelete() const { return m_bAskingDelete; }
    BrButton* GetSelectButton() const { return m_pSelectButton; }
    BrButton* GetCreateButton() const { return m_pCreateButton; }
    BrButton* GetDeleteButton() const { return m_pDeleteButton; }
    BrButton* GetValidateButton() const { return m_pValidateButton; }
    BrButton* GetBackButton() const { return m_pBackButton; }
    BrButton* GetYesButton() const { return m_pYesButton; }
    BrButton* GetNoButton() const { return m_pNoButton; }
    NoxTextField* GetNameField() const { return m_pNameField; }
    NoxLabel* GetTitle() const { return m_pTitleLabel; }
    NoxLabel* GetQuestion() const { return m_pQuestion; }
    // The line naming player 1's keys: under the delete question's answers while it is asked, under the
    // list's buttons while a profile is chosen, none while a name is typed.
    NoxLabel* GetKeysLabel() const;
    BrMenuScreenParts::KeysLine const& GetKeysLine() const { return m_Keys; }
    NoxLabel* GetNotice() const { return m_pNotice; }
    BrGameAsset* GetBackground() const { return m_pBackground; }
    NoxUnicode GetPrompt() const { return GetLoc("LOC01306"); }
    BrMenuFocus& GetFocus() { return m_Focus; }

private:
    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitleLabel = nullptr;
    NoxLabel* m_pBoxTitle = nullptr; // on the profiles box's header strip
    BrGameAsset* m_pProfilesBox = nullptr;
    BrGameAsset* m_pCreationBox = nullptr;
    NoxTObjectArray<NoxLabel*> m_ProfileLabels;
    BrButton* m_pSelectButton = nullptr;
    BrButton* m_pCreateButton = nullptr;
    BrButton* m_pDeleteButton = nullptr;
    NoxTextField* m_pNameField = nullptr;
    BrButton* m_pValidateButton = nullptr;
    BrButton* m_pBackButton = nullptr;
    NoxLabel* m_pCreationTitle = nullptr;
    NoxLabel* m_pQuestion = nullptr;
    BrMenuScreenParts::KeysLine m_Keys;
    NoxLabel* m_pNotice = nullptr;
    BrButton* m_pYesButton = nullptr;
    BrButton* m_pNoButton = nullptr;
    bool m_bCreatingProfile = false;
    bool m_bAskingDelete = false;
    NoxUnicode m_NotSaved; // why the last profile made could not be saved; empty when it was
    BrMenuFocus m_Focus;
};

// Click callbacks; the data is the screen.
void OnProfilePressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
void OnSelectPressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
void OnCreatePressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
void OnDeletePressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
void OnValidatePressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
void OnCancelPressedAndReleased(NoxWidget* widget, NoxCursor* cursor, void* data);
