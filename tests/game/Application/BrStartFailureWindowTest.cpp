// A start stopped by a data error says so in the window, with the remedy, and not only on standard error.

#include "BrApplication.h"
#include "BrEditor.h"
#include "BrMainMenuStateErrorScreen.h"
#include "NoxLabel.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{
std::string OneLine(NoxLabel const* label)
{
    std::string text = label != nullptr ? label->GetText().ToUTF8() : std::string();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The build's data folder, but with the Obstacles.xml an editor's G 2000000 used to write, which the game
// reads there as its own save.
class BrStartFailureWindow : public TestGameWindowFixture
{
protected:
    explicit BrStartFailureWindow(char const* editScene = "")
    {
        testfiles::MirrorFolder(testpaths::DataDir(), m_Data.Path(),
                                [](std::string const& name) { return name == "Obstacles.xml"; });
        std::string obstacles = testfiles::ReadText(testpaths::DataDir() + "/Obstacles.xml");
        std::string const zero = "<GroundOffset>0</GroundOffset>";
        size_t const at = obstacles.find(zero, obstacles.find("<Name>Caisse</Name>"));
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            obstacles.replace(at, zero.size(), "<GroundOffset>2000000.000000</GroundOffset>");
        testfiles::WriteText(m_Data.File("Obstacles.xml"), obstacles);
        testfiles::WriteText(m_Data.File(".NoxWrittenFiles"),
                             testfiles::WrittenLine("Obstacles.xml", obstacles));
        m_DataFolder = m_Data.Path().string();
        BrApplication::SetEditSceneFromCommandLine(NoxUnicode(editScene));
    }
    ~BrStartFailureWindow() override { BrApplication::SetEditSceneFromCommandLine(NoxUnicode()); }

    // The error screen shows the error and the remedy, and a key ends the run.
    void ExpectTheFailureShownUntilAKey()
    {
        ASSERT_TRUE(m_Initialised) << "the start goes on to tell the error";
        EXPECT_THAT(m_App->GetStartFailure(), testing::HasSubstr("'GroundOffset' must be a number from"));
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateErrorScreen>());
        Shot("start-failure");
        auto* screen = dynamic_cast<BrMainMenuStateErrorScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
        EXPECT_EQ(OneLine(screen->GetTitleLabel()), "The game could not start");
        std::string const shown = OneLine(screen->GetMessageLabel());
        EXPECT_THAT(shown,
                    testing::HasSubstr("Invalid value in Obstacles.xml, 'GroundOffset' must be a number "
                                       "from -1000000 to 1000000, found '2000000.000000'"));
        EXPECT_THAT(shown,
                    testing::HasSubstr("Remove " + m_Data.File("Obstacles.xml") +
                                       " (the editor's save, read before the archive's copy) to read the "
                                       "archive's copy again, or mend it in its folder under data/ in the "
                                       "sources and build."));
        EXPECT_EQ(OneLine(screen->GetHintLabel()), "Press a key to quit");
        RunFrames(30, 1.0 / 60.0, false);
        EXPECT_TRUE(m_App->GetIsRunning()) << "the message stays until a key";
        TapKey(SDLK_SPACE);
        EXPECT_FALSE(m_App->GetIsRunning());
    }

    TestTempDir m_Data;
};

class BrStartFailureEditorWindow : public BrStartFailureWindow
{
protected:
    BrStartFailureEditorWindow() : BrStartFailureWindow("L1S1") {}
};
} // namespace

TEST_F(BrStartFailureWindow, TheGameStoppedByADataErrorShowsItAndItsRemedyInTheWindow)
{
    ExpectTheFailureShownUntilAKey();
}

TEST_F(BrStartFailureEditorWindow, TheEditorStoppedByADataErrorShowsItAndItsRemedyInTheWindow)
{
    ExpectTheFailureShownUntilAKey();
    EXPECT_FALSE(m_App->GetEditor()->GetActivated()) << "no editor over data the game refuses";
}
