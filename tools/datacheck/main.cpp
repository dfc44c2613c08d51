// Build-time check of the data set.
//
//   datacheck <data folder> <frame table> [<frame table> ...]
//
// Prints every problem found and fails when there is one, so a data set whose names do not match (an
// animation a character lists but nobody drew, a sound a prop names but nobody wrote, a blow striking
// past the end of its animation) stops the build, and so does whatever the game itself refuses at start-up
// or when it loads a scene of the folder (a number out of range, a hero without an entry, a broken link).
// The folder is read as the game reads it: its archive's copy of a name first, unless the game wrote the copy
// beside it; a copy changed there by hand, which the game does not read, is told and not judged. Each fault
// is one line, followed by what it leaves unchecked (the scenes that read a refused catalogue, say).

#include "DataCheck.h"
#include "DataDocument.h"
#include "DataFileCheck.h"
#include "DataProblems.h"
#include "LevelContentCheck.h"
#include "NoxException.h"

#include <cstdio>
#include <exception>
#include <string>

namespace
{
void RunChecks(int argc, char** argv, DataProblems& problems)
{
    CheckShaderFiles(argv[1], problems);
    DataCheck check(argv[1], problems);
    check.CheckReferences();
    check.CheckWithGameReaders();
    check.CheckDialogs();
    check.CheckGameTexts();
    for (int i = 2; i < argc; ++i)
        check.CheckFrameTable(argv[i]);
    CheckSoundFiles(argv[1], problems);
    CheckImageFiles(argv[1], problems);
    LevelContentCheck(argv[1], problems).Run();
    CheckArchiveEntries(argv[1], problems);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: datacheck <data folder> <frame table>...\n");
        return 2;
    }
    DataProblems problems;
    bool opened = false;
    try
    {
        FolderFiles(argv[1]);
        opened = true;
    }
    catch (NoxException const& e)
    {
        // The game does not start without its archive.
        problems.Add(std::string(e.GetMessage()) + "; nothing is checked");
    }
    // Each check reports what it meets as a problem; what still escapes one is a problem too, never an abort.
    try
    {
        if (opened)
            RunChecks(argc, argv, problems);
    }
    catch (NoxException const& e)
    {
        problems.Add(e.GetMessage());
    }
    catch (std::exception const& e)
    {
        problems.Add(std::string("the check stopped: ") + e.what());
    }
    for (const std::string& problem : problems.Lines())
        std::fprintf(stderr, "datacheck: %s\n", problem.c_str());
    return problems.Empty() ? 0 : 1;
}
