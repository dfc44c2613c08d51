/*
 * Opens real SDL windows through the window class and compares what it reports with what SDL and
 * the window system say about the caption, pointer, surface flags and OpenGL attributes. The cases
 * share SDL's process-wide state, so the fixture shuts SDL down after each one. The last case
 * opens no window and looks only at copying and assignment.
 */
#include "NoxSDLRenderWindow.h"

#include "NoxRendererException.h"

#include "TestGLWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace
{
class NoxSDLRenderWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { TestGLWindow::KeepServerConnection(); }
    void TearDown() override { SDL_Quit(); }
};
} // namespace

TEST_F(NoxSDLRenderWindowTest, AWindowedWindowShowsItsCaptionAndHidesThePointer)
{
    NoxSDLRenderWindow window;
    // The caption lives in a string that is overwritten after Create, so GetCaption can match only
    // if the window holds its own copy of the text.
    std::string caption = "The Brawlers";
    window.Create(caption.c_str(), 64, 48, false);
    caption = "changed by its owner";
    EXPECT_EQ(TestGLWindow::Caption(), "The Brawlers");
    EXPECT_STREQ(window.GetCaption(), "The Brawlers");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    ASSERT_NE(window.GetSurface(), nullptr);
    EXPECT_TRUE(window.GetSurface()->flags & SDL_OPENGL);

    int doubleBuffer = 0;
    int stencil = 0;
    int depth = 0;
    SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    // SDL reports what the context really got. Stencil and depth are tested as minimums because a
    // driver may grant more bits than were asked for.
    EXPECT_EQ(doubleBuffer, 1);
    EXPECT_GE(stencil, 8);
    EXPECT_GE(depth, 24);
}

TEST_F(NoxSDLRenderWindowTest, AWindowCreatedFullScreenNeverGetsItsCaption)
{
    NoxSDLRenderWindow window;
    window.Create("The Brawlers", 1920, 1080, true);
    EXPECT_TRUE(window.GetFullScreen());
    EXPECT_TRUE(window.GetSurface()->flags & SDL_FULLSCREEN);
    EXPECT_EQ(TestGLWindow::Caption(), "");

    // Leaving full screen must not set the caption late: it stays empty in windowed mode too.
    window.ToggleFullScreen();
    EXPECT_FALSE(window.GetFullScreen());
    EXPECT_FALSE(window.GetSurface()->flags & SDL_FULLSCREEN);
    EXPECT_EQ(TestGLWindow::Caption(), "");
    window.ToggleFullScreen();
    EXPECT_TRUE(window.GetFullScreen());
    // The mode changes do not bring the system pointer back.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(NoxSDLRenderWindowTest, SetWindowSizeSetsTheModeAgainAtTheNewSize)
{
    NoxSDLRenderWindow window;
    window.Create("The Brawlers", 64, 48, false);
    window.SetWindowSize(80, 40);
    EXPECT_EQ(window.GetWidth(), 80u);
    EXPECT_EQ(window.GetHeight(), 40u);
    EXPECT_EQ(window.GetSurface()->w, 80);
    EXPECT_EQ(window.GetSurface()->h, 40);
    EXPECT_TRUE(window.GetSurface()->flags & SDL_OPENGL);
    window.SetWindowSize(80, 40);
    EXPECT_EQ(window.GetSurface()->w, 80);
}

TEST_F(NoxSDLRenderWindowTest, AFailedStartRaisesAndKeepsWhatWasAskedFor)
{
    // The value is copied because the pointer from getenv may no longer be valid after setenv.
    char const* previous = std::getenv("SDL_VIDEODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    NoxSDLRenderWindow window;
    EXPECT_THROW(window.Create("The Brawlers", 64, 48, false), NoxRendererException);
    // The driver is restored before the checks, and unset if it was unset, so later tests can open
    // windows again.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(window.GetWidth(), 64u);
    EXPECT_EQ(window.GetHeight(), 48u);
    EXPECT_FALSE(window.GetFullScreen());
}

TEST(NoxRenderWindowTest, CopiesStartEmptyAndAssignmentChangesNothing)
{
    NoxSDLRenderWindow window;
    // The qualified call runs only the base class's Create, which stores the values without
    // opening an SDL window.
    static_cast<NoxRenderWindow&>(window).NoxRenderWindow::Create("The Brawlers", 640, 480, true);
    NoxSDLRenderWindow copy(window);
    EXPECT_EQ(copy.GetWidth(), 0u);
    EXPECT_FALSE(copy.GetFullScreen());
    EXPECT_STREQ(copy.GetCaption(), "");
    copy = window;
    EXPECT_EQ(copy.GetWidth(), 0u);
    EXPECT_EQ(copy.GetSurface(), nullptr);
}
