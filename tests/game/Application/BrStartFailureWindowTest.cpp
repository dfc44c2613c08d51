// A start stopped by a data error says so in the window, with the remedy, and not only on standard error; so
// does a damaged entry of the archive, met at the start or by the first screen that reads it whole, with the
// one remedy that works (remove the archive and build), told once.

#include "BrApplication.h"
#include "BrEditor.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrNames.h"
#include "NoxBigFile.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>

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
size_t Occurrences(std::string const& text, std::string const& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct Damage
{
    char const* what;
    char const* entry;
    uint64_t byte; // of the entry
};

// The build's data folder with a copy of its archive in which one byte of an entry is changed.
class BrDamagedArchiveWindow : public TestGameWindowFixture, public testing::WithParamInterface<Damage>
{
protected:
    BrDamagedArchiveWindow()
    {
        testfiles::MirrorFolder(testpaths::DataDir(), m_Data.Path(),
                                [](std::string const& name) { return name == "MyBigFile.vbf"; });
        std::string const archive = m_Data.File("MyBigFile.vbf");
        uint64_t at = 0;
        {
            NoxFileManager files;
            files.AddMediaPath(NoxUnicode((m_Data.Path().string() + "/").c_str()));
            NoxBigFile* loaded = files.AddBigFile(NoxUnicode("MyBigFile.vbf"));
            for (unsigned int i = 0; i < loaded->GetEntryCount(); ++i)
                if (loaded->GetEntry(i).m_Name.ToUTF8() == GetParam().entry)
                    at = loaded->GetEntry(i).m_RecordOffset + 8 + loaded->GetEntry(i).m_Name.Length() +
                         GetParam().byte;
        }
        EXPECT_NE(at, 0u) << GetParam().entry;
        FILE* file = std::fopen(archive.c_str(), "r+b");
        EXPECT_NE(file, nullptr);
        if (file != nullptr)
        {
            std::fseek(file, static_cast<long>(at), SEEK_SET);
            int const byte = std::fgetc(file);
            std::fseek(file, static_cast<long>(at), SEEK_SET);
            std::fputc(byte ^ 0x55, file);
            std::fclose(file);
        }
        m_DataFolder = m_Data.Path().string();
    }

    // The error screen shows the damage and the remedy, once, and a key ends the run.
    void ExpectTheDamageShownUntilAKey()
    {
        std::string const damaged =
            "The archive \"MyBigFile.vbf\" is damaged: its entry \"" + std::string(GetParam().entry) + "\"";
        std::string const remedy = "Nothing under data/ needs mending: remove the archive " +
                                   m_Data.File("MyBigFile.vbf") +
                                   " and build (cmake --build build/release), which packs it again from the "
                                   "sources.";
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateErrorScreen>());
        Shot("damaged-archive");
        std::string const& failure = m_App->GetStartFailure();
        EXPECT_THAT(failure, testing::HasSubstr(damaged));
        EXPECT_EQ(Occurrences(failure, remedy), 1u) << failure;
        for (char const* other : {"uild again", "ack it again"})
            EXPECT_EQ(Occurrences(failure, other), 0u) << failure;
        auto* screen = dynamic_cast<BrMainMenuStateErrorScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
        EXPECT_THAT(OneLine(screen->GetMessageLabel()), testing::HasSubstr("remove the archive"));
        RunFrames(30, 1.0 / 60.0, false);
        EXPECT_TRUE(m_App->GetIsRunning()) << "the message stays until a key";
        TapKey(SDLK_SPACE);
        EXPECT_FALSE(m_App->GetIsRunning());
    }

    TestTempDir m_Data;
};

// Entries the start reads: the check reads the header of the first two, and other readers of the start
// (the HUD, the error screen's music) read them again.
class BrDamagedArchiveAtTheStartWindow : public BrDamagedArchiveWindow
{
};

// A picture read whole only when a later screen first shows it, in an archive the save folder remembers as
// checked whole (damaged since without a write: a disk's fault): the read still refuses it.
class BrDamagedArchiveLaterWindow : public BrDamagedArchiveWindow
{
protected:
    BrDamagedArchiveLaterWindow()
    {
        struct stat status;
        EXPECT_EQ(::stat(m_Data.File("MyBigFile.vbf").c_str(), &status), 0);
        std::filesystem::create_directories(m_Home.Path() / "TheBrawlers");
        testfiles::WriteText((m_Home.Path() / "TheBrawlers" / BrNames::ARCHIVE_CHECKED_FILE).string(),
                             "NoxArchiveChecked 1\n" + std::to_string(status.st_dev) + "\t" +
                                 std::to_string(status.st_ino) + "\t" + std::to_string(status.st_size) +
                                 "\t" + std::to_string(status.st_ctim.tv_sec) + "." +
                                 std::to_string(status.st_ctim.tv_nsec) + "\n");
    }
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

TEST_P(BrDamagedArchiveAtTheStartWindow, IsRefusedInTheWindowWithItsRemedyOnce)
{
    ASSERT_TRUE(m_Initialised) << "the start goes on to tell the damage";
    ExpectTheDamageShownUntilAKey();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BrDamagedArchiveAtTheStartWindow,
    testing::Values(Damage{"a HUD picture's header", "HUD_BarreVie_ZEV.tga", 12},
                    Damage{"a HUD picture the check reads no byte of", "HUD_Time+10.tga", 16},
                    Damage{"the sound list", "Sounds.xml", 100},
                    Damage{"a document the start does not read", "Levels.xml", 10},
                    Damage{"the loading screen's background past its header", "Menu_BackgroundLogo_00.tga",
                           300},
                    Damage{"a question box's picture past its header", "HUD_BoxChoix.tga", 500000},
                    Damage{"a sprite sheet read with a level", "Sheet_Props.tga", 3000000},
                    Damage{"a sound's header", "Alarme.wav", 0},
                    Damage{"the menu music's middle", "Music_Menu.wav", 800000},
                    Damage{"a level's sound", "Niveau2_SousScene3.wav", 1000000},
                    Damage{"a scene", "L1S1.xml", 6000}));

TEST_P(BrDamagedArchiveLaterWindow, IsRefusedInTheWindowWithItsRemedyOnce)
{
    ASSERT_TRUE(m_Initialised);
    EXPECT_TRUE(m_App->GetStartFailure().empty()) << "the start reads the picture's header alone";
    ReachStartScreenAs("Tester");
    ClickHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
    SetUpGameWithKeys(0, 0, 1, NoxUnicode("Razad"));
    // The story's introduction, which Escape passes, then the loading screen, drawn.
    bool passed = false;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (!passed && Shows<BrMainMenuStateStoryScreen>())
            {
                passed = true;
                TapKey(SDLK_ESCAPE);
            }
            return Shows<BrMainMenuStateErrorScreen>();
        },
        1200, 0.05, true))
        << "the error screen";
    ExpectTheDamageShownUntilAKey();
}

INSTANTIATE_TEST_SUITE_P(Entries, BrDamagedArchiveLaterWindow,
                         testing::Values(Damage{"the loading screen's background past its header",
                                                "Menu_BackgroundLogo_00.tga", 300}));
