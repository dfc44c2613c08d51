#include "BrObstacleCatalogue.h"
#include "NoxFileManager.h"
#include "NoxVector2D.h"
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
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A source folder, a data folder with an archive holding the shipped catalogue, and the build's step that
// copies data/obstacles/Obstacles.xml into the data folder, run as the build runs it.
class DataFolderCopy : public ::testing::Test
{
protected:
    DataFolderCopy()
    {
        std::filesystem::create_directories(m_Source.parent_path());
        std::filesystem::create_directories(m_Data);
        testfiles::WriteText(m_Source.string(), m_Shipped);
        testfiles::WriteBytes((m_Data / "MyBigFile.vbf").string(),
                              testfiles::MakeArchive({{"Obstacles.xml", m_Shipped}}));
    }

    struct Build
    {
        bool stopped = true;
        std::string output;
    };
    Build CopyStep()
    {
        const std::string log = m_Dir.File("copy.log");
        const std::string command = "cmake -DSOURCE='" + m_Source.string() + "' -DTARGET='" + Copy() +
                                    "' -DRECORD='" + m_Dir.File("copied/Obstacles.xml.sha256") + "' -P '" +
                                    testpaths::SourceDir() + "/cmake/CopyDataFile.cmake' > '" + log +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        return {!WIFEXITED(status) || WEXITSTATUS(status) != 0, testfiles::ReadText(log)};
    }

    // The editor's G and C on the crate, saved into the data folder as the editor saves them.
    void EditTheCrate()
    {
        testfiles::ScopedWorkingFolder inData(m_Data);
        NoxFileManager files;
        files.AddBigFile("MyBigFile.vbf");
        ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&files, NoxUnicode("Caisse"), 20.0f));
        ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(
            &files, NoxUnicode("Caisse"),
            {NoxVector2D(-30.0f, -60.0f), NoxVector2D(30.0f, -60.0f), NoxVector2D(0.0f, -20.0f)}));
    }

    std::string Copy() const { return (m_Data / "Obstacles.xml").string(); }

    TestTempDir m_Dir;
    const std::filesystem::path m_Source = m_Dir.Path() / "data/obstacles/Obstacles.xml";
    const std::filesystem::path m_Data = m_Dir.Path() / "gamedata";
    const std::string m_Shipped =
        testfiles::ReadText(testpaths::SourceDir() + "/data/obstacles/Obstacles.xml");
    const std::string m_SourceChange =
        Replaced(m_Shipped, "<HitPoints>15</HitPoints>", "<HitPoints>16</HitPoints>");
};
} // namespace

// A build after a source change never writes over a copy in the data folder that differs from what it last
// put there (the editor's G and C, a change by hand, in a data folder built before the build recorded its
// copies too): it stops, naming the file and what to do, and the copy stays. Either remedy lets it go on.
TEST_F(DataFolderCopy, ABuildStopsRatherThanWriteOverAnEditorsSaveOrAHandChange)
{
    const struct
    {
        const char* what;
        bool recorded;      // the build recorded what it copied (a data folder built before that did not)
        bool editor;        // the copy changed by the editor's G and C, or else by hand
        const char* remedy; // "keep" (copied over the source) or "drop" (removed)
    } cases[] = {
        {"the editor's G and C", true, true, "keep"},
        {"a change by hand", true, false, "drop"},
        {"the editor's G and C in a folder built before", false, true, "drop"},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove_all(m_Data / "Obstacles.xml");
        std::filesystem::remove_all(m_Data / NoxFileManager::kWrittenList);
        std::filesystem::remove_all(m_Dir.Path() / "copied");
        testfiles::WriteText(m_Source.string(), m_Shipped);
        ASSERT_FALSE(CopyStep().stopped) << c.what;
        if (!c.recorded)
            std::filesystem::remove_all(m_Dir.Path() / "copied");
        if (c.editor)
            EditTheCrate();
        else
            testfiles::WriteText(Copy(), Replaced(m_Shipped, "<ScoreValue>150", "<ScoreValue>250"));
        const std::string edited = testfiles::ReadText(Copy());
        if (c.editor)
        {
            EXPECT_NE(edited.find("<GroundOffset>20.000000</GroundOffset>"), std::string::npos) << c.what;
        }

        testfiles::WriteText(m_Source.string(), m_SourceChange);
        const Build build = CopyStep();
        EXPECT_TRUE(build.stopped) << c.what;
        EXPECT_NE(build.output.find("\"" + Copy() + "\""), std::string::npos)
            << c.what << ": " << build.output;
        EXPECT_NE(build.output.find("To keep it in the game, copy it over the source (into " +
                                    m_Source.parent_path().string() + "/"),
                  std::string::npos)
            << c.what << ": " << build.output;
        EXPECT_NE(build.output.find("to drop it, remove it"), std::string::npos) << c.what;
        EXPECT_EQ(testfiles::ReadText(Copy()), edited) << c.what << ": the copy stays";
        EXPECT_TRUE(CopyStep().stopped) << c.what << ": until the remedy";

        if (std::string(c.remedy) == "keep")
            testfiles::WriteText(m_Source.string(), edited);
        else
            std::filesystem::remove(Copy());
        EXPECT_FALSE(CopyStep().stopped) << c.what << ", " << c.remedy;
        EXPECT_EQ(testfiles::ReadText(Copy()), testfiles::ReadText(m_Source.string())) << c.what;
        // What the build put there is its own again: the next source change is copied.
        testfiles::WriteText(m_Source.string(), m_Shipped);
        EXPECT_FALSE(CopyStep().stopped) << c.what;
        EXPECT_EQ(testfiles::ReadText(Copy()), m_Shipped) << c.what;
    }
}

// The copy the build put there, untouched, takes the source's change; one the game listed as its own but
// that holds what the build would put there is no edit to keep.
TEST_F(DataFolderCopy, ACopyTheBuildPutThereTakesTheSourcesChange)
{
    for (bool recorded : {true, false})
    {
        std::filesystem::remove_all(m_Dir.Path() / "copied");
        testfiles::WriteText(m_Source.string(), m_Shipped);
        ASSERT_FALSE(CopyStep().stopped);
        if (!recorded)
            std::filesystem::remove_all(m_Dir.Path() / "copied");
        testfiles::WriteText(m_Source.string(), m_SourceChange);
        const Build build = CopyStep();
        EXPECT_FALSE(build.stopped) << build.output;
        EXPECT_EQ(testfiles::ReadText(Copy()), m_SourceChange) << recorded;
    }
    testfiles::WriteText((m_Data / NoxFileManager::kWrittenList).string(),
                         testfiles::WrittenLine("Obstacles.xml", m_Shipped));
    testfiles::WriteText(Copy(), m_Shipped);
    std::filesystem::remove_all(m_Dir.Path() / "copied");
    testfiles::WriteText(m_Source.string(), m_Shipped);
    EXPECT_FALSE(CopyStep().stopped);
}
