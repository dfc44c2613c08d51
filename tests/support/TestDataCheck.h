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

// One folder of links to the shipped set that the cases of a test share, one after the other: each puts its
// file in place of one link and the link is put back after. Making and removing a folder of some 500 links
// for each case cost most of such a test's time on a busy disk (removing them above all).
class SharedShippedData
{
public:
    SharedShippedData() : m_Folder(ShippedDataWithout(m_Dir, std::string())) {}

    // The data check on the set with the file holding `text` (in place of the shipped one, or added).
    std::pair<int, std::string> RunWith(std::string const& file, std::string const& text)
    {
        std::filesystem::path const path = m_Folder / file;
        // Whatever the run does, the link is back for the next case.
        struct Restore
        {
            std::filesystem::path path;
            ~Restore()
            {
                std::error_code error;
                std::filesystem::remove(path, error);
                auto const shipped = testpaths::ShippedFiles().find(path.filename().string());
                if (shipped != testpaths::ShippedFiles().end())
                    std::filesystem::create_symlink(shipped->second, path, error);
            }
        } const restore{path};
        std::filesystem::remove(path);
        testfiles::WriteText(path.string(), text);
        return Run(m_Dir, m_Folder);
    }

private:
    TestTempDir m_Dir;
    std::filesystem::path m_Folder;
};
} // namespace testdatacheck
