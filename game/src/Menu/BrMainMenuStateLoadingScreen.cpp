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
    unsigned int m_ItemCount = 0;
    uint32_t m_FullMask = 0;
    uint32_t m_DrawnMask = 0;
};
rand_selector g_rand_selector;

char const* const g_tips_texts[BrMainMenuStateLoadingScreen::TIP_COUNT] = {
    "LOC01311", "LOC01312", "LOC01313", "LOC01314", "LOC01315", "LOC01316",
    "LOC01317", "LOC01318", "LOC01319", "LOC01320", "LOC01321"};

char const* const kLoadingKey = "LOC01508";

// Out of the HUD now, freed by the object manager at the end of the frame.
template <class T> void DeleteNow(T*& asset)
{
    if (asset != nullptr)
        asset->DeleteThisGameAsset();
    asset = nullptr;
}
} // namespace

BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, unsigned int level, unsigned int scene,
                                                           bool resetPlayersFirst, bool activateEditorAfter)
    : BrMainMenuState(menu), m_LevelIndex(level), m_SceneIndex(scene), m_ResetPlayersFirst(resetPlayersFirst),
      m_ActivateEditorAfter(activateEditorAfter)
{
    SetIsAvailableFromLevels(true);
}

BrMainMenuStateLoadingScreen::BrMainMenuStateLoadingScreen(BrMainMenu* menu, NoxUnicode const& sceneName,
                                                           bool resetPlayersFirst, bool activateEditorAfter,
                                                           int priority)
    : BrMainMenuState(menu, priority), m_LevelIndex(0), m_SceneIndex(0), m_SceneName(sceneName),
      m_ResetPlayersFirst(resetPlayersFirst), m_ActivateEditorAfter(activateEditorAfter)
{
    SetIsAvailableFromLevels(true);
}

BrMainMenuStateLoadingScreen::~BrMainMenuStateLoadingScreen()
{
    DeleteAssets();
}

unsigned int BrMainMenuStateLoadingScreen::ChooseTip()
{
    rand_selector& selector = g_rand_selector;
    if (selector.m_ItemCount != TIP_COUNT)
    {
        selector.m_ItemCount = TIP_COUNT;
        selector.m_FullMask = (1u << TIP_COUNT) - 1u;
    }
    unsigned int choice = TIP_COUNT;
    for (int draw = 0; draw < 64 && choice == TIP_COUNT; ++draw)
    {
        unsigned int const r = static_cast<unsigned int>(NoxRandom::Cosmetic().Next() & 31) % TIP_COUNT;
        if ((selector.m_DrawnMask & (1u << r)) == 0)
            choice = r;
    }
    for (unsigned int i = 0; i < TIP_COUNT && choice == TIP_COUNT; ++i)
        if ((selector.m_DrawnMask & (1u << i)) == 0)
            choice = i;
    selector.m_DrawnMask |= 1u << choice;
    if (selector.m_DrawnMask == selector.m_FullMask)
        selector.m_DrawnMask = 0;
    return choice;
}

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
    NoxUnicode const tip = m_pTipLabel == nullptr ? GetLoc(g_tips_texts[ChooseTip()]) : NoxUnicode();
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
    m_LoadStarted = false;
}

void BrMainMenuStateLoadingScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    BrApplication* application = GetApplication();
    if (application == nullptr || application->IsFading())
        return;
    if (!m_LoadStarted)
    {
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
            GetMainMenu()->ShowLoadFailure(error);
        }
        return;
    }
    if (!application->GetIsLoading())
    {
        GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), 1.0f);
        if (m_ActivateEditorAfter && application->GetEditor() != nullptr)
            application->GetEditor()->SetActivated(true);
        return;
    }
    StepDots();
}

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
    if (BrScene* scene = application->GetScene())
        scene->SetOpenForEditing(m_ActivateEditorAfter);
    application->ChangeScene(m_SceneName);
}

void BrMainMenuStateLoadingScreen::Exit()
{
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

void BrMainMenuStateLoadingScreen::ProcessInputEvent(NoxInputEvent const&) {}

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
