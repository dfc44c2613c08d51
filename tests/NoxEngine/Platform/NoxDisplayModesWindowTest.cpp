#include "NoxDisplayModes.h"

#include <SDL.h>
#include <gtest/gtest.h>

// The test X server is 1920 x 1080. Earlier tests of the same process may have left SDL's video running
// with a window's mode in force: it is stopped first, as before any window of the program.
TEST(NoxDisplayModesWindow, DesktopModeIsReadBeforeAnyWindowAndSdlIsLeftAsFound)
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    NoxDisplayModes::Mode desktop;
    ASSERT_TRUE(NoxDisplayModes::GetDesktopMode(desktop));
    EXPECT_EQ(desktop.width, 1920u);
    EXPECT_EQ(desktop.height, 1080u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(NoxDisplayModesWindow, ListedModesAreLandscapeAndNoneIsLargerThanTheScreen)
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    auto modes = NoxDisplayModes::ListModes();
    for (auto const& mode : modes)
    {
        EXPECT_GE(mode.width, mode.height);
        EXPECT_LE(mode.width, 1920u);
        EXPECT_LE(mode.height, 1080u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}
