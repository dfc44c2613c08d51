/*
 * Lets the player pick, create or delete a profile, then goes on to the start screen or the
 * options. One set of widgets serves three modes, the list, the name entry and the delete
 * question, told apart by m_bCreatingProfile and m_bAskingDelete. Button callbacks and
 * ProcessInputEvent lead to the same methods, which switch the widgets, keys line, notice and
 * focus together. The application holds the profiles and the current one; the labels mirror its
 * slots by index, so ResetProfileLabels must follow a creation or deletion.
 */
#include "BrMainMenuStateProfileScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "NoxException.h"
#include "NoxGameAssetManager.h"
#include "NoxInputCodes.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxTextField.h"
#include "NoxTextFieldDesc.h"

#include <cstdio>

namespace OptionNames = BrNames::OptionsScreens;

// True through the whole first display of this screen; Exit clears it. While it is true there is
// no title and no Back button, the team background shows, and trouble with the save file is told.
// Being global, it outlives the screen object.
bool g_b_first_menu_display = true;
// Kept apart from the flag above because it falls in Select, not in Exit: the first profile chosen
// leads to the start screen, later ones to the options.
bool g_b_first_profile_select = true;

namespace
{
NoxColor const kProfileWhite(1.0f, 1.0f, 1.0f, 1.0f);
NoxColor const kProfileRed(1.0f, 0.0f, 0.0f, 1.0f);
NoxColor const kProfileFocused(1.0f, 0.7f, 0.15f, 1.0f);
NoxColor const kNoticeColour(1.0f, 0.85f, 0.4f, 1.0f);
char const* const kNoProfileKey = "LOC01540";
char const* const kEmptyNameKey = "LOC01541";
char const* const kUnreadableKey = "LOC40010";
char const* const kFolderRefusedKey = "LOC40016"; // takes the system's words
char const* const kNotSavedKey = "LOC40011";      // takes the reason
char const* const kOtherReasonKey = "LOC40015";   // takes the system's words
// The keys of the list: player 1's up, down, jump and start; on a later display Escape goes back as well.
char const* const kSelectKeys = "LOC01570";
char const* const kSelectOrBackKeys = "LOC01571";
// The slots run from 140 down to -60 in steps of 50 when there are five, which puts their middle
// at 40.
float const kNoProfileY = 40.0f;                  // the middle of the empty list
float const kEmptyNameY = -70.0f;                 // between the name field and Confirm
float const kNotSavedY = -150.0f;                 // under the fifth slot
float const kNoticeWidth = 1000.0f;
// Bounds the formatted notices, whose system messages can be of any length.
unsigned int const kNotSavedMaximum = 400; // characters

// Why a profile could not be saved, in the player's words.
NoxUnicode NotSavedReason(BrMainMenuState const& screen)
{
    // Known failures have a text of their own; the rest fall to the default, which puts the
    // system's error message into a general sentence.
    switch (BrProfilesFile::GetLastWriteFailure())
    {
    case BrProfilesFile::WriteFailure::FolderUnwritable:
        return screen.GetLoc("LOC40012");
    case BrProfilesFile::WriteFailure::DiskFull:
        return screen.GetLoc("LOC40013");
    case BrProfilesFile::WriteFailure::UnreadableKept:
        return screen.GetLoc("LOC40014");
    default:
    {
        NoxUnicode reason;
        reason.WNPrintf(kNotSavedMaximum, screen.GetLoc(kOtherReasonKey),
                        BrProfilesFile::GetLastWriteError());
        return reason;
    }
    }
}

BrMainMenuStateProfileScreen* ProfileScreenOf(void* data)
{
    return static_cast<BrMainMenuStateProfileScreen*>(data);
}

void OnYesPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data))
        screen->ConfirmDelete();
}

void OnNoPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data))
        screen->AskDelete(false);
}

// Enabling and rendering change together, so that a hidden widget does not go on taking input. A
// null asset is skipped, which lets the mode switches run before all widgets exist.
void ShowWidget(NoxGameAsset* asset, bool show)
{
    if (asset == nullptr)
        return;
    asset->SetEnabled(show, true);
    asset->SetRender(show, true);
}

void ShowButton(BrButton* button, bool show)
{
    if (button == nullptr)
        return;
    button->SetEnabled(show);
    button->SetRender(show, true);
}

// The cast gives null for events that are not from the keyboard, so a mouse or pad event never
// counts here. The event must also be a key going down, or one press would validate again on
// release.
bool IsConfirmKey(NoxInputEvent const& event)
{
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    return event.GetType() == NOX_EVENT_KEY_DOWN && key != nullptr &&
           key->IsEnter();
}
} // namespace

void OnProfilePressedAndReleased(NoxWidget* widget, NoxCursor*, void* data)
{
    BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data);
    BrApplication* application = screen != nullptr ? screen->GetApplication() : nullptr;
    // While the question stands, the current profile must not change: ConfirmDelete deletes
    // whichever one is current when Yes is pressed.
    if (application == nullptr || screen->GetIsAskingDelete())
        return;
    // A widget that is no label gives the number of labels as its index, which the range test
    // below is there to turn away.
    unsigned int const index = screen->GetProfileIndex(widget);
    // An empty slot is no profile to play with.
    if (index < application->GetActiveProfileCount() && index < application->GetProfileCount())
        application->SetCurrentProfile(index);
}

void OnSelectPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data))
        screen->Select();
}

void OnCreatePressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data))
        screen->SetIsCreatingProfile(true);
}

void OnDeletePressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data);
    BrApplication* application = screen != nullptr ? screen->GetApplication() : nullptr;
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // The question opens just for a current profile with a name; an unnamed one leaves nothing to
    // delete.
    if (profile != nullptr && profile->GetName().Length() > 0)
        screen->AskDelete(true);
}

void OnValidatePressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data);
    if (screen == nullptr)
        return;
    // Closing the name entry after a success also brings up the "not saved" notice, if
    // CreateProfile left one in m_NotSaved.
    bool const created = screen->CreateProfile();
    if (created)
        screen->SetIsCreatingProfile(false);
    else
    {
        // A refused name is replaced by the prompt, so the next key typed starts afresh. The
        // notice stays until that key hides it.
        if (screen->GetNameField() != nullptr)
            screen->GetNameField()->SetText(screen->GetPrompt());
        screen->ShowNotice(kEmptyNameKey, kEmptyNameY);
    }
}

void OnCancelPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMainMenuStateProfileScreen* screen = ProfileScreenOf(data))
        screen->Cancel();
}

BrMainMenuStateProfileScreen::BrMainMenuStateProfileScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

BrMainMenuStateProfileScreen::~BrMainMenuStateProfileScreen() = default;

// Runs on each visit. The null tests keep widgets made on an earlier visit, while texts, flags and
// visibility are set anew below.
void BrMainMenuStateProfileScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    NoxFont* font = application->GetZedoVavidOvarFont();
    ShowPicture(m_pBackground, OptionNames::TYPE_PROFILE_BACKGROUND,
                g_b_first_menu_display ? BrNames::Menu::ANIM_BACKGROUND_TEAM
                                       : BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitleLabel == nullptr)
        m_pTitleLabel = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_TITLE, "LOC01216");
    BrMenuScreenParts::Show(*this, m_pTitleLabel);
    // Must come after Show, as it takes the title off again on the first display.
    ShowWidget(m_pTitleLabel, !g_b_first_menu_display);
    if (m_pProfilesBox == nullptr)
        m_pProfilesBox = BrMenuScreenParts::MakePicture(*this, OptionNames::TYPE_PROFILE_BOX,
                                                        NoxVector3D(0.0f, -25.0f, -0.1f),
                                                        BrNames::MenuScreens::ANIM_BOX_PROFILE);
    BrMenuScreenParts::Show(*this, m_pProfilesBox);
    if (m_pBoxTitle == nullptr)
        m_pBoxTitle = BrMenuScreenParts::MakeLabel(
            *this, OptionNames::TYPE_PROFILE_LABEL, GetLoc("LOC01506"), application->GetBubbleFont(), 1.2f,
            NoxColor(0.0f, 0.0f, 0.0f, 1.0f), NoxVector3D(0.0f, 249.0f, -0.05f));
    BrMenuScreenParts::Show(*this, m_pBoxTitle);
    // One label is made for each slot, empty ones included, so a profile created later needs just
    // a new text. The zero position is a placeholder that ResetProfileLabels replaces.
    if (m_ProfileLabels.GetSize() == 0)
        for (unsigned int i = 0; i < application->GetProfileCount(); ++i)
            if (NoxLabel* label = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_PROFILE_LABEL,
                                                               application->GetProfile(i)->GetName(), font,
                                                               0.5f, kProfileWhite, NoxVector3D()))
                m_ProfileLabels.Add(label);
    // Collects what the focus can reach: first the names from top to bottom, then the buttons.
    std::vector<NoxWidget*> order;
    for (unsigned int i = 0; i < m_ProfileLabels.GetSize(); ++i)
    {
        NoxLabel* label = m_ProfileLabels[i];
        BrMenuScreenParts::Show(*this, label);
        label->SetRender(true, true);
        label->SetPressedAndReleasedCallback(OnProfilePressedAndReleased, this);
        order.push_back(label);
    }
    // Gives the labels their texts, places and enabled state, also on a return visit when profiles
    // may have changed.
    ResetProfileLabels();
    char const* const small = BrNames::Menu::ANIM_SMALL_BUTTON;
    DeclareButton(this, m_pSelectButton, "LOC01217", small, OnSelectPressedAndReleased,
                  NoxVector3D(-500.0f, -350.0f, -0.1f));
    DeclareButton(this, m_pCreateButton, "LOC01218", small, OnCreatePressedAndReleased,
                  NoxVector3D(0.0f, -350.0f, -0.1f));
    DeclareButton(this, m_pDeleteButton, "LOC01219", small, OnDeletePressedAndReleased,
                  NoxVector3D(500.0f, -350.0f, -0.1f));
    DeclareButton(this, m_pValidateButton, "LOC01220", small, OnValidatePressedAndReleased,
                  NoxVector3D(0.0f, -135.0f, 0.0f));
    DeclareButton(this, m_pBackButton, OptionNames::BACK_TEXT, BrNames::MenuScreens::ANIM_BACK_BUTTON,
                  OnCancelPressedAndReleased, NoxVector3D(-832.0f, -430.0f, -0.1f));
    DeclareButton(this, m_pYesButton, "LOC01501", small, OnYesPressedAndReleased,
                  NoxVector3D(-250.0f, -380.0f, 0.0f));
    DeclareButton(this, m_pNoButton, "LOC01502", small, OnNoPressedAndReleased,
                  NoxVector3D(250.0f, -380.0f, 0.0f));
    if (m_pNameField == nullptr)
    {
        NoxTextFieldDesc desc;
        desc.m_Type = OptionNames::TYPE_PROFILE_NAME_FIELD;
        desc.m_Position = NoxVector3D(0.0f, 20.0f, 0.0f);
        // The field starts hidden and disabled, as the screen opens on the list.
        desc.m_Render = false;
        desc.m_Enabled = false;
        desc.m_Font = application->GetNewNoirFont();
        desc.m_IsEditing = true;
        desc.m_Align = NOX_FONT_ALIGN_CENTER;
        desc.m_FontColor = NoxColor(0.0f, 0.0f, 0.0f, 1.0f);
        // The longest name fits the box's light field.
        desc.m_FontSizeCoef = 0.45f;
        m_pNameField =
            Own(application->GetGameAssetManager()->CreateGameAsset<NoxTextField, NoxTextFieldDesc>(&desc,
                                                                                                    false));
    }
    // Puts the prompt back, so a name left half typed on an earlier visit does not reappear.
    m_pNameField->SetText(GetPrompt());
    m_pNameField->SetMaxLen(MAX_NAME_LENGTH);
    BrMenuScreenParts::Show(*this, m_pNameField);
    if (m_pCreationBox == nullptr)
        m_pCreationBox = BrMenuScreenParts::MakePicture(*this, OptionNames::TYPE_PROFILE_CREATION_BOX,
                                                        NoxVector3D(0.0f, 0.0f, -0.1f),
                                                        OptionNames::ANIM_BOX_PROFILE_TEXT);
    BrMenuScreenParts::Show(*this, m_pCreationBox);
    if (m_pCreationTitle == nullptr)
        m_pCreationTitle =
            // On the creation box's title bar, as the profiles box's title is on its own.
            BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_PROFILE_CREATION_TITLE, GetLoc("LOC01500"),
                                         application->GetBubbleFont(), 1.2f, NoxColor(0.0f, 0.0f, 0.0f, 1.0f),
                                         NoxVector3D(0.0f, 163.0f, -0.05f));
    BrMenuScreenParts::Show(*this, m_pCreationTitle);
    if (m_pQuestion == nullptr)
        m_pQuestion = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_MESSAGE, GetLoc("LOC01534"), font,
                                                   0.5f, kProfileWhite, NoxVector3D(0.0f, -228.0f, 0.0f));
    BrMenuScreenParts::Show(*this, m_pQuestion);
    if (m_pNotice == nullptr)
        m_pNotice = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_MESSAGE, NoxUnicode(), font, 0.45f,
                                                 kNoticeColour, NoxVector3D(0.0f, kNoProfileY, 0.0f));
    BrMenuScreenParts::Show(*this, m_pNotice);
    for (BrButton* button : {m_pSelectButton, m_pCreateButton, m_pDeleteButton, m_pBackButton,
                             m_pValidateButton, m_pYesButton, m_pNoButton})
        order.push_back(button);
    m_Focus.SetWidgets(order);
    // These are reset before the calls below, which read them: AskDelete looks at
    // m_bCreatingProfile, and ShowNoProfileHint at both flags and m_NotSaved.
    m_bCreatingProfile = false;
    m_bAskingDelete = false;
    m_NotSaved = NoxUnicode();
    // All the widgets have been passed to Show by now; this hides those of the name entry, and
    // AskDelete(false) those of the question. AskDelete also writes the list's keys line.
    ShowProfileSelection(true);
    AskDelete(false);
    ShowNoProfileHint();
    // The profile in play (at a start, the one the game took) stands lit: Return goes on with it.
    BrProfile const* current = application->GetCurrentProfile();
    // Comes last because AskDelete may have moved the focus to Delete. Just the active slots are
    // searched, so with no active profile nothing is lit here.
    for (unsigned int i = 0; i < m_ProfileLabels.GetSize() && i < application->GetActiveProfileCount(); ++i)
        if (application->GetProfile(i) == current)
            m_Focus.FocusOn(m_ProfileLabels[i]);
}

void BrMainMenuStateProfileScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    // Both bounds are needed: the labels were made from the profile count, but a label that could
    // not be made is left out of the list.
    for (unsigned int i = 0; i < m_ProfileLabels.GetSize() && i < application->GetProfileCount(); ++i)
    {
        NoxLabel* label = m_ProfileLabels[i];
        bool const current = application->GetProfile(i) == application->GetCurrentProfile();
        // The focus colour wins over the current one, so the current profile turns red again only
        // when the focus moves off it.
        label->SetFontColor(m_Focus.IsFocused(label) ? kProfileFocused
                            : current                ? kProfileRed
                                                     : kProfileWhite);
    }
    if (m_bCreatingProfile && m_pNameField != nullptr)
    {
        // Brings the prompt back when the player has erased the whole name, or when the key that
        // cleared it typed nothing.
        if (m_pNameField->GetText().Length() == 0)
            m_pNameField->SetText(GetPrompt());
        // Return validates here, so the field keeps taking keys after it.
        m_pNameField->SetIsEditing(true);
    }
}

void BrMainMenuStateProfileScreen::Exit()
{
    // From here on the screen counts as seen: the next Enter shows the title and the simple
    // background, and Back becomes available.
    g_b_first_menu_display = false;
    // Ends the editing that Update renews each frame during name entry.
    if (m_pNameField != nullptr)
        m_pNameField->SetIsEditing(false);
    m_Focus.Leave();
    BrMainMenuState::Exit();
}

void BrMainMenuStateProfileScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Input is ignored without a menu or while the menu is not activated.
    if (GetMenu() == nullptr || !GetMenu()->GetActivated())
        return;
    bool const escape = BrMenuScreenParts::IsEscapeDown(event);
    // The modes are tested from the innermost out, and each returns, so a key meant for the
    // question or the name never reaches the list.
    if (m_bAskingDelete)
    {
        if (escape)
            AskDelete(false);
        else
            m_Focus.ProcessInputEvent(*this, event);
        return;
    }
    if (m_bCreatingProfile)
    {
        // Escape here goes back to the list, not out of the screen. Return is tested before the
        // focus sees it, so it validates the name whichever widget is lit.
        if (escape)
            SetIsCreatingProfile(false);
        else if (IsConfirmKey(event))
            OnValidatePressedAndReleased(nullptr, nullptr, this);
        else if (!m_Focus.ProcessInputEvent(*this, event, true) && event.GetType() == NOX_EVENT_KEY_DOWN)
        {
            // Reached by a key press the focus did not use, which is taken as typing: an earlier
            // refusal notice has then done its work.
            HideNotice();
            // The screen hears a key before the field does: the first key typed replaces the prompt.
            if (m_pNameField != nullptr && m_pNameField->GetText() == GetPrompt())
                m_pNameField->SetText(NoxUnicode());
        }
        return;
    }
    if (escape)
    {
        // Escape follows the Back button: on the first display Back is hidden, and Escape does
        // nothing.
        if (m_pBackButton != nullptr && m_pBackButton->GetRender())
            Cancel();
        return;
    }
    // A confirm on a lit name makes it current and goes on with it, as Select does.
    NoxWidget const* lit = m_Focus.GetFocused();
    // GetProfileIndex gives the label count for anything but a label, so this test is true for
    // names and false for buttons.
    if (lit != nullptr && GetProfileIndex(lit) < m_ProfileLabels.GetSize() &&
        BrMenuFocus::IsConfirm(*this, event))
    {
        // Press must come before Select, which goes on with whatever profile is current by then.
        m_Focus.Press();
        Select();
        return;
    }
    m_Focus.ProcessInputEvent(*this, event);
}

void BrMainMenuStateProfileScreen::ShowProfileSelectionWidgets(bool show)
{
    ShowButton(m_pSelectButton, show);
    ShowButton(m_pDeleteButton, show);
    // On the first display there is no options screen to go back to, so Back stays hidden.
    ShowButton(m_pBackButton, show && !g_b_first_menu_display);
    BrApplication* application = GetApplication();
    unsigned int const active = application != nullptr ? application->GetActiveProfileCount() : 0;
    // Create needs a free slot. With five slots, four active profiles still leave index 4 free and
    // the button shows; with five active it goes.
    bool const free = application != nullptr && active <= 4 && active < application->GetProfileCount();
    ShowButton(m_pCreateButton, show && free);
}

void BrMainMenuStateProfileScreen::ShowProfileCreationWidgets(bool show)
{
    ShowWidget(m_pCreationBox, show);
    ShowWidget(m_pCreationTitle, show);
    ShowWidget(m_pNameField, show);
    // The field edits just while it is visible, otherwise it would take keys meant for the list.
    if (m_pNameField != nullptr)
        m_pNameField->SetIsEditing(show);
    ShowButton(m_pValidateButton, show);
}

void BrMainMenuStateProfileScreen::ShowProfileCreation(bool show)
{
    ShowProfileSelectionWidgets(!show);
    ShowProfileCreationWidgets(show);
}

// Switches widgets and the field's editing, nothing more: flags, keys line, notice and focus are
// left to the caller, unlike in SetIsCreatingProfile.
void BrMainMenuStateProfileScreen::ShowProfileSelection(bool show)
{
    ShowProfileSelectionWidgets(show);
    ShowProfileCreationWidgets(!show);
}

void BrMainMenuStateProfileScreen::SetIsCreatingProfile(bool creating)
{
    ShowProfileSelectionWidgets(!creating);
    ShowProfileCreationWidgets(creating);
    // Each new entry starts from the prompt, which CreateProfile refuses as a name.
    if (creating && m_pNameField != nullptr)
        m_pNameField->SetText(GetPrompt());
    // The flag is set before ShowKeys and ShowNoProfileHint, which read it to choose their text.
    m_bCreatingProfile = creating;
    ShowKeys();
    ShowNoProfileHint();
    BrApplication* application = GetApplication();
    bool const none = application == nullptr || application->GetActiveProfileCount() == 0;
    // Name entry lights the validate button. Back on the list, the focus goes to Create while
    // there are no profiles, since Select would have nothing to act on, and to Select otherwise.
    m_Focus.FocusOn(creating ? m_pValidateButton : none ? m_pCreateButton : m_pSelectButton);
}

// Showing the selection widgets again also works out anew whether Create has a free slot, as it
// does after a deletion.
void BrMainMenuStateProfileScreen::OnDeletedProfile()
{
    ShowProfileSelectionWidgets(true);
    ShowProfileCreationWidgets(false);
    ShowNoProfileHint();
}

void BrMainMenuStateProfileScreen::ShowNotice(char const* key, float y)
{
    ShowNoticeText(GetLoc(key), y);
}

void BrMainMenuStateProfileScreen::ShowNoticeText(NoxUnicode const& text, float y)
{
    if (m_pNotice == nullptr)
        return;
    BrApplication* application = GetApplication();
    NoxFont const* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    // The 0.45 must match the size the notice label was made with in Enter, or the lines would
    // break at the wrong width.
    m_pNotice->SetText(BrMenuScreenParts::WrapToWidth(text, font, 0.45f, kNoticeWidth));
    m_pNotice->SetPosition(NoxVector3D(0.0f, y, 0.0f));
    ShowWidget(m_pNotice, true);
}

void BrMainMenuStateProfileScreen::HideNotice()
{
    ShowWidget(m_pNotice, false);
}

// Chooses the one notice the list may show, by rank: a profile that was not saved, then trouble
// with the save file on the first display, then the lack of profiles. It reads the mode flags and
// m_NotSaved, so callers set those first.
void BrMainMenuStateProfileScreen::ShowNoProfileHint()
{
    BrApplication* application = GetApplication();
    // During name entry or the question this hint stays silent and falls through to HideNotice.
    // The null application is covered here too, which makes the count below reachable without a
    // further test.
    bool const quiet = application == nullptr || m_bCreatingProfile || m_bAskingDelete;
    bool const none = !quiet && application->GetActiveProfileCount() == 0;
    // The hint says to choose Create: with nothing lit, the keys start there.
    m_Focus.SetDefault(none ? m_pCreateButton : nullptr);
    if (!quiet && m_NotSaved.Length() > 0)
        ShowNoticeText(m_NotSaved, kNotSavedY);
    // At the start, the player hears that the saved profiles could not be read (the file was kept aside),
    // or that the save folder takes no file.
    else if (!quiet && g_b_first_menu_display &&
             (BrProfilesFile::WasUnreadable() || !BrProfilesFile::GetFolderRefusal().empty()))
    {
        NoxUnicode word = GetLoc(kUnreadableKey);
        // A refused folder replaces the text about the unreadable file when both apply.
        if (!BrProfilesFile::GetFolderRefusal().empty())
            word.WNPrintf(kNotSavedMaximum, GetLoc(kFolderRefusedKey), BrProfilesFile::GetFolderRefusal());
        // With no profiles either, both messages share the one label, joined by a space.
        ShowNoticeText(none ? word + NoxUnicode(" ") + GetLoc(kNoProfileKey) : word, kNoProfileY);
    }
    else if (none)
        ShowNotice(kNoProfileKey, kNoProfileY);
    else
        HideNotice();
}

void BrMainMenuStateProfileScreen::AskDelete(bool ask)
{
    m_bAskingDelete = ask;
    // In name entry the list's buttons are already hidden, and showing them here would mix the two
    // modes.
    if (!m_bCreatingProfile)
        ShowProfileSelectionWidgets(!ask);
    ShowWidget(m_pQuestion, ask);
    ShowButton(m_pYesButton, ask);
    ShowButton(m_pNoButton, ask);
    // Follows the change of m_bAskingDelete, from which the keys line is chosen.
    ShowKeys();
    // The focus follows only once it shows: a mouse player sees no lit button.
    if (ask || m_Focus.GetFocused() != nullptr)
        m_Focus.FocusOn(ask ? m_pNoButton : m_pDeleteButton);
}

// Reads both mode flags, so they must be set before the call. The question comes first if both
// were set.
void BrMainMenuStateProfileScreen::ShowKeys()
{
    // The question's inside the box, under it: below the box the city's lit windows and the heroes stand.
    // The list's under its buttons; the name field takes the keys as they are typed.
    if (m_bAskingDelete)
        BrMenuScreenParts::ShowKeysLine(*this, m_Keys, BrMenuScreenParts::QuestionKeysText(*this),
                                        NoxVector3D(0.0f, -276.0f, 0.0f), 1000.0f);
    else if (!m_bCreatingProfile)
        BrMenuScreenParts::ShowKeysLine(
            *this, m_Keys,
            BrMenuScreenParts::KeysText(*this, 0, g_b_first_menu_display ? kSelectKeys : kSelectOrBackKeys,
                                        {ACTION_UP, ACTION_DOWN, ACTION_JUMP, ACTION_START}),
            NoxVector3D(0.0f, -445.0f, 0.0f), 1000.0f);
    else
        BrMenuScreenParts::HideKeysLine(*this, m_Keys);
}

NoxLabel* BrMainMenuStateProfileScreen::GetKeysLabel() const
{
    return m_Keys.GetLabel();
}

void BrMainMenuStateProfileScreen::ConfirmDelete()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // The question closes before anything else, even when there is nothing to delete. It must also
    // precede OnDeletedProfile, as the hint keeps silent while m_bAskingDelete is set.
    AskDelete(false);
    if (profile == nullptr || profile->GetName().Length() == 0)
        return;
    application->DeleteCurrentProfile();
    // Whatever was not saved before is now, or is told again by the next profile made.
    m_NotSaved = NoxUnicode();
    // The labels are refilled from the application, since the deletion changes which profile
    // stands at which index.
    ResetProfileLabels();
    OnDeletedProfile();
}

// Relies on the active profiles filling the lowest indices: with two active, labels 0 and 1 get
// names and the others are blanked and disabled.
void BrMainMenuStateProfileScreen::ResetProfileLabels()
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    unsigned int const active = application->GetActiveProfileCount();
    for (unsigned int i = 0; i < m_ProfileLabels.GetSize(); ++i)
    {
        NoxLabel* label = m_ProfileLabels[i];
        label->SetText(i < active ? application->GetProfile(i)->GetName() : NoxUnicode());
        // Slot 0 stands at 140 and each next one 50 lower, so slot 4 is at -60.
        label->SetPosition(NoxVector3D(0.0f, 140.0f - 50.0f * static_cast<float>(i), -0.1f));
        // An empty slot takes neither the focus nor a click.
        label->SetEnabled(i < active, true);
    }
}

// Refuses the prompt itself, an empty name and one made of spaces alone; " a" passes because its
// second character is no space.
bool BrMainMenuStateProfileScreen::IsAcceptedName(NoxUnicode const& name, NoxUnicode const& prompt)
{
    if (name == prompt)
        return false;
    for (unsigned int i = 0; i < name.Length(); ++i)
        if (*name[i] != u' ')
            return true;
    return false;
}

bool BrMainMenuStateProfileScreen::CreateProfile()
{
    BrApplication* application = GetApplication();
    if (application == nullptr || m_pNameField == nullptr)
        return false;
    NoxUnicode const name = m_pNameField->GetText();
    // The active count is also the index of the first free slot: with two active profiles, the new
    // one goes to index 2. A count equal to the number of slots means there is no room.
    unsigned int const slot = application->GetActiveProfileCount();
    if (!IsAcceptedName(name, GetPrompt()) || slot >= application->GetProfileCount())
        return false;
    // Taken before the two calls below. If the count has not moved after them, no write succeeded,
    // and the notice is prepared.
    unsigned long const writes = BrProfilesFile::GetWriteCount();
    application->GetProfile(slot)->Activate(name);
    application->SetCurrentProfile(slot);
    // A profile the file did not take is played with all the same, and the player hears it will not last.
    m_NotSaved = NoxUnicode();
    if (BrProfilesFile::GetWriteCount() == writes)
        m_NotSaved.WNPrintf(kNotSavedMaximum, GetLoc(kNotSavedKey), NotSavedReason(*this));
    // The new name appears in its slot. Showing m_NotSaved is left to the caller's
    // SetIsCreatingProfile(false).
    ResetProfileLabels();
    return true;
}

void BrMainMenuStateProfileScreen::Select()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // Nothing happens without a named profile, or while the name entry or the question is open.
    if (profile == nullptr || profile->GetName().Length() == 0 || m_bCreatingProfile || m_bAskingDelete)
        return;
    try
    {
        // Applies the chosen profile's own stored resolution. A failure is caught so that the
        // player can still go on with the profile.
        profile->SetResolution(profile->GetResolutionWidth(), profile->GetResolutionHeight());
    }
    catch (NoxException const& error)
    {
        // A resolution from an edited file that no window can take: the window stays as it is.
        std::fprintf(stderr, "Profile: %s\n", error.GetMessage());
    }
    // Recorded before the screen changes, on the first choice and on later ones alike.
    application->RecordLastPlayedProfile();
    BrMainMenu* menu = GetMainMenu();
    if (g_b_first_profile_select)
    {
        // Cleared before the change, so choosing a profile later in the same run leads back to the
        // options.
        g_b_first_profile_select = false;
        menu->ChangeScreen(new BrMainMenuStateStartScreen(menu), 10000.0f);
    }
    else
        BackToOptions();
}

void BrMainMenuStateProfileScreen::BackToOptions()
{
    BrMenu* menu = GetMenu();
    if (menu == nullptr)
        return;
    // The options screen that opened this one comes back, its Profiles button lit again.
    if (auto* opener = dynamic_cast<BrMainMenuStateOptionsScreen*>(menu->GetPreviousScreen()))
        menu->ChangeScreen(opener, 10000.0f);
    else
        menu->ChangeScreen(new BrMainMenuStateOptionsScreen(GetMainMenu()), 10000.0f);
}

// Serves both the Back button and Escape on the list. It puts the widgets and the flag back to the
// list before leaving.
void BrMainMenuStateProfileScreen::Cancel()
{
    ShowProfileSelectionWidgets(true);
    ShowProfileCreationWidgets(false);
    m_bCreatingProfile = false;
    BackToOptions();
}

unsigned int BrMainMenuStateProfileScreen::GetProfileIndex(NoxWidget const* widget) const
{
    for (unsigned int i = 0; i < m_ProfileLabels.GetSize(); ++i)
        if (m_ProfileLabels[i] == widget)
            return i;
    // Not found is told by the label count, one past the last valid index; callers compare against
    // it or a smaller bound.
    return m_ProfileLabels.GetSize();
}
