#include "BrMain.h"

#include "BrApplication.h"
#include "NoxException.h"

#include <SDL.h>

#include <cstdio>

namespace
{
int const kExitFailure = 1;
int const kExitUsage = 2;
} // namespace

int BrMain(int argc, char** argv)
{
    int status = 0;
    try
    {
        NoxTSingleton<BrApplication>::CreateInstance();
        if (argc > 1)
        {
            if (!BrApplication::IsLanguageCode(argv[1]))
            {
                std::fprintf(stderr,
                             "The Brawlers: unknown language \"%s\"; give one of fr, en, sp, it, ge (or none for "
                             "English).\n",
                             argv[1]);
                return kExitUsage;
            }
            BrApplication::SetLangageFromCommandLine(argv[1]);
        }
        NoxTSingleton<BrApplication>::GetInstance()->Run();
    }
    catch (NoxException const& error)
    {
        error.Report();
        status = kExitFailure;
    }
    // Gives the display back as it was (a full-screen mode is left otherwise).
    SDL_Quit();
    return status;
}
