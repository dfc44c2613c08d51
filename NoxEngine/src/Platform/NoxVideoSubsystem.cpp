#include "NoxVideoSubsystem.h"

#include "NoxRendererException.h"
#include "NoxXDisplayHold.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <strings.h>
#include <thread>

namespace
{
std::string DisplayName()
{
    char const* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0' ? "\"" + std::string(display) + "\"" : "(DISPLAY unset)";
}
} // namespace

bool NoxVideoSubsystem::TryStart(std::string& error)
{
    error.clear();
    // When X refuses the connection SDL goes on to its other drivers, and a text-mode one (caca, aalib)
    // then answers with sizes of its own: the window would open at those. Only X can give the program an
    // OpenGL window; a driver the user names still wins.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    bool const x11 = strcasecmp(std::getenv("SDL_VIDEODRIVER"), "x11") == 0;
    auto const start = std::chrono::steady_clock::now();
    bool answered = false;
    for (int attempt = 1;; ++attempt)
    {
        if (attempt > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(RETRY_DELAY));
        std::unique_ptr<NoxXDisplayHold> const hold =
            x11 ? std::make_unique<NoxXDisplayHold>(start + std::chrono::duration_cast<NoxXDisplayHold::Clock::duration>(
                                                                std::chrono::duration<double>(ANSWERING_WAIT)))
                : nullptr;
        // A server that takes connections and never answers them would hold SDL's as long, with no limit; one
        // that refused the program's cookie refuses SDL's too (whose X library prints the reason raw).
        bool const silent = hold && hold->TimedOut();
        bool const refused = hold && !hold->Refusal().empty();
        if (!silent && !refused && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
        double const at = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string const got = silent || refused
                                    ? hold->Describe()
                                    : std::string("SDL: ") + SDL_GetError() + (hold ? "; " + hold->Describe() : "");
        std::fprintf(stderr, "X display %s, try %d at %.2f s: %s\n", DisplayName().c_str(), attempt, at,
                     got.c_str());
        answered = answered || (hold && hold->Answers());
        // A server that turns the program away says why; asking again gets the same answer.
        if (refused || silent || at >= (answered ? ANSWERING_WAIT : NO_ANSWER_WAIT))
        {
            char tries[64];
            std::snprintf(tries, sizeof tries, "%d tries in %.1f s", attempt, at);
            error = tries + std::string(", the last got ") + got;
            return false;
        }
    }
}

void NoxVideoSubsystem::Start()
{
    std::string error;
    if (TryStart(error))
        return;
    throw NoxRendererException("Could not open the X display " + DisplayName() + " after " + error, __FILE__,
                               __LINE__);
}
