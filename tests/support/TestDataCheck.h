#pragma once

#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <utility>

// A copy of the shipped data set that tests may damage, and the data build's check run on it.
namespace testdatacheck
{
// A "data" folder in the test's folder holding a link to every shipped file but `except`, as the build packs
// it.
inline std::filesystem::path ShippedDataWithout(TestTempDir const& dir, std::string const& except)
{
    std::filesystem::path const folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    for (auto const& [name, path] : testpaths::ShippedFiles())
        if (name != except)
            std::filesystem::create_symlink(path, folder / name);
    return folder;
}

// The data check on the folder with the shipped frame tables: its exit status and output.
inline std::pair<int, std::string> Run(TestTempDir const& dir, std::filesystem::path const& folder)
{
    std::string command = "'" + testpaths::BinDir() + "/datacheck' '" + folder.string() + "'";
    for (auto const& table : std::filesystem::directory_iterator(testpaths::SourceDir() + "/data/checks"))
        command += " '" + table.path().string() + "'";
    command += " > '" + dir.File("log") + "' 2>&1";
    int const result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace testdatacheck
