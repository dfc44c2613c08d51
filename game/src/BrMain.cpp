#include "BrMain.h"

#include "BrApplication.h"
#include "BrEditorStateScenePrompt.h"
#include "BrPlainErrorScreen.h"
#include "NoxException.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace
{
int const kExitFailure = 1;
int const kExitUsage = 2;
} // namespace

bool BrReadCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string const argument = argv[i];
        if (argument == "--edit")
        {
            if (i + 1 >= argc || !BrEditorStateScenePrompt::IsSceneName(NoxUnicode(argv[i + 1])))
            {
                std::fprintf(stderr, "The Brawlers: --edit takes a scene name (letters, digits, '_' or '-'), "
                                     "for instance --edit L1S1.\n");
                return false;
            }
            BrApplication::SetEditSceneFromCommandLine(NoxUnicode(argv[++i]));
            continue;
        }
        if (!BrApplication::IsLanguageCode(argv[i]))
        {
            std::fprintf(stderr,
                         "The Brawlers: unknown language \"%s\"; give one of fr, en, sp, it, ge (or none for "
                         "English).\n",
                         argv[i]);
            return false;
        }
        BrApplication::SetLangageFromCommandLine(argv[i]);
    }
    return true;
}

int BrMain(int argc, char** argv)
{
    int status = 0;
    BrApplication* application = nullptr;
    try
    {
        NoxTSingleton<BrApplication>::CreateInstance();
        if (!BrReadCommandLine(argc, argv))
            return kExitUsage;
        application = NoxTSingleton<BrApplication>::GetInstance();
        application->Run();
        // A start stopped by a data error, told in the window, still ends the run as a failure.
        if (!application->GetStartFailure().empty())
            status = kExitFailure;
    }
    catch (NoxException const& error)
    {
        // A data error the start told with its remedy (one that left nothing to show it with) is not told
        // again.
        if (application == nullptr || application->GetStartFailure().empty())
            error.Report();
        else
            // Its error screen could not be made: the words are shown without anything from the archive.
            BrPlainErrorScreen::Show("The game could not start", application->GetStartFailure(),
                                     "Press a key to quit");
        status = kExitFailure;
    }
    // Gives the display back as it was (a full-screen mode is left otherwise).
    SDL_Quit();
    return status;
}
