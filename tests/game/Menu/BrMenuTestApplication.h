#pragma once

#include <memory>

#include "../Application/BrTestApplication.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuState.h"
#include "BrMainMenuStateAchievementsScreen.h"
#include "BrNames.h"
#include "NoxColor.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxVector2D.h"
#include "TestFiles.h"

#include <string>
#include <vector>

// The game's application without a window, for the menus: sprite animations without pictures, language
// files written by the test and a main menu that is not started (no first screen).
class BrMenuTestApplication : public BrTestApplication
{
public:
    BrMenuTestApplication()
    {
        m_pSpriteManager = new NoxSpriteManager(this);
        menu = new BrMainMenu(this);
        SetMainMenu(menu);
        menu->SetActivated(true);
    }

    // An animation of still frames without pictures; held by the test, so that closing a scene keeps it.
    void AddAnimation(char const* name, unsigned int frames)
    {
        NoxSpriteAnimation* animation = m_pSpriteManager->CreateAnimation(name, 0.1f, true);
        animation->AddUser();
        for (unsigned int i = 0; i < frames; ++i)
            animation->AddFrame(new NoxSpriteAnimationFrame(nullptr, NoxVector2D(), NoxVector2D()));
    }

    // Every picture the menu screens show, of two frames each.
    void AddMenuAnimations()
    {
        for (char const* name :
             {BrNames::Menu::ANIM_STUDIO_LOGO, BrNames::Menu::ANIM_BLACK_SQUARE, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
              BrNames::Menu::ANIM_BACKGROUND_LOGO, BrNames::Menu::ANIM_BACKGROUND_TEAM, BrNames::Menu::ANIM_GAME_LOGO,
              BrNames::Menu::ANIM_SMALL_BUTTON, BrNames::Menu::ANIM_LARGE_BUTTON, BrNames::Menu::ANIM_TIP_BOX,
              BrNames::Menu::ANIM_BUTTON_CURSOR, BrNames::Menu::ANIM_QUESTION_BOX})
            AddAnimation(name, 2);
        namespace Options = BrNames::OptionsScreens;
        for (char const* name : {Options::ANIM_BACKGROUND_ZERIDO, Options::ANIM_BOX_PROFILE_TEXT, Options::ANIM_BOX_CONTROL,
                                 Options::ANIM_BOX_SCORE, Options::ANIM_LOCK, Options::ANIM_ARROW_LEFT,
                                 Options::ANIM_ARROW_RIGHT, BrNames::MenuScreens::ANIM_BOX_PROFILE,
                                 BrNames::MenuScreens::ANIM_BACK_BUTTON})
            if (m_pSpriteManager->GetSpriteAnimation(name) == nullptr)
                AddAnimation(name, 2);
        for (char const* name : g_achv_icons_names)
            AddAnimation(name, 1);
    }

    // Counts the requests to end the program.
    void Exit() override
    {
        ++exits;
        BrTestApplication::Exit();
    }

    // A language file of (key, text) pairs, made current.
    void SetLanguage(BrLanguage language, std::vector<std::pair<std::string, std::string>> const& texts)
    {
        std::string entries;
        for (auto const& text : texts)
            entries += "<Entry><ID>" + text.first + "</ID><Text>" + text.second + "</Text></Entry>\n";
        testfiles::WriteText(data.File(BrLocKit::GetLanguageFileName(language)), "<Texts>\n" + entries + "</Texts>\n");
        if (m_pLocKit == nullptr)
            m_pLocKit = new BrLocKit(m_pFileManager);
        m_pLocKit->SetCurrentLanguage(language);
    }

    // The fade runs to its end, then the menu takes its frame.
    void MenuFrame(float dt = 0.1f)
    {
        StepFade(dt);
        menu->Update(dt);
    }

    void FinishFade()
    {
        for (int i = 0; i < 100 && IsFading(); ++i)
            StepFade(0.1f);
    }

    int HudIndexOf(NoxGameAsset const* asset) const
    {
        for (unsigned int i = 0; i < m_pHUDRoot->GetChildCount(); ++i)
            if (m_pHUDRoot->GetChild(i) == asset)
                return static_cast<int>(i);
        return -1;
    }

    BrMainMenu* menu = nullptr; // owned by the application
    int exits = 0;
};

inline std::string ColorText(NoxColor const& color)
{
    return std::to_string(color.GetRed()) + " " + std::to_string(color.GetGreen()) + " " +
           std::to_string(color.GetBlue()) + " " + std::to_string(color.GetAlpha());
}

// What happened to a screen, kept by the test after the screen is gone. A log usually ends with the test
// body while the application (and a screen it still holds) lives on in the fixture: the screen then stops
// writing to it.
struct BrScreenLog
{
    BrScreenLog() = default;
    BrScreenLog(BrScreenLog const&) = delete;
    BrScreenLog& operator=(BrScreenLog const&) = delete;
    ~BrScreenLog() { *alive = false; }

    int entered = 0;
    int exited = 0;
    int updates = 0;
    int events = 0;
    bool deleted = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A screen that notes its calls.
class BrLoggedScreen : public BrMainMenuState
{
public:
    BrLoggedScreen(BrMainMenu* menu, BrScreenLog& log, int priority = 0, bool availableFromLevels = true)
        : BrMainMenuState(menu, priority), m_Log(log), m_LogAlive(log.alive)
    {
        SetIsAvailableFromLevels(availableFromLevels);
    }
    ~BrLoggedScreen() override { Log().deleted = true; }

    void Enter() override
    {
        BrMainMenuState::Enter();
        ++Log().entered;
    }
    void Update(float dt) override
    {
        BrMainMenuState::Update(dt);
        ++Log().updates;
    }
    void Exit() override { ++Log().exited; }
    void ProcessInputEvent(NoxInputEvent const&) override { ++Log().events; }

private:
    BrScreenLog& Log() { return *m_LogAlive ? m_Log : m_Spare; }

    BrScreenLog& m_Log;
    std::shared_ptr<bool> m_LogAlive;
    BrScreenLog m_Spare; // written once the test's log is gone
};
