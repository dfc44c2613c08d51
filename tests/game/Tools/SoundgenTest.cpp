#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// The level music of levels 4 to 6 plays 30 s or more before it repeats, starts and ends at silence so
// that the loop does not click, and is a piece of its own for each scene and boss.
TEST(Soundgen, LevelMusicIsLongUnrepeatedAndLoopsOnSilence)
{
    char const* const names[] = {"Niveau4_SousScene1.wav", "Niveau4_SousScene2.wav", "Niveau4_SousScene3.wav",
                                 "Niveau5_SousScene1.wav", "Niveau5_SousScene2.wav", "Niveau5_Boss.wav",
                                 "Niveau6_SousScene1.wav", "Niveau6_SousScene2.wav", "Niveau6_SousScene3.wav",
                                 "Niveau6_Boss.wav"};
    std::string list = "<Sounds>";
    for (char const* name : names)
        list += std::string("<Sound><Name>") + name + "</Name><Type>1</Type><Loop>1</Loop></Sound>";
    TestTempDir dir;
    const auto run = RunSoundgen(dir, list + "</Sounds>");
    ASSERT_EQ(run.first, 0) << run.second;
    std::vector<std::string> pieces;
    for (char const* name : names)
    {
        SCOPED_TRACE(name);
        std::string const wav = testfiles::ReadText(dir.File(std::string("out/") + name));
        ASSERT_GT(wav.size(), 44u);
        std::string const samples = wav.substr(44);
        size_t const count = samples.size() / 2;
        auto sample = [&](size_t i)
        {
            return static_cast<short>(static_cast<unsigned char>(samples[2 * i]) |
                                      static_cast<unsigned char>(samples[2 * i + 1]) << 8);
        };
        double const seconds = static_cast<double>(count) / 22050.0;
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(std::abs(sample(0)), 200);
        EXPECT_LE(std::abs(sample(count - 1)), 200);
        // The first ten seconds do not come back in the next ten: the piece does not loop inside itself.
        size_t const tenSeconds = 22050 * 10;
        EXPECT_NE(samples.substr(0, 2 * tenSeconds), samples.substr(2 * tenSeconds, 2 * tenSeconds));
        pieces.push_back(samples);
    }
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(std::unique(pieces.begin(), pieces.end()), pieces.end());
}
