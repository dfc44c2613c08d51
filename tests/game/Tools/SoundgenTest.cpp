#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{
std::pair<int, std::string> RunSoundgen(const TestTempDir& dir, const std::string& list)
{
    testfiles::WriteText(dir.File("Sounds.xml"), list);
    std::filesystem::create_directory(dir.Path() / "out");
    const std::string command = "'" + testpaths::BinDir() + "/soundgen' --out '" +
                                (dir.Path() / "out").string() + "' '" + dir.File("Sounds.xml") + "' > '" +
                                dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace

TEST(Soundgen, WritesOneToneForEachListedSound)
{
    TestTempDir dir;
    const auto run =
        RunSoundgen(dir, "<Sounds><Sound><Name>A.wav</Name></Sound>"
                         "<Sound><Name>B.wav</Name><Type>1</Type><Loop>1</Loop></Sound></Sounds>");
    ASSERT_EQ(run.first, 0) << run.second;
    EXPECT_EQ(testfiles::ListFolder(dir.Path() / "out"), (std::vector<std::string>{"A.wav", "B.wav"}));
    EXPECT_EQ(testfiles::ReadText(dir.File("out/A.wav")).substr(0, 4), "RIFF");
}

TEST(Soundgen, RefusesListsTheGameCouldNotUse)
{
    struct
    {
        const char* what;
        const char* list;
        const char* message;
    } cases[] = {
        {"root", "<Sons/>", "root element"},
        {"name first", "<Sounds><Sound><Gain>1</Gain><Name>A.wav</Name></Sound></Sounds>", "first child"},
        {"twice", "<Sounds><Sound><Name>A.wav</Name></Sound><Sound><Name>A.wav</Name></Sound></Sounds>",
         "twice"},
        {"folder", "<Sounds><Sound><Name>../A.wav</Name></Sound></Sounds>", "plain"},
        {"not wav", "<Sounds><Sound><Name>A.ogg</Name></Sound></Sounds>", "plain"},
        {"unknown child", "<Sounds><Sound><Name>A.wav</Name><Volume>1</Volume></Sound></Sounds>", "Volume"},
        {"gain", "<Sounds><Sound><Name>A.wav</Name><Gain>-1</Gain></Sound></Sounds>", "gain"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        const auto run = RunSoundgen(dir, c.list);
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << c.what << ": " << run.second;
    }
}
