// Build-time check of the data set.
//
//   datacheck <data folder> <frame table> [<frame table> ...]
//   datacheck --cases
//
// The second form checks one folder after another in one run, for the tests' many small cases: each line
// read from the standard input is a run's arguments parted by tabs (the folder, then the frame tables); the
// lines that run would print follow on the standard error, then "datacheck: end <its exit status>" (2 for a
// line that is no such run). It ends at the end of the input.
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
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <exception>
#include <string>
#include <vector>

namespace
{
void RunChecks(std::vector<std::string> const& args, DataProblems& problems)
{
    std::string const& folder = args[0];
    CheckShaderFiles(folder, problems);
    DataCheck check(folder, problems);
    check.CheckReferences();
    check.CheckWithGameReaders();
    check.CheckDialogs();
    check.CheckGameTexts();
    for (size_t i = 1; i < args.size(); ++i)
        check.CheckFrameTable(args[i]);
    CheckSoundFiles(folder, problems);
    CheckImageFiles(folder, problems);
    LevelContentCheck(folder, problems).Run();
    CheckArchiveEntries(folder, problems);
}

// One run on the folder and frame tables: its problems printed, its exit status returned. Whatever it meets,
// a bad argument among it, is a line of its own, never an abort.
int Check(std::vector<std::string> const& args)
{
    DataProblems problems;
    bool opened = false;
    try
    {
        FolderFiles(args[0]);
        opened = true;
    }
    catch (NoxException const& e)
    {
        // The game does not start without its archive.
        problems.Add(std::string(e.GetMessage()) + "; nothing is checked");
    }
    catch (std::exception const& e)
    {
        problems.Add("the data folder " + args[0] + " cannot be read (" + e.what() + "); nothing is checked");
    }
    // Each check reports what it meets as a problem; what still escapes one is a problem too, never an abort.
    try
    {
        if (opened)
            RunChecks(args, problems);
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
    ForgetFolders();
    return problems.Empty() ? 0 : 1;
}

// A case's line longer than this is refused whole, unread past it.
constexpr size_t kMaxCaseLine = 64 * 1024;

int CheckOneLine(std::string const& line, bool tooLong)
{
    if (tooLong)
    {
        std::fprintf(stderr, "datacheck: the line is longer than %zu bytes; nothing is checked\n",
                     kMaxCaseLine);
        return 2;
    }
    std::vector<std::string> args;
    for (size_t start = 0;;)
    {
        size_t const tab = line.find('\t', start);
        args.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    if (args.size() < 2)
    {
        std::fprintf(stderr, "usage: each line holds a data folder and frame tables, parted by tabs\n");
        return 2;
    }
    int status = Check(args);
#if defined(__SANITIZE_ADDRESS__)
    // What a run's end tells of leaks, told for each folder (with the status a run that leaks ends with).
    if (__lsan_do_recoverable_leak_check() != 0)
        status = 23;
#endif
    return status;
}

int CheckEachLine()
{
    std::string line;
    bool tooLong = false;
    for (int c = std::getchar();; c = std::getchar())
    {
        // A last line without its newline is a case all the same.
        if (c == EOF && line.empty() && !tooLong)
            break;
        if (c != '\n' && c != EOF)
        {
            if (line.size() < kMaxCaseLine)
                line += static_cast<char>(c);
            else
                tooLong = true;
            continue;
        }
        std::fprintf(stderr, "datacheck: end %d\n", CheckOneLine(line, tooLong));
        line.clear();
        tooLong = false;
        if (c == EOF)
            break;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--cases")
        return CheckEachLine();
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: datacheck <data folder> <frame table>...\n       datacheck --cases\n");
        return 2;
    }
    return Check(std::vector<std::string>(argv + 1, argv + argc));
}
