// The first profile screen of a start tells the player when the saved profiles could not be read.
#include "BrOptionsScreensTestParts.h"

#include "BrMainMenuStateProfileScreen.h"
#include "BrProfilesFile.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace
{
// Reads a profiles file of the text in a folder of its own, as the start does.
void ReadProfilesFileOf(std::string const& text)
{
    TestTempDir folder;
    testfiles::WriteText(folder.File(BrProfilesFile::FILE_NAME), text);
    NoxFileManager files;
    testing::internal::CaptureStderr();
    BrProfilesFile::Open(&files, NoxUnicode((folder.Path().string() + "/").c_str()));
    testing::internal::GetCapturedStderr();
}

// Starts on a save folder that takes no file: a plain file stands in its place.
void OpenWhereNoFileIsTaken()
{
    TestTempDir folder;
    testfiles::WriteText(folder.File("saves"), "not a folder");
    NoxFileManager files;
    testing::internal::CaptureStderr();
    BrProfilesFile::Open(&files, NoxUnicode((folder.File("saves") + "/").c_str()));
    testing::internal::GetCapturedStderr();
}
} // namespace

TEST(BrProfileScreenUnreadable, TheFirstScreenSaysTheProfilesCouldNotBeReadAndHowToMakeOne)
{
    g_b_first_menu_display = true;
    BrOptionsTestApplication app;
    app.SetLanguage(LANGUAGE_FRENCH, {{"LOC40010", "Not read."}, {"LOC01540", "Make one."}});
    ReadProfilesFileOf("this is no profiles file");
    ASSERT_TRUE(BrProfilesFile::WasUnreadable());

    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    EXPECT_TRUE(screen->GetNotice()->GetRender());
    EXPECT_EQ(screen->GetNotice()->GetText(), "Not read. Make one.");

    // Once a profile is made the hint goes; the word stays on this first screen until it is left.
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    screen->ShowNoProfileHint();
    EXPECT_EQ(screen->GetNotice()->GetText(), "Not read.");
    screen->SetIsCreatingProfile(true);
    EXPECT_FALSE(screen->GetNotice()->GetRender());
    screen->SetIsCreatingProfile(false);
    EXPECT_TRUE(screen->GetNotice()->GetRender());

    // A later visit, or a start whose file read, says nothing of it.
    g_b_first_menu_display = false;
    screen->ShowNoProfileHint();
    EXPECT_FALSE(screen->GetNotice()->GetRender());
    g_b_first_menu_display = true;
    ReadProfilesFileOf(std::string());
    EXPECT_FALSE(BrProfilesFile::WasUnreadable());
    screen->ShowNoProfileHint();
    EXPECT_FALSE(screen->GetNotice()->GetRender());
}

// A save folder that takes no file from the start: the first screen says so and why, and says nothing of a
// file kept aside.
TEST(BrProfileScreenUnreadable, TheFirstScreenSaysTheSaveFolderTakesNoFileAndWhy)
{
    g_b_first_menu_display = true;
    BrOptionsTestApplication app;
    app.SetLanguage(
        LANGUAGE_FRENCH,
        {{"LOC40010", "Not read."}, {"LOC40016", "No file taken (%s)."}, {"LOC01540", "Make one."}});
    OpenWhereNoFileIsTaken();
    auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
    EXPECT_TRUE(screen->GetNotice()->GetRender());
    std::string const word = std::string("No file taken (") + std::strerror(ENOTDIR) + ").";
    EXPECT_EQ(screen->GetNotice()->GetText().ToUTF8(), word + " Make one.");
    app.GetProfile(0)->Activate(NoxUnicode("Ann"));
    screen->ShowNoProfileHint();
    EXPECT_EQ(screen->GetNotice()->GetText().ToUTF8(), word);
}
