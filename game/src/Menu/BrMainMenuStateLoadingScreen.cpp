/*
 * Covers the loading of a level or a named scene with a picture, a gameplay tip and moving dots.
 * Enter builds the widgets and resets the load state; Update waits for the fade, starts the load
 * once, then waits until loading has ended and the tip has been up for TIP_TIME before it goes to
 * the idle screen. If loading ends early, play is held paused, and m_HoldsPlay records that this
 * screen owns the pause. Tips are drawn through bit masks in a selector shared by all instances,
 * so they do not repeat within a cycle.
 */
#include "BrMainMenuStateLoadingScreen.h"

#include "BrApplication.h"
#include "BrEditor.h"
#include "BrScene.h"
#include "BrGameAsset.h"
#include "BrLevel.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxCursor.h"
#include "NoxException.h"
#include "NoxLabel.h"
#include "NoxRandom.h"
#include "NoxSoundManager.h"

#include <cstdint>

namespace
{
// The tips already shown in the current cycle; kept for the whole run of the program.
struct rand_selector
{
    // Zero until the first ChooseTip, which sees the mismatch with TIP_COUNT and fills in the full
    // mask.
    unsigned int m_ItemCount = 0;
    uint32_t m_FullMask = 0;
    // Bit i is set once g_tips[i] has been chosen in this cycle.
    uint32_t m_DrawnMask = 0;
};
rand_selector g_rand_selector;

// Where a tip applies.
enum class TipReach
{
    EVERY_GAME,
    STORY,          // the only pit lies in a scene that neither a time attack nor an arena plays
    STREETS,        // what only the story's streets hold, which a time attack plays and an arena does not
    TWO_HEROES,     // two players, or one whom a second may still join
    DROP_IN,        // a second player may still join
    SURVIVAL_ALONE, // one player in survival, which no second player joins once it has begun
};

struct Tip
{
    char const* m_Key;
    TipReach m_Reach;
};

// A row's position is its bit number in the tip masks, so moving a row changes which tip a mark in
// m_DrawnMask stands for. The masks hold 32 bits, which limits the table to 32 rows.
Tip const g_tips[BrMainMenuStateLoadingScreen::TIP_COUNT] = {
    {"LOC01311", TipReach::EVERY_GAME},     // combo
    {"LOC01312", TipReach::EVERY_GAME},     // a downed enemy
    {"LOC01313", TipReach::EVERY_GAME},     // stamina
    {"LOC01314", TipReach::EVERY_GAME},     // golf club
    {"LOC01315", TipReach::EVERY_GAME},     // weapons break
    {"LOC01316", TipReach::EVERY_GAME},     // between two enemies
    {"LOC01317", TipReach::TWO_HEROES},     // team attacks
    {"LOC01318", TipReach::EVERY_GAME},     // burger
    {"LOC01319", TipReach::STREETS},        // tablets, counted in every mode that plays the streets
    {"LOC01320", TipReach::STORY},          // pits
    {"LOC01321", TipReach::DROP_IN},        // joining with Start
    {"LOC01585", TipReach::SURVIVAL_ALONE}, // survival is joined on the hero choice only
};

char const* const kLoadingKey = "LOC01508";

// Out of the HUD now, freed by the object manager at the end of the frame.
template <class T> void DeleteNow(T*& asset)
{
    // The pointer is cleared after the delete, so Exit and the destructor can both run
    // DeleteAssets without deleting anything twice.
    if (asset != nullptr)
        asset->DeleteThisGameAsset();
    asset = nullptr;
}
} // namespace

// Loads by number: m_SceneName is left empty, and LoadLevel takes that as the sign to use the
// level and scene indices.
BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, unsigned int level, unsigned int scene,
                                                           bool resetPlayersFirst, bool activateEditorAfter)
    : BrMainMenuState(menu), m_LevelIndex(level), m_SceneIndex(scene), m_ResetPlayersFirst(resetPlayersFirst),
      m_ActivateEditorAfter(activateEditorAfter)
{
    SetIsAvailableFromLevels(true);
}

// Loads by scene name. The name must not be empty, or LoadLevel falls back to level 0, scene 0.
BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& sceneName,
                                                           bool resetPlayersFirst, bool activateEditorAfter,
                                                           int priority)
    : BrMainMenuState(menu, priority), m_LevelIndex(0), m_SceneIndex(0), m_SceneName(sceneName),
      m_ResetPlayersFirst(resetPlayersFirst), m_ActivateEditorAfter(activateEditorAfter)
{
    SetIsAvailableFromLevels(true);
}

// Covers a screen destroyed without Exit; after Exit the pointers are null and this does nothing.
BrMainMenuStateLoadingScreen::~BrMainMenuStateLoadingScreen()
{
    DeleteAssets();
}

// Builds a mask with one bit for each tip that fits the current game. In a time attack with one
// player and no drop-in, the seven general tips and the streets tip pass, which gives bits 0 to 5,
// 7 and 8, or 0x1BF. Without a profile nothing can be ruled out, so all tips pass.
uint32_t BrMainMenuStateLoadingScreen::ApplicableTips(BrApplication const* application)
{
    BrProfile const* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (profile == nullptr)
        return ALL_TIPS;
    bool const dropIn = profile->GetCanDropIn();
    uint32_t applicable = 0;
    for (unsigned int i = 0; i < TIP_COUNT; ++i)
    {
        bool applies = true;
        switch (g_tips[i].m_Reach)
        {
        case TipReach::EVERY_GAME:
            break;
        case TipReach::STORY:
            applies = profile->GetGameMode() == GAME_MODE_STORY;
            break;
        case TipReach::STREETS:
            applies = profile->GetGameMode() != GAME_MODE_SURVIVAL;
            break;
        case TipReach::TWO_HEROES:
            applies = application->GetPlayerCount() > 1 || dropIn;
            break;
        case TipReach::DROP_IN:
            applies = dropIn;
            break;
        case TipReach::SURVIVAL_ALONE:
            applies = profile->GetGameMode() == GAME_MODE_SURVIVAL && application->GetPlayerCount() < 2;
            break;
        }
        if (applies)
            applicable |= 1u << i;
    }
    return applicable;
}

// Picks an applicable tip not yet shown in this cycle, marks it as shown and returns its index in
// g_tips. An empty mask is treated as all tips, so there is always something to pick.
unsigned int BrMainMenuStateLoadingScreen::ChooseTip(uint32_t applicable)
{
    rand_selector& selector = g_rand_selector;
    if (selector.m_ItemCount != TIP_COUNT)
    {
        selector.m_ItemCount = TIP_COUNT;
        selector.m_FullMask = ALL_TIPS;
    }
    applicable &= selector.m_FullMask;
    if (applicable == 0)
        applicable = selector.m_FullMask;
    // Every tip of this game shown: a new cycle over them.
    if ((selector.m_DrawnMask & applicable) == applicable)
        selector.m_DrawnMask &= ~applicable;
    // Cannot be empty, because a finished cycle was cleared just above. With applicable 0111 and
    // drawn 0101, only 0010 is open; with drawn 0111, the marks are cleared and all three are open
    // again.
    uint32_t const open = applicable & ~selector.m_DrawnMask;
    unsigned int choice = TIP_COUNT;
    // Random draws that hit a closed tip are repeated, but only 64 times, so an unlucky run cannot
    // hang the game.
    for (int draw = 0; draw < 64 && choice == TIP_COUNT; ++draw)
    {
        // The low five bits give 0 to 31. With twelve tips, indices 0 to 7 each come from three of
        // those values and 8 to 11 from two, so the draw is slightly uneven.
        unsigned int const r = static_cast<unsigned int>(NoxRandom::Cosmetic().Next() & 31) % TIP_COUNT;
        if ((open & (1u << r)) != 0)
            choice = r;
    }
    // If every draw missed, the lowest open tip is taken, which leaves choice below TIP_COUNT for
    // the shift that follows.
    for (unsigned int i = 0; i < TIP_COUNT && choice == TIP_COUNT; ++i)
        if ((open & (1u << i)) != 0)
            choice = i;
    selector.m_DrawnMask |= 1u << choice;
    return choice;
}

// The next ChooseTip fills the masks again and starts a fresh cycle.
void BrMainMenuStateLoadingScreen::ForgetShownTips()
{
    g_rand_selector = rand_selector();
}

void BrMainMenuStateLoadingScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    ShowPicture(m_pBackground, BrNames::Menu::LOADING_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_LOGO,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pTipFrame, BrNames::Menu::LOADING_TIP_FRAME, BrNames::Menu::ANIM_TIP_BOX,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    // A tip is drawn only while there is no label yet, so entering again with the label still
    // alive does not use up another one.
    NoxUnicode const tip =
        m_pTipLabel == nullptr ? GetLoc(g_tips[ChooseTip(ApplicableTips(application))].m_Key) : NoxUnicode();
    ShowLabel(m_pTipLabel, BrNames::Menu::LOADING_TIP, tip, NOX_FONT_ALIGN_CENTER, 0.5f,
              NoxVector3D(0.0f, 100.0f, -0.1f));
    ShowLabel(m_pLoadingText, BrNames::Menu::LOADING_TEXT, GetLoc(kLoadingKey), NOX_FONT_ALIGN_CENTER, 0.6f,
              NoxVector3D(640.0f, -400.0f, -0.1f));
    ShowLabel(m_pDotsLabel, BrNames::Menu::LOADING_DOTS, NoxUnicode("..."), NOX_FONT_ALIGN_LEFT, 0.6f,
              NoxVector3D(790.0f, -400.0f, -0.1f));
    if (application == nullptr)
        return;
    if (NoxSoundManager* sounds = application->GetSoundManager())
        sounds->StopAllSounds();
    for (unsigned int i = 0; i < application->GetCursorCount(); ++i)
    {
        application->GetCursor(i)->SetRender(false, true);
        application->GetCursor(i)->SetEnabled(false, true);
    }
    // Reset here and not only in the constructor, so the same screen object can run a second load.
    m_LoadStarted = false;
    m_ShownTime = 0.0f;
    m_HoldsPlay = false;
}

void BrMainMenuStateLoadingScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    BrApplication* application = GetApplication();
    // Time spent fading does not count towards TIP_TIME, and the load does not start until the
    // fade is over.
    if (application == nullptr || application->IsFading())
        return;
    m_ShownTime += dt;
    if (!m_LoadStarted)
    {
        // Players are reset before the load begins, not after, so the reset cannot undo what
        // loading sets up.
        if (m_ResetPlayersFirst)
            for (unsigned int i = 0; i < application->GetPlayerCount(); ++i)
                application->GetPlayer(i)->Reset();
        m_DotsTime.SetAsTimeFromProgramStart();
        m_LoadStarted = true;
        try
        {
            LoadLevel();
        }
        catch (NoxException const& error)
        {
            // A load that throws is handed to the main menu to show, so the exception does not
            // leave Update.
            GetMainMenu()->ShowLoadFailure(error);
        }
        // Whether loading has ended is first asked on a later update, after the load has been
        // started.
        return;
    }
    if (!application->GetIsLoading() && m_ShownTime < TIP_TIME)
    {
        // Loaded before its tip could be read: the game waits behind the screen.
        if (!application->GetPaused())
        {
            // Pauses only a game that is not paused yet. A pause set by someone else leaves
            // m_HoldsPlay false and so is not lifted by this screen.
            application->SetPaused(true);
            m_HoldsPlay = true;
        }
    }
    else if (!application->GetIsLoading())
    {
        if (m_HoldsPlay)
            application->SetPaused(false);
        m_HoldsPlay = false;
        GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), 1.0f);
        if (m_ActivateEditorAfter && application->GetEditor() != nullptr)
            application->GetEditor()->SetActivated(true);
        return;
    }
    // Reached while loading goes on and also while play is held for the tip, so the dots keep
    // moving in both cases.
    StepDots();
}

// Advances the dots once per DOTS_STEP. From a count of 0 the text runs ".", "..", "..." and then
// empty. The fourth step writes index 3 before the count wraps to 0, so m_DotsText needs at least
// four elements.
void BrMainMenuStateLoadingScreen::StepDots()
{
    NoxTime now;
    now.SetAsTimeFromProgramStart();
    if ((now - m_DotsTime).Get() < DOTS_STEP)
        return;
    m_DotsTime = now;
    m_DotsText[m_DotCount] = '.';
    ++m_DotCount;
    if (m_DotCount > 3)
        m_DotCount = 0;
    m_DotsText[m_DotCount] = '\0';
    if (m_pDotsLabel != nullptr)
        m_pDotsLabel->SetText(NoxUnicode(m_DotsText));
}

// An empty scene name loads by level and scene number through BrLevel; otherwise the application
// changes to the named scene.
void BrMainMenuStateLoadingScreen::LoadLevel()
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    if (m_SceneName.Length() == 0)
    {
        if (application->GetLevel() != nullptr)
            application->GetLevel()->LoadScene(m_LevelIndex, m_SceneIndex);
        return;
    }
    // The current scene is told whether editing follows before the change is requested.
    if (BrScene* scene = application->GetScene())
        scene->SetOpenForEditing(m_ActivateEditorAfter);
    application->ChangeScene(m_SceneName);
}

void BrMainMenuStateLoadingScreen::Exit()
{
    BrApplication* application = GetApplication();
    // Lifts a pause still held when the screen is left before Update could do so; otherwise the
    // game would stay paused.
    if (m_HoldsPlay && application != nullptr)
        application->SetPaused(false);
    m_HoldsPlay = false;
    DeleteAssets();
}

void BrMainMenuStateLoadingScreen::DeleteAssets()
{
    DeleteNow(m_pBackground);
    DeleteNow(m_pTipFrame);
    DeleteNow(m_pTipLabel);
    DeleteNow(m_pLoadingText);
    DeleteNow(m_pDotsLabel);
}

// Deliberately empty: input is ignored here, so a key press cannot cut the loading screen short.
void BrMainMenuStateLoadingScreen::ProcessInputEvent(NoxInputEvent const&) {}

// Survival and time attack have a jingle of their own; in story mode, or without a profile,
// nothing is played.
void BrMainMenuStateLoadingScreen::PlayGameModeJingle()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (profile == nullptr)
        return;
    if (profile->GetGameMode() == GAME_MODE_SURVIVAL)
        PlayBrSound(NoxUnicode(BrNames::Menu::JINGLE_SURVIVAL));
    else if (profile->GetGameMode() == GAME_MODE_TIME_ATTACK)
        PlayBrSound(NoxUnicode(BrNames::Menu::JINGLE_TIME_ATTACK));
}
