#pragma once

#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCharacterSelectScreen.h"
#include "BrMainMenuStateDifficultySelectScreen.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLanguagesScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateLogoScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStatePlayerCountSelectScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxClock.h"
#include "NoxCursor.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxRandom.h"
#include "NoxRenderer.h"
#include "NoxSoundManager.h"
#include "NoxWAVSoundFile.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestSDLEvents.h"
#include "TestShots.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// The whole game on the test X server, started from the data folder with the shipped data, a save folder
// of its own and a clock the test advances.
class TestGameWindowFixture : public ::testing::Test
{
protected:
    static constexpr uint32_t kTestSeed = 1;

    void SetUp() override
    {
        TestGLWindow::KeepServerConnection();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (char const* old = std::getenv("XDG_DATA_HOME"))
            m_OldXdg = old;
        setenv("XDG_DATA_HOME", m_SaveFolder.empty() ? m_Home.Path().c_str() : m_SaveFolder.c_str(), 1);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        m_OldCwd = cwd;
        ASSERT_EQ(chdir(m_DataFolder.empty() ? testpaths::DataDir().c_str() : m_DataFolder.c_str()), 0);
        NoxClock::SetManualTime(100.0);
        KeepTheWholeCheck(true);
        m_App = std::make_unique<BrApplication>();
        // The game seeds its dice from the time of day; a test plays the same game on every run, so that
        // a fault it meets is met again. TEST_SEED plays it with other dice.
        char const* seed = std::getenv("TEST_SEED");
        uint32_t const dice =
            seed != nullptr ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : kTestSeed;
        NoxRandom::Seed(dice);
        NoxRandom::Cosmetic().Seed(dice);
        try
        {
            m_App->Initialise(~0u, ~0u);
            m_Initialised = true;
        }
        catch (NoxException const& e)
        {
            FAIL() << e.GetDescription();
        }
    }

    void TearDown() override
    {
        KeepTheWholeCheck(false);
        if (m_App && m_Initialised)
            m_App->Term();
        m_App.reset();
        NoxClock::UseRealTime();
        SDL_Quit();
        EXPECT_EQ(chdir(m_OldCwd.c_str()), 0);
        if (m_OldXdg)
            setenv("XDG_DATA_HOME", m_OldXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // Frames of 1/60 s (or the step given, in seconds) through the game's own loop step. Frames the test does
    // not look at need not be drawn (draw false): they update as the loop updates a frame it does not draw.
    void RunFrames(int count, double step = 1.0 / 60.0, bool draw = true)
    {
        for (int i = 0; i < count; ++i)
        {
            NoxClock::Advance(step);
            m_App->RunFrame(draw);
            EndTheJingleOnTheGameClock();
        }
    }

    // A sound's length as the engine reads it: its sample bytes over their rate.
    double SoundSeconds(NoxUnicode const& sound) const
    {
        NoxWAVSoundFile const* wav = m_App->GetFileManager()->GetOrLoadFile<NoxWAVSoundFile>(sound);
        return wav != nullptr && wav->GetByteRate() > 0
                   ? static_cast<double>(wav->GetSize()) / wav->GetByteRate()
                   : 0.0;
    }

    // The character selection starts the game once its jingle has ended. Sounds play in real time, which the
    // test's frames outrun many times: the jingle is over for the test once it has played its length on the
    // game's clock, and is ended then, so that a walk through the menus takes the same frames on any machine.
    void EndTheJingleOnTheGameClock()
    {
        NoxSoundManager* sounds = m_App->GetSoundManager();
        BrMainMenu* menu = m_App->GetMainMenu();
        NoxUnicode const jingle(BrNames::SetupScreens::JINGLE_AVATAR);
        if (sounds == nullptr || menu == nullptr ||
            dynamic_cast<BrMainMenuStateCharacterSelectScreen*>(menu->GetCurrentScreen()) == nullptr ||
            !sounds->IsSoundPlaying(jingle))
        {
            m_JingleSince.reset();
            return;
        }
        if (!m_JingleSince)
            m_JingleSince = NoxClock::GetSeconds();
        if (NoxClock::GetSeconds() - *m_JingleSince >= SoundSeconds(jingle))
            sounds->StopSound(jingle);
    }

    // One more frame (1/60 s) drawn and read back before it is shown: the viewport's RGBA rows from the
    // bottom up.
    std::vector<unsigned char> DrawNextFrame()
    {
        NoxRenderer* renderer = m_App->GetRenderer();
        std::vector<unsigned char> frame(static_cast<size_t>(renderer->GetViewportWidth()) *
                                         renderer->GetViewportHeight() * 4);
        NoxClock::Advance(1.0 / 60.0);
        m_App->Update(1.0f / 60.0f);
        renderer->PreRender();
        m_App->RenderWorld();
        m_App->RenderHUD();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(renderer->GetViewportWidth()),
                     static_cast<GLsizei>(renderer->GetViewportHeight()), GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        return frame;
    }

    // A frame of the game's loop step that is not drawn. Long play runs draw one frame in a few this way.
    void RunUndrawnFrame(double step) { RunFrames(1, step, false); }

    // Frames until the condition holds; false when it did not within that many frames. A wait whose frames
    // the test does not look at need not draw them.
    bool RunUntil(std::function<bool()> const& done, int maxFrames = 600, double step = 1.0 / 60.0,
                  bool draw = true)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done())
                return true;
            RunFrames(1, step, draw);
        }
        return done();
    }

public:
    // The menu shows a screen of that class, faded in. Public, so that a test may take its address through the
    // fixture's name.
    template <class Screen> bool Shows() const
    {
        BrMainMenu* menu = m_App->GetMainMenu();
        return menu != nullptr && !m_App->IsFading() && !menu->IsChangingScreen() &&
               dynamic_cast<Screen*>(menu->GetCurrentScreen()) != nullptr;
    }

protected:
    // Frames of 1/20 s: the menus' fades take a second each way. They go undrawn; the screen, once shown, is
    // drawn.
    template <class Screen> bool RunUntilShown(int maxFrames = 300)
    {
        bool const shown = RunUntil([this] { return Shows<Screen>(); }, maxFrames, 0.05, false);
        m_App->Draw();
        return shown;
    }

    // A key pressed for a frame and released, as the keyboard sends it.
    void TapKey(SDLKey key)
    {
        PushKey(SDL_KEYDOWN, key, 0);
        RunFrames(1);
        PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }

    // A key held for some frames, then released.
    void Tap(SDLKey key, int heldFrames = 2)
    {
        PushKey(SDL_KEYDOWN, key, 0);
        RunFrames(heldFrames);
        PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }

    // A picture of the X server's screen, kept when SHOTS_DIR names a folder (made when missing).
    void Shot(char const* name) { TestShots::Take(name); }

    // The window pixel (y down) of a point of the HUD (origin at the screen's centre, y up).
    void HudToWindow(float x, float y, int& windowX, int& windowY) const
    {
        NoxGameAsset* hud = m_App->GetHUDRoot();
        NoxVector3D const centre = hud->GetWorldPosition();
        NoxVector3D const scale = hud->GetScale();
        ViewportToWindow(centre.GetX() + x * scale.GetX(), centre.GetY() + y * scale.GetY(), windowX,
                         windowY);
    }

    // The window pixel (y down) of a point of the viewport (y up), the frame of the HUD's world boxes.
    void ViewportToWindow(float x, float y, int& windowX, int& windowY) const
    {
        NoxRenderer* renderer = m_App->GetRenderer();
        windowX = static_cast<int>(x + static_cast<float>(renderer->GetViewportOriginX()));
        windowY = static_cast<int>(static_cast<float>(renderer->GetViewportHeight()) - y +
                                   static_cast<float>(renderer->GetViewportOriginY()));
    }

    // Moves the real pointer onto the window pixel, and runs short frames until the cursor's hot spot (the
    // tip of its arrow) has followed.
    void PointAtWindow(int windowX, int windowY)
    {
        NoxCursor* cursor = m_App->GetCursor(0);
        SDL_WarpMouse(static_cast<Uint16>(windowX), static_cast<Uint16>(windowY));
        NoxRenderer* renderer = m_App->GetRenderer();
        NoxVector3D const target(
            static_cast<float>(windowX) - static_cast<float>(renderer->GetViewportOriginX()),
            static_cast<float>(renderer->GetViewportHeight()) - static_cast<float>(windowY) +
                static_cast<float>(renderer->GetViewportOriginY()),
            0.0f);
        auto arrived = [&]
        {
            NoxVector3D const at = cursor->GetHotSpot();
            return at.GetX() == target.GetX() && at.GetY() == target.GetY();
        };
        for (int frame = 0; frame < 200 && !arrived(); ++frame)
        {
            RunFrames(1);
            SDL_Delay(2);
        }
        ASSERT_TRUE(arrived()) << "the cursor did not follow the pointer to " << windowX << ", " << windowY;
    }

    void PointAtHud(float x, float y)
    {
        int windowX = 0;
        int windowY = 0;
        HudToWindow(x, y, windowX, windowY);
        PointAtWindow(windowX, windowY);
    }

    // A left click of the mouse on a window pixel.
    void ClickWindow(int windowX, int windowY)
    {
        PointAtWindow(windowX, windowY);
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)})
        {
            PushMouseButton(type, windowX, windowY);
            RunFrames(1);
        }
    }

    // A left click of the mouse on a point of the HUD.
    void ClickHud(float x, float y)
    {
        int windowX = 0;
        int windowY = 0;
        HudToWindow(x, y, windowX, windowY);
        ClickWindow(windowX, windowY);
    }

    // Letters typed as the keyboard sends them, with their character.
    void TypeText(char const* text)
    {
        for (char const* c = text; *c != '\0'; ++c)
        {
            char const lower = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
            PushKey(SDL_KEYDOWN, static_cast<SDLKey>(lower), static_cast<Uint16>(*c));
            RunFrames(1);
            PushKey(SDL_KEYUP, static_cast<SDLKey>(lower), 0);
            RunFrames(1);
        }
    }

    // On the profile screen of a fresh start: create, type the name, validate, select.
    void CreateAndSelectProfile(char const* name)
    {
        ClickHud(0.0f, -350.0f);
        TypeText(name);
        ClickHud(0.0f, -135.0f);
        ClickHud(-500.0f, -350.0f);
    }

    // On the profile screen, the saved profile of that name clicked and selected; false when there is none.
    bool SelectProfile(char const* name)
    {
        for (unsigned int i = 0; i < m_App->GetActiveProfileCount(); ++i)
            if (m_App->GetProfile(i)->GetName() == NoxUnicode(name))
            {
                ClickHud(0.0f, 140.0f - 50.0f * static_cast<float>(i));
                ClickHud(-500.0f, -350.0f);
                return true;
            }
        return false;
    }

    // A first start up to the start screen: the logo skipped, the first language, the notice skipped, then a
    // profile of that name made and chosen.
    void ReachStartScreenAs(char const* profile)
    {
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
        TapKey(SDLK_RETURN);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
        CreateAndSelectProfile(profile);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    }

    // The same with the keys alone: with no profile yet the first move lights the create button, then the
    // name, Return to validate, which leaves the focus on select, and Return again.
    void CreateAndSelectProfileWithKeys(char const* name)
    {
        TapKey(SDLK_DOWN);
        TapKey(SDLK_RETURN);
        TypeText(name);
        TapKey(SDLK_RETURN);
        TapKey(SDLK_RETURN);
    }

    // Where the menus put their buttons (HUD units).
    static constexpr float ENGLISH_BUTTON_Y = 174.0f;
    static constexpr float FRENCH_BUTTON_Y = 52.0f;
    static constexpr float PLAY_BUTTON_X = -365.0f;
    static constexpr float PLAY_BUTTON_Y = 174.0f;

    // The first street's opening plays out until it hands the first hero his controls; no test looks at
    // its frames, which go undrawn.
    void WatchTheOpening()
    {
        ASSERT_GT(m_App->GetPlayerCount(), 0u);
        BrPlayer* hero = m_App->GetPlayer(0);
        ASSERT_TRUE(RunUntil([hero] { return hero->GetEnableControls(); }, 1200, 0.1, false))
            << "the opening's end";
    }

    // In play, player 2's start key opens the drop-in screen and joins with the first hero it offers.
    void JoinSecondPlayerWithKeys()
    {
        Tap(SDLK_KP_ENTER);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateDropInScreen>()) << "the drop-in screen";
        Tap(SDLK_KP_ENTER);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << "back to play";
    }

    // The set-up screens with player 1's keys, from the mode selection on: down (S) to the mode, the
    // difficulty (story) and the player count (story, survival), start (Return) on each, start on the
    // first level, right (D) on the character selection until player 1 holds the hero, then start. In a
    // two-player game the second player comes in holding the second hero (Razad), which player 1's right
    // key passes over.
    void SetUpGameWithKeys(int mode, int difficulty, int players, NoxUnicode const& hero,
                           std::function<void(char const*)> const& atScreen = nullptr)
    {
        auto choose = [this](int downs)
        {
            for (int i = 0; i < downs; ++i)
                TapKey(SDLK_s);
            TapKey(SDLK_RETURN);
        };
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateModeSelectScreen>()) << "the mode selection";
        if (atScreen)
            atScreen("mode");
        choose(mode + 1);
        if (mode == 0)
        {
            ASSERT_TRUE(RunUntilShown<BrMainMenuStateDifficultySelectScreen>()) << "the difficulty selection";
            if (atScreen)
                atScreen("difficulty");
            choose(difficulty + 1);
        }
        if (mode != 2)
        {
            ASSERT_TRUE(RunUntilShown<BrMainMenuStatePlayerCountSelectScreen>()) << "the player count";
            if (atScreen)
                atScreen("players");
            choose(players);
        }
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLevelSelectScreen>()) << "the level selection";
        if (atScreen)
            atScreen("level");
        TapKey(SDLK_RETURN);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateCharacterSelectScreen>()) << "the character selection";
        auto* select =
            dynamic_cast<BrMainMenuStateCharacterSelectScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
        for (int i = 0; i < 3 && hero != BrMainMenuStateCharacterSelectScreen::GetHeroName(
                                             select->GetPlayerCharacter(0));
             ++i)
            TapKey(SDLK_d);
        if (atScreen)
            atScreen("character");
        TapKey(SDLK_RETURN);
    }

    // Through the real menus as a player goes, with the keyboard and the mouse: the logo skipped with
    // Escape, a language clicked, the notice skipped with a click, then play on the start screen and the
    // set-up screens with keys (story, easy, one player, level 1) into the first scene of the first level
    // with the profile's hero. A screen hook may take a
    // shot of each screen on the way.
    void StartLevelThroughMenus(float languageButtonY = ENGLISH_BUTTON_Y,
                                std::function<void(char const*)> const& atScreen = nullptr)
    {
        ASSERT_TRUE(m_Initialised);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>()) << "the logo screen";
        if (atScreen)
            atScreen("logo");
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>()) << "the languages screen";
        if (atScreen)
            atScreen("languages");
        ClickHud(0.0f, languageButtonY);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>()) << "the disclaimer";
        if (atScreen)
            atScreen("disclaimer");
        ClickHud(0.0f, 0.0f);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>()) << "the profile screen";
        if (atScreen)
            atScreen("profile");
        if (!SelectProfile("Tester"))
            CreateAndSelectProfile("Tester");
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "the start screen";
        if (atScreen)
            atScreen("start");
        // The hero the profile names (Razad for a new profile), as the test may have set it.
        NoxUnicode hero = m_App->GetCurrentProfile()->GetPlayerCharName(0);
        if (hero.Length() == 0)
            hero = "Razad";
        ClickHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
        SetUpGameWithKeys(0, 0, 1, hero, atScreen);
        EnterLevelAfterPlay(atScreen);
    }

    // From the last set-up screen into play in the first scene.
    void EnterLevelAfterPlay(std::function<void(char const*)> const& atScreen = nullptr)
    {
        // A story game from its start opens on the story's introduction, which Escape passes.
        bool loadingSeen = false;
        auto noteLoading = [&]
        {
            BrMenuState* current = m_App->GetMainMenu()->GetCurrentScreen();
            if (!loadingSeen && dynamic_cast<BrMainMenuStateLoadingScreen*>(current) != nullptr &&
                m_App->GetFadeAlpha() < 0.1f)
            {
                loadingSeen = true;
                if (atScreen)
                {
                    m_App->Draw();
                    atScreen("loading");
                }
            }
        };
        // The fades and the loading go undrawn; what a screen hook or the test looks at is drawn.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                noteLoading();
                return Shows<BrMainMenuStateStoryScreen>() || Shows<BrMainMenuStateIdle>();
            },
            1200, 0.05, false))
            << "the story or play";
        if (Shows<BrMainMenuStateStoryScreen>())
        {
            if (atScreen)
            {
                m_App->Draw();
                atScreen("story");
            }
            TapKey(SDLK_ESCAPE);
        }
        ASSERT_TRUE(RunUntil(
            [&]
            {
                noteLoading();
                return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                       m_App->GetPlayerCount() > 0;
            },
            300, 0.05, false))
            << "play in the first scene";
        m_App->Draw();
        EXPECT_TRUE(loadingSeen) << "the loading screen showed";
        if (atScreen)
            atScreen("level");
    }

    // Into play through the menus, then the scene closed and the players gone: an empty world, which no
    // screen will close again, for a test that builds its own.
    void StartEmptyLevelThroughMenus()
    {
        StartLevelThroughMenus();
        m_App->GetScene()->Close();
        m_App->DeleteAllPlayers();
        RunFrames(1);
    }

    // The build's archive is checked whole once a test program: what its first start remembered of it in its
    // save folder is given to the later tests' fresh folders.
    void KeepTheWholeCheck(bool starting)
    {
        static std::string kept;
        if (!m_DataFolder.empty() || !m_SaveFolder.empty())
            return;
        std::string const folder = m_Home.Path().string() + "/TheBrawlers";
        std::string const stamp = folder + "/" + BrNames::ARCHIVE_CHECKED_FILE;
        if (!starting)
        {
            std::ifstream file(stamp, std::ios::binary);
            std::string const text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (!text.empty())
                kept = text;
        }
        else if (!kept.empty())
        {
            std::filesystem::create_directories(folder);
            std::ofstream(stamp, std::ios::binary) << kept;
        }
    }

    TestTempDir m_Home;
    std::string m_SaveFolder; // the save folder when set before SetUp, else one of the test's own
    std::string m_DataFolder; // the data folder the game starts in when set before SetUp, else the build's
    std::unique_ptr<BrApplication> m_App;
    bool m_Initialised = false;
    std::string m_OldCwd;
    std::optional<std::string> m_OldXdg;
    std::optional<double> m_JingleSince; // the game time the character selection's jingle began at
};
