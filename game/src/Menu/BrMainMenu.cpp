#include "BrMainMenu.h"

#include "BrMainMenuStateProfileScreen.h"

#include "BrApplication.h"
#include "BrDataSetCheck.h"
#include "BrLevelException.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateLogoScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrScriptTrigger.h"
#include "NoxCursor.h"
#include "NoxException.h"

#include <cstdio>

BrMainMenu::BrMainMenu(BrApplication* application) : BrMenu(application)
{
    BrMenuScreenParts::RegisterScreenMakers(*this);
}

BrMainMenu::~BrMainMenu() = default;

void BrMainMenu::Init()
{
    BrMenu::Init();
    SetActivated(true);
    m_PlayerCount = 1;
    // A started menu is a new run: its first profile screen is the first display again.
    g_b_first_menu_display = true;
    g_b_first_profile_select = true;
    BrApplication* application = GetApplication();
    if (application->GetCursorCount() > 0)
        application->GetCursor(0)->SetRender(true, true);
    // A start stopped by a data error says so, in place of the game or the editor.
    if (!application->GetStartFailure().empty())
    {
        ShowStartFailure();
        return;
    }
    NoxUnicode const& editScene = BrApplication::GetEditSceneFromCommandLine();
    if (editScene.Length() == 0)
    {
        RequestScreen(new BrMainMenuStateLogoScreen(this));
        return;
    }
    // A level designer's run: the scene opens in the editor, read as play reads it.
    RequestScreen(new BrMainMenuStateLoadingScreen(this, editScene, false, true));
}

void BrMainMenu::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!GetActivated() || !ReachesCurrentScreen(event))
        return;
    if (auto* screen = dynamic_cast<BrMainMenuState*>(GetStateMachine()->GetCurrentState()))
        screen->ProcessInputEvent(event);
}

void BrMainMenu::Update(float dt)
{
    BrMenu::Update(dt);
    // A scene without an opening script (one a designer made in the editor) hands the heroes their controls
    // when it is loaded; the game's own scenes each open through their script.
    BrApplication* application = GetApplication();
    BrScene* scene = application->GetScene();
    if (scene != nullptr && scene->GetIsLoaded() && !application->GetIsLoading() &&
        scene->GetName() != m_ControlledScene)
    {
        m_ControlledScene = scene->GetName();
        if (!BrScriptTrigger::HasScript(*application, "Start"))
            application->EnablePlayersControls(true, 0);
    }
}

void BrMainMenu::ShowStartFailure()
{
    std::string const& failure = GetApplication()->GetStartFailure();
    NoxUnicode message;
    message.SetFromUTF8(failure.c_str(), static_cast<unsigned int>(failure.size()));
    SetActivated(true);
    RequestScreen(new BrMainMenuStateErrorScreen(this, message, BrMainMenuStateErrorScreen::After::Quit));
}

void BrMainMenu::ShowLoadFailure(NoxException const& error)
{
    // As a start stopped by a data file tells it: the object as the editor names it, and what to do.
    std::string text = error.GetMessage();
    auto const* level = dynamic_cast<BrLevelException const*>(&error);
    if (level != nullptr && !level->GetObjectName().empty())
        text += "\n\nIn the editor: " + level->GetObjectName() + ".";
    std::string const remedy = BrDataSetCheck::Remedy(GetApplication()->GetFileManager(), error.GetMessage());
    text += "\n\n" + remedy;
    error.Report();
    if (level != nullptr && !level->GetObjectName().empty())
        std::fprintf(stderr, "In the editor: %s.\n", level->GetObjectName().c_str());
    std::fprintf(stderr, "%s\n", remedy.c_str());
    NoxUnicode message;
    message.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size()));
    ChangeScreen(new BrMainMenuStateErrorScreen(this, message), 1.0f);
}

void BrMainMenu::SetScreenMaker(char const* name, ScreenMaker maker)
{
    m_ScreenMakers[name] = maker;
}

BrMainMenuState* BrMainMenu::MakeScreen(char const* name)
{
    auto const found = m_ScreenMakers.find(name);
    return found != m_ScreenMakers.end() && found->second != nullptr ? found->second(this) : nullptr;
}

NoxUnicode BrMainMenu::GetNextHero(NoxUnicode const& hero)
{
    if (hero == BrNames::Hero::RAZAD)
        return NoxUnicode(BrNames::Hero::ZERIDO);
    if (hero == BrNames::Hero::ZERIDO)
        return NoxUnicode(BrNames::Hero::DOZI);
    return NoxUnicode(BrNames::Hero::RAZAD);
}
