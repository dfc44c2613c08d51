#include "NoxVideoSubsystem.h"

#include "NoxRendererException.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

bool NoxVideoSubsystem::TryStart(std::string& error)
{
    error.clear();
    // When X refuses the connection SDL goes on to its other drivers, and a text-mode one (caca, aalib)
    // then answers with sizes of its own: the window would open at those. Only X can give the program an
    // OpenGL window; a driver the user names still wins.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    for (int attempt = 1; SDL_WasInit(SDL_INIT_VIDEO) == 0; ++attempt)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            break;
        if (attempt == ATTEMPTS)
        {
            error = SDL_GetError();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(RETRY_DELAY));
    }
    return true;
}

void NoxVideoSubsystem::Start()
{
    std::string error;
    if (TryStart(error))
        return;
    char const* display = std::getenv("DISPLAY");
    std::string name =
        display != nullptr && display[0] != '\0' ? "\"" + std::string(display) + "\"" : "(DISPLAY unset)";
    throw NoxRendererException("Could not open the X display " + name + " after " + std::to_string(ATTEMPTS) +
                                   " tries: " + error,
                               __FILE__, __LINE__);
}
