#pragma once

#include "BrApplication.h"
#include "NoxException.h"
#include "NoxClock.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

// The whole game on the test X server, started from the data folder with the shipped data, a save folder
// of its own and a clock the test advances.
class TestGameWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestGLWindow::KeepServerConnection();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (char const* old = std::getenv("XDG_DATA_HOME"))
            m_OldXdg = old;
        setenv("XDG_DATA_HOME", m_Home.Path().c_str(), 1);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        m_OldCwd = cwd;
        ASSERT_EQ(chdir(testpaths::DataDir().c_str()), 0);
        NoxClock::SetManualTime(100.0);
        m_App = std::make_unique<BrApplication>();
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

    // Frames of 1/60 s through the game's own loop step.
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            NoxClock::Advance(1.0 / 60.0);
            m_App->RunFrame();
        }
    }

    TestTempDir m_Home;
    std::unique_ptr<BrApplication> m_App;
    bool m_Initialised = false;
    std::string m_OldCwd;
    std::optional<std::string> m_OldXdg;
};
