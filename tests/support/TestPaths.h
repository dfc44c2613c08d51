#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// Where the tests find the source tree, the generated data set and the programs.
namespace testpaths
{
inline std::string SourceDir() { return NOX_TEST_SOURCE_DIR; }
inline std::string DataDir() { return NOX_TEST_DATA_DIR; }
inline std::string BinDir() { return NOX_TEST_BIN_DIR; }
inline std::string Fixture(const std::string& name) { return SourceDir() + "/tests/fixtures/" + name; }

// Every file the build packs into the archive, by name, and where it is packed from: a hand-written source
// under data/, a made file in the data folder. What a designer edits or saves in the data folder is not
// among them.
inline std::map<std::string, std::string> const& ShippedFiles()
{
    static std::map<std::string, std::string> const files = []
    {
        std::map<std::string, std::string> found;
        std::ifstream list(BinDir() + "/../data/archive-files.txt");
        // A line is the path, then for a made file a tab and the record of what was made.
        for (std::string line; std::getline(list, line);)
        {
            line = line.substr(0, line.find('\t'));
            if (!line.empty())
                found[std::filesystem::path(line).filename().string()] = line;
        }
        return found;
    }();
    return files;
}

// A shipped data file as the build packs it (the data folder's file for a name the build does not pack).
inline std::string ShippedFile(const std::string& name)
{
    auto const found = ShippedFiles().find(name);
    return found != ShippedFiles().end() ? found->second : DataDir() + "/" + name;
}
} // namespace testpaths
