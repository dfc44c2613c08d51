#include "BrMainMenu.h"

#include "BrApplication.h"
#include "BrControlMap.h"
#include "BrLevel.h"
#include "BrMainMenuState.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxColor.h"
#include "NoxCursor.h"
#include "NoxFont.h"
#include "NoxRenderer.h"

BrMainMenu::BrMainMenu(BrApplication* application) : BrMenu(application) {}

BrMainMenu::~BrMainMenu() = default;

void BrMainMenu::Init()
{
    BrMenu::Init();
    SetActivated(true);
    m_PlayerCount = 1;
    BrApplication* application = GetApplication();
    if (application->GetCursorCount() > 0)
        application->GetCursor(0)->SetRender(true, true);
    application->Fade(-1.0f);
}

void BrMainMenu::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!GetActivated())
        return;
    if (auto* screen = dynamic_cast<BrMainMenuState*>(GetStateMachine()->GetCurrentState()))
        screen->ProcessInputEvent(event);
}

NoxUnicode BrMainMenu::GetNextHero(NoxUnicode const& hero)
{
    if (hero == BrNames::Hero::RAZAD)
        return NoxUnicode(BrNames::Hero::ZERIDO);
    if (hero == BrNames::Hero::ZERIDO)
        return NoxUnicode(BrNames::Hero::DOZI);
    return NoxUnicode(BrNames::Hero::RAZAD);
}

// True once per press of the player's start key.
bool BrMainMenu::StartPressed(unsigned int player)
{
    BrProfile* profile = GetApplication()->GetCurrentProfile();
    BrControlMap* map = profile != nullptr ? profile->GetControlMap(player) : nullptr;
    bool const held = map != nullptr && map->TestAction(ACTION_START);
    bool const pressed = held && !m_StartHeld[player];
    m_StartHeld[player] = held;
    return pressed;
}

void BrMainMenu::Update(float dt)
{
    BrMenu::Update(dt);
    BrApplication* application = GetApplication();
    bool const first = StartPressed(0);
    bool const second = StartPressed(1);
    if (!m_GameStarted)
    {
        if (first && application->GetLevel() != nullptr)
            StartGame();
        return;
    }
    if (second && application->GetPlayerCount() == 1)
        JoinSecondPlayer();
    // The level scripts that hand the heroes their controls come later: a loaded scene hands them over.
    BrScene* scene = application->GetScene();
    if (scene != nullptr && scene->GetIsLoaded() && !application->GetIsLoading() &&
        scene->GetName() != m_ControlledScene)
    {
        m_ControlledScene = scene->GetName();
        application->EnablePlayersControls(true, 0);
    }
}

void BrMainMenu::StartGame()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application->GetCurrentProfile();
    NoxUnicode hero = profile != nullptr ? profile->GetPlayerCharName(0) : NoxUnicode();
    if (hero != BrNames::Hero::ZERIDO && hero != BrNames::Hero::DOZI)
        hero = BrNames::Hero::RAZAD;
    application->AddPlayer(hero);
    application->ActivatePlayers(true);
    application->GetLevel()->LoadScene(0, 0);
    m_GameStarted = true;
}

void BrMainMenu::JoinSecondPlayer()
{
    BrApplication* application = GetApplication();
    BrPlayer* first = application->GetPlayer(0);
    application->AddPlayer(GetNextHero(first != nullptr ? first->GetType() : NoxUnicode()));
    BrPlayer* second = application->GetPlayerCount() > 1 ? application->GetPlayer(1) : nullptr;
    if (second == nullptr)
        return;
    if (first != nullptr)
        second->SetPosition(first->GetPosition() + NoxVector3D(-50.0f, -50.0f, 0.0f));
    second->HideStars();
    second->OnActivated();
    second->SetEnableControls(true);
}

void BrMainMenu::Render()
{
    if (m_GameStarted)
        return;
    BrApplication* application = GetApplication();
    NoxRenderer* renderer = application->GetRenderer();
    NoxFont* title = application->GetZedoVavidOvarFont();
    NoxFont* version = application->GetOrangeFont();
    if (renderer == nullptr || title == nullptr || version == nullptr)
        return;
    // Viewport pixels, origin at the bottom-left corner.
    float const x = static_cast<float>(renderer->GetViewportWidth()) * 0.5f;
    float const y = static_cast<float>(renderer->GetViewportHeight()) * 0.5f;
    renderer->PushMatrix(NOX_MODEL_MATRIX);
    renderer->TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(x, y + 40.0f, 0.0f));
    title->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    title->SetSizeCoef(1.5f);
    title->RenderUnicode(NoxUnicode("The Brawlers"), NOX_FONT_ALIGN_CENTER);
    renderer->TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(0.0f, -90.0f, 0.0f));
    version->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    version->SetSizeCoef(0.75f);
    version->RenderUnicode(application->GetVersionName(), NOX_FONT_ALIGN_CENTER);
    renderer->PopMatrix(NOX_MODEL_MATRIX);
    // The size is shared by every user of a font.
    title->SetSizeCoef(1.0f);
    version->SetSizeCoef(1.0f);
}
