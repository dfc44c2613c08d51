/*
 * Checks the application object without opening a window: language codes, constructor defaults,
 * texture filtering, the save folder, size requests, teardown and the services it offers through
 * the profile host. Tests of a bare object build BrApplication and call it at once; those that
 * need a scene, profiles or devices build BrTestApplication and, for the profile checks, call
 * LoadProfiles first. The host comes from a static getter, so an application has to be alive when
 * it is used. The language and XDG_DATA_HOME belong to the process rather than to an application,
 * so scoped objects set them for the length of a test.
 */
#include "BrApplication.h"

#include "BrApplicationProfileHost.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrTestApplication.h"
#include "NoxException.h"
#include "NoxTexture.h"
#include "OnSetTextureFromImage.h"
#include "TestScopedEnv.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The language is a program-wide setting: each test leaves it at English.
struct LanguageGuard
{
    // The destructor runs on any way out of the test, an early return included. It relies on "en"
    // being an accepted code, since an unknown one would leave the last case's language in place.
    ~LanguageGuard() { BrApplication::SetLangageFromCommandLine("en"); }
};
} // namespace

TEST(BrApplication, LanguageFromTheCommandLine)
{
    LanguageGuard guard;
    struct Case
    {
        // Applied first, so that a row's result doesn't depend on the row above it.
        char const* before;
        char const* argument;
        BrLanguage expected;
    };
    Case const cases[] = {
        {"en", "it", LANGUAGE_ITALIAN}, {"en", "fr", LANGUAGE_FRENCH}, {"en", "sp", LANGUAGE_SPANISH},
        {"en", "ge", LANGUAGE_GERMAN},  {"fr", "en", LANGUAGE_ENGLISH}, {"en", "IT", LANGUAGE_ENGLISH},
        {"en", "ita", LANGUAGE_ENGLISH}, {"en", "i", LANGUAGE_ENGLISH},  {"en", "", LANGUAGE_ENGLISH},
        {"en", nullptr, LANGUAGE_ENGLISH}, {"ge", "xx", LANGUAGE_GERMAN}, // an unknown code keeps the earlier one
    };
    for (Case const& c : cases)
    {
        // Both calls write the same setting. In the row {"ge", "xx"} the first makes it German and
        // the second is refused, so German stays. The row {"fr", "en"} starts away from English to
        // show that "en" is really applied and not just the value already there.
        BrApplication::SetLangageFromCommandLine(c.before);
        BrApplication::SetLangageFromCommandLine(c.argument);
        EXPECT_EQ(BrApplication::GetLangageFromCommandLine(), c.expected) << (c.argument ? c.argument : "null");
    }
}

TEST(BrApplication, OnlyTheFiveLanguageCodesAreAccepted)
{
    for (char const* code : {"fr", "en", "sp", "it", "ge"})
        EXPECT_TRUE(BrApplication::IsLanguageCode(code)) << code;
    // The refused texts cover the empty string, capitals, a longer and a shorter text, a leading
    // space, and the usual codes "de" and "es", for which the game has "ge" and "sp".
    for (char const* text : {"", "FR", "eng", "e", "de", "es", " fr"})
        EXPECT_FALSE(BrApplication::IsLanguageCode(text)) << text;
    EXPECT_FALSE(BrApplication::IsLanguageCode(nullptr));
}

TEST(BrApplication, ConstructionDefaults)
{
    // Neither Initialise nor LoadProfiles is called, so these values are the constructor's own
    // work: counts are zero and the scene, menu and fonts are still null.
    BrApplication app;
    EXPECT_EQ(app.GetVersionName(), "Beta Build 0.3");
    EXPECT_EQ(app.GetBaseScrollingSpeed(), 300.0f);
    EXPECT_FALSE(app.GetAutoScroll());
    EXPECT_FALSE(app.GetIsScrolling());
    EXPECT_FALSE(app.GetScrollBlock());
    EXPECT_TRUE(app.GetDamageActif());
    EXPECT_FALSE(app.GetFriendlyFire());
    EXPECT_FALSE(app.IsFading());
    EXPECT_FALSE(app.WindowSizeRequested());
    // 800 x 600 holds only until start-up, which puts the desktop's size in its place.
    EXPECT_EQ(app.GetGameRes()->GetCurrentScrRes().width, 800u);
    EXPECT_EQ(app.GetGameRes()->GetCurrentScrRes().height, 600u);
    EXPECT_EQ(app.GetPlayerCount(), 0u);
    EXPECT_EQ(app.GetProfileCount(), 0u);
    EXPECT_EQ(app.GetCurrentProfile(), nullptr);
    EXPECT_EQ(app.GetScene(), nullptr);
    EXPECT_EQ(app.GetMainMenu(), nullptr);
    EXPECT_EQ(app.GetBubbleFont(), nullptr);
    // Installed for the profiles and achievements.
    EXPECT_NE(BrProfileHost::Get(), nullptr);
}

TEST(BrApplication, TextureHookGivesNearestFilteringToListedImagesOnly)
{
    struct Case
    {
        char const* name;
        MIPMAP_METHOD expected;
    };
    Case const cases[] = {
        {"L11_P4_Parquet.tga", MIPMAP_NEAREST},
        {"l11_p4_parquet.tga", MIPMAP_LINEAR}, // case counts
        {"L11_P4_Parquet", MIPMAP_LINEAR},     // so does the extension
        {"L62_P2_Sol_02.tga", MIPMAP_LINEAR},  // listed without its extension: never matches a file
        {"L42_P2_BureauCubicle", MIPMAP_NEAREST},
        {"Menu_BoutonPetitSelect.tga", MIPMAP_NEAREST},
        {"Typo_Score.tga", MIPMAP_LINEAR},
    };
    for (Case const& c : cases)
    {
        // A new texture for each row keeps the filter chosen for one name from passing for the
        // result of the next. The row gives the hook nothing but a file name to decide by.
        NoxTexture texture;
        texture.SetImageFileName(c.name);
        OnSetTextureFromImage(&texture);
        EXPECT_EQ(texture.GetMipMapMethod(), c.expected) << c.name;
    }
    // Nothing is compared here: the test passes if the call returns.
    OnSetTextureFromImage(nullptr);
}

TEST(BrApplication, SaveFolderIsMadeUnderTheUserDataFolder)
{
    TestTempDir temp;
    // Set before the application exists, so that the folder is made inside the temporary one and
    // not among the user's real files.
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());
    BrApplication app;
    NoxUnicode path;
    ASSERT_TRUE(app.GetSaveDataPath(path));
    // The path ends in a slash, so a caller can append a file name to it directly.
    std::string expected = temp.Path().string() + "/TheBrawlers/";
    EXPECT_EQ(path.ToUTF8(), expected);
    EXPECT_TRUE(BrApplication::DoesDirectoryExist(expected.c_str()));
}

TEST(BrApplication, SaveFolderThatCannotBeMadeRaises)
{
    TestTempDir temp;
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the application looks. A plain file with the folder's name makes it impossible to create the
    // directory.
    std::ofstream(temp.File("TheBrawlers")) << "a file in the way";
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());
    BrApplication app;
    NoxUnicode path;
    try
    {
        app.GetSaveDataPath(path);
        FAIL() << "no exception";
    }
    catch (NoxException const& e)
    {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: 0 when the message begins with the text, npos otherwise. What follows the prefix
        // is left free.
        EXPECT_EQ(std::string(e.GetMessage()).rfind("Can't create the directory containing saves", 0), 0u)
            << e.GetMessage();
    }
}

TEST(BrApplication, WindowSizeRequestsKeepTheLastOneUntilCarriedOut)
{
    BrApplication app;
    app.SetWindowSize(1280, 720);
    // The flag says that a request is waiting, not which size it holds, so one reset is enough
    // after two requests.
    app.RegisterWindowSizeRequest(800, 600);
    EXPECT_TRUE(app.WindowSizeRequested());
    app.ResetWindowSizeRequest();
    EXPECT_FALSE(app.WindowSizeRequested());
    // A request with a zero side is dropped without touching a window (there is none here).
    app.SetWindowSize(0, 600);
    BrTestApplication headless;
    headless.SetWindowSize(0, 600);
    // No frame runs in this test, so the step that deals with waiting requests is called by hand.
    headless.MonitorWindowSizeRequest();
    EXPECT_FALSE(headless.WindowSizeRequested());
}

TEST(BrApplication, DeleteSceneReleasesEveryService)
{
    BrTestApplication app;
    app.LoadProfiles();
    // These two checks give the later null checks their meaning: the objects were there and
    // DeleteScene took them away.
    ASSERT_NE(app.GetScene(), nullptr);
    ASSERT_NE(app.GetFadeScreen(), nullptr);
    app.DeleteScene();
    EXPECT_EQ(app.GetScene(), nullptr);
    EXPECT_EQ(app.GetHud(), nullptr);
    EXPECT_EQ(app.GetEditor(), nullptr);
    EXPECT_EQ(app.GetFxGenerator(), nullptr);
    EXPECT_EQ(app.GetOnomatopoeiaManager(), nullptr);
    EXPECT_EQ(app.GetFadeScreen(), nullptr);
    EXPECT_EQ(app.GetProfileCount(), 0u);
    EXPECT_EQ(app.GetCurrentProfile(), nullptr);
    // The HUD root itself outlives the scene, so whatever the services hung under it must be gone.
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), 0u);
    // A second call finds nothing to release.
    app.DeleteScene();
}

TEST(BrApplication, ProfileHostAnswersFromTheApplication)
{
    BrTestApplication app;
    app.LoadProfiles();
    BrProfileHost* host = BrProfileHost::Get();
    ASSERT_NE(host, nullptr);
    // Pointers are compared: the host must hand out the application's own objects, not equal
    // copies.
    EXPECT_EQ(host->GetCurrentProfile(), app.GetCurrentProfile());
    EXPECT_EQ(host->GetFileManager(), app.GetFileManager());
    EXPECT_EQ(host->GetInputDevice(DEVICE_KEYBOARD), app.keyboard);
    EXPECT_EQ(host->GetPlayerType(0), NoxUnicode());
    // Starting from 1 shows that the call wrote the 0 and did not merely leave the variable alone.
    unsigned int width = 1, height = 1;
    host->GetWindowSize(width, height);
    EXPECT_EQ(width, 0u); // no window
    // A size set through the host becomes a waiting request, just as one set on the application
    // does.
    host->SetWindowSize(1280, 720);
    EXPECT_TRUE(app.WindowSizeRequested());
    // Without a localisation kit a key stands for itself.
    EXPECT_EQ(host->GetLocText("LOC00001"), "LOC00001");
    app.GetHud()->Init();
    host->ShowAchievementPopUp("Title", "Text", "Icon");
    EXPECT_EQ(app.GetHud()->GetPopUp()->GetTitle()->GetText(), "Title");
    EXPECT_TRUE(app.GetHud()->GetPopUp()->GetRender());
}

TEST(BrApplication, TimeAttackTimeOutAsksForTheGameOverScreen)
{
    BrTestApplication app;
    BrMainMenu* menu = new BrMainMenu(&app);
    app.SetMainMenu(menu);
    BrProfileHost::Get()->OnTimeAttackTimeOut();
    // No frame has run, so the screen is still only pending. The cast gives null for no screen or
    // for one of another type, and the assertion then stops the test before the pointer is used.
    auto* screen = dynamic_cast<BrMainMenuStateGameOverScreen*>(menu->GetPendingScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetText(), "0");
    EXPECT_FALSE(screen->GetLeadsToCredits());
    // The fade is at full strength at once, while the change of screen is still to come.
    EXPECT_EQ(app.GetFadeAlpha(), 1.0f);
    EXPECT_TRUE(app.IsFading());
}

// At start-up the temporary files that killed saves left are removed from the save folder and from the data
// folders the editor saves scenes to; other files, and those of a running copy, stay.
TEST(BrApplication, StartUpRemovesTheTemporaryFilesOfKilledSavesInTheFoldersItWrites)
{
    BrTestApplication app;
    // The number after ".tmp" is a process number. This one is far above those Linux gives out, so
    // its owner can't be running.
    std::string const dead = ".tmp2147483647_3";
    // This test's own process number stands for a copy of the game that is still running.
    std::string const alive = ".tmp" + std::to_string(getpid()) + "_1000";
    std::vector<std::filesystem::path> const removed = {app.saves.Path() / (".Profiles.xml" + dead),
                                                        app.data.Path() / (".L1S1.xml" + dead),
                                                        app.data.Path() / (".Obstacles.xml" + dead)};
    // A file goes only if its name has the leading dot and its process is dead. The first of these
    // fails on the process, the second lacks the dot, and the third is an ordinary scene file.
    std::vector<std::filesystem::path> const kept = {app.saves.Path() / (".Profiles.xml" + alive),
                                                     app.data.Path() / ("L1S1.xml" + dead),
                                                     app.data.Path() / "L1S1.xml"};
    for (auto const& path : removed)
        std::ofstream(path) << "partial";
    for (auto const& path : kept)
        std::ofstream(path) << "partial";

    // Only the save folder is passed in; the application finds the data folder by itself.
    app.RemoveStaleTemporaries(NoxUnicode((app.saves.Path().string() + "/").c_str()));

    for (auto const& path : removed)
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (auto const& path : kept)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
}
