// The pictures the window tests keep (SHOTS_DIR): a folder that does not exist yet is made rather than
// failing the test that takes the picture.
#include "TestScopedEnv.h"
#include "TestShots.h"
#include "TestTempDir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Runs TestShots::PathFor under different SHOTS_DIR values, each held by a ScopedEnv: a usable
// folder gives a .png path inside it, while no folder or a blocked one gives an empty path.
TEST(BrPlayShots, AMissingFolderIsMadeAndAPictureLandsInIt)
{
    TestTempDir dir;
    // Two levels are missing, so the parent has to be made as well.
    std::filesystem::path const folder = dir.Path() / "play" / "seed 202";
    ScopedEnv shots("SHOTS_DIR", folder.string().c_str());
    std::string const path = TestShots::PathFor("level-scene-L1S1");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::path(path), folder / "level-scene-L1S1.png");
}

TEST(BrPlayShots, NoFolderNamedNoPictureAndAFileInTheWayFailsWithAMessage)
{
    {
        ScopedEnv shots("SHOTS_DIR", nullptr);
        EXPECT_TRUE(TestShots::PathFor("any").empty());
    }
    TestTempDir dir;
    // The temporary stream closes at the end of this statement, so the file exists before PathFor
    // runs.
    std::ofstream(dir.File("taken")) << "a file, not a folder";
    ScopedEnv shots("SHOTS_DIR", dir.File("taken").c_str());
    testing::TestPartResultArray failures;
    {
        // Collects the failure PathFor raises, which would otherwise fail this test; the scope
        // ends before the checks below so that theirs are reported normally.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_TRUE(TestShots::PathFor("any").empty());
    }
    // Fatal on a mismatch, because reading result 0 below needs an entry.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("taken"), std::string::npos);
}
