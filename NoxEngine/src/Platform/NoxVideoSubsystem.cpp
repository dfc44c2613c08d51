#include "NoxVideoSubsystem.h"

#include "NoxRendererException.h"
#include "NoxXDisplayHold.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <strings.h>
#include <thread>
#include <vector>

namespace
{
std::string DisplayName()
{
    char const* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0' ? "\"" + std::string(display) + "\"" : "(DISPLAY unset)";
}

class SteadyClock : public NoxVideoSubsystem::Clock
{
public:
    double Seconds() override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    }
    void Wait(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

private:
    std::chrono::steady_clock::time_point const m_Start = std::chrono::steady_clock::now();
};
} // namespace

bool NoxVideoSubsystem::TryStart(std::string& error)
{
    SteadyClock clock;
    return TryStart(error, clock);
}

bool NoxVideoSubsystem::TryStart(std::string& error, Clock& clock)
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
    auto const since = [&clock] { return clock.Seconds(); };
    bool answered = false;
    // What tries in a row got: told on standard error once another kind follows, or the start succeeds; a
    // kind told once is not told again. What the last try got is told in the error.
    struct Run
    {
        std::string got;
        int first = 0;
        int last = 0;
        double firstAt = 0.0;
        double lastAt = 0.0;
    } run;
    std::vector<std::string> told;
    auto const tell = [&told](Run const& what)
    {
        if (what.got.empty() || std::find(told.begin(), told.end(), what.got) != told.end())
            return;
        told.push_back(what.got);
        if (what.first == what.last)
            std::fprintf(stderr, "X display %s, try %d at %.2f s: %s\n", DisplayName().c_str(), what.first,
                         what.firstAt, what.got.c_str());
        else
            std::fprintf(stderr, "X display %s, tries %d to %d (%.2f to %.2f s): %s\n", DisplayName().c_str(),
                         what.first, what.last, what.firstAt, what.lastAt, what.got.c_str());
    };
    double cutSince = 0.0; // when the first of the tries in a row that the server cut off began
    int cutsInRow = 0;
    for (int attempt = 1;; ++attempt)
    {
        double const began = since();
        std::unique_ptr<NoxXDisplayHold> const hold =
            x11 ? std::make_unique<NoxXDisplayHold>(start + std::chrono::duration_cast<NoxXDisplayHold::Clock::duration>(
                                                                std::chrono::duration<double>(ANSWERING_WAIT)))
                : nullptr;
        // A server that takes connections and never answers them would hold SDL's as long, with no limit; one
        // that refused the program's cookie or answered amiss would do the same to SDL's (whose X library
        // prints a refusal's reason raw). One that cut the connection off is not held: SDL's leaving its
        // first connection would let it reset again, and its X library writes to a connection the server
        // closed with no guard against the signal that ends the program.
        bool const silent = hold && hold->TimedOut();
        bool const refused = hold && !hold->Refusal().empty();
        bool const amiss = hold && hold->Amiss();
        bool const cut = hold && hold->Cut();
        bool const byHold = silent || refused || amiss || cut; // SDL is not asked
        if (!byHold && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        {
            tell(run);
            return true;
        }
        double const at = since();
        std::string const got =
            byHold ? hold->Describe()
                   : std::string("SDL: ") + SDL_GetError() + (hold ? "; " + hold->Describe() : "");
        if (got != run.got)
        {
            tell(run);
            run = {got, attempt, attempt, at, at};
        }
        run.last = attempt;
        run.lastAt = at;
        answered = answered || (hold && hold->Answers());
        if (cut && cutsInRow++ == 0)
            cutSince = began;
        if (!cut)
            cutsInRow = 0;
        // A server that cuts every connection off is resetting for a moment, or never lets anyone in: the
        // tries after a cut come further apart, up to RESET_WAIT from the first.
        int const delay = cut ? RETRY_DELAY << std::min(cutsInRow - 1, RESET_BACK_OFF) : RETRY_DELAY;
        double const limit = answered ? ANSWERING_WAIT : NO_ANSWER_WAIT;
        bool const cutForGood = cut && at - cutSince >= RESET_WAIT;
        // A server that turns the program away says why; asking again gets the same answer. No try begins
        // past the limit, where the hold would find its deadline passed before it asked.
        if (!refused && !silent && !amiss && !cutForGood && at + delay / 1000.0 < limit)
        {
            clock.Wait(delay);
            if (since() < limit)
                continue;
        }
        char tries[64];
        std::snprintf(tries, sizeof tries, "%d tries in %.1f s", attempt, at);
        error = tries + std::string(", the last got ") + got;
        if (cutsInRow > 1)
        {
            char every[64];
            std::snprintf(every, sizeof every, ", as it did every try for %.1f s", at - cutSince);
            error += every;
        }
        return false;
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
