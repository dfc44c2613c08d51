#pragma once

#include "TestPaths.h"
#include "TestTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// The HUD's pictures drawn afresh by tools/hudgen, so that a picture an earlier build left in the data folder
// proves nothing.
namespace testhudgen
{
// The figures the game's HUD faces take their colours from.
inline std::string GameFigures()
{
    return testpaths::SourceDir() + "/data/sprites/Characters.sprites";
}

// The pictures drawn into the folder's "out" with the figures of the list (and the extra arguments, as given
// to the shell); the program's exit status, its output in the folder's "log".
inline int Run(TestTempDir const& dir, std::string const& figures = GameFigures(),
               std::string const& extra = "")
{
    std::filesystem::create_directory(dir.Path() / "out");
    std::string const command = "'" + testpaths::BinDir() + "/hudgen' --out '" +
                                (dir.Path() / "out").string() +
                                "' --ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --figures '" +
                                figures + "' " + extra + " > '" + dir.File("log") + "' 2>&1";
    int const result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}
} // namespace testhudgen
