#include "BrLevel.h"

#include "BrLevelException.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrProfile.h"
#include "BrSceneTestDocument.h"
#include "NoxFileManager.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <functional>

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

namespace
{
// Levels of three and two scenes; each level's first child is skipped, even when it is a "Scene".
std::string const kTwoLevels = "<Levels>"
                               "<Level><Scene>Skipped</Scene><Scene>A1</Scene><Scene>A2</Scene><Scene>A3</Scene></Level>"
                               "<Level><Name>2</Name><Scene>B1</Scene><Scene>B2</Scene></Level>"
                               "</Levels>";

class BrLevelTestApp : public BrSceneTestApp
{
public:
    // The list is only read when every scene it names has its file.
    explicit BrLevelTestApp(std::string const& levels, std::initializer_list<char const*> scenes = {})
    {
        std::ofstream(saves.Path() / "Levels.xml") << levels;
        for (char const* scene : scenes)
            WriteScene(scene, Scene(""));
        m_pLevel = new BrLevel(this);
        SetMainMenu(new BrMainMenu(this));
        LoadProfiles();
    }
};

std::string LevelError(std::function<void()> const& call)
{
    try
    {
        call();
    }
    catch (BrLevelException const& error)
    {
        return error.GetMessage();
    }
    return "no error";
}
} // namespace

TEST(BrLevel, NextSceneWalksTheLevelsRecordsEachFinishedLevelAndStopsAfterTheLast)
{
    BrLevelTestApp app(kTwoLevels, {"A1", "A2", "A3", "B1", "B2"});
    BrLevel* level = app.GetLevel();
    BrProfile* profile = app.GetCurrentProfile();
    profile->SetDifficulty(DIFFICULTY_HARD);
    struct Step
    {
        unsigned int level, scene;
        char const* screen;
        int reached; // last level reached at Hard after the step
    };
    Step const steps[] = {{0, 1, "A2", 0}, {0, 2, "A3", 0}, {1, 0, "B1", 1}, {1, 1, "B2", 1}};
    for (Step const& step : steps)
    {
        SCOPED_TRACE(step.screen);
        level->LoadNextScene();
        EXPECT_EQ(level->GetCurrentLevelIndex(), step.level);
        EXPECT_EQ(level->GetCurrentLevelScene(), step.scene);
        EXPECT_EQ(app.LoadingScreenScene(), step.screen); // past the end no new screen is asked for
        EXPECT_EQ(profile->GetLastLevelDifficulty(DIFFICULTY_HARD), step.reached);
    }
    // A list that ends before the story does: the level is recorded, and the caller is told rather than
    // left with no scene to show.
    EXPECT_EQ(LevelError([&] { level->LoadNextScene(); }),
              "Level 2 is the last the list holds, but the story goes on to level 3 of 7 (file \"Levels.xml\")");
    EXPECT_EQ(level->GetCurrentLevelIndex(), 2u);
    EXPECT_EQ(app.LoadingScreenScene(), "B2");
    EXPECT_EQ(profile->GetLastLevelDifficulty(DIFFICULTY_HARD), 2);
    // After the last level: an error the caller handles, nothing changed.
    EXPECT_EQ(LevelError([&] { level->LoadNextScene(); }),
              "You tried to load a scene after the last level (file \"Levels.xml\")");
    EXPECT_EQ(level->GetCurrentLevelIndex(), 2u);

    level->LoadScene(1, 0);
    EXPECT_EQ(level->GetCurrentLevelIndex(), 1u);
    EXPECT_EQ(level->GetCurrentLevelScene(), 0u);
    EXPECT_EQ(app.GetPendingSceneName(), "B1");
}

TEST(BrLevel, LoadSceneChecksEverythingBeforeChangingAnything)
{
    BrLevelTestApp app("<Levels><Level><N/><Scene>A1</Scene><Scene>A2</Scene><Scene>A3</Scene></Level>"
                       "<Stage><N/><Scene>B1</Scene></Stage>"
                       "<Level><N/><Scene>C1</Scene><Other>C2</Other></Level>"
                       "<Level><N/></Level></Levels>",
                       {"A1", "A2", "A3", "B1", "C1", "C2"});
    BrLevel* level = app.GetLevel();
    level->LoadScene(0, 2);
    EXPECT_EQ(app.GetPendingSceneName(), "A3");
    struct Row
    {
        unsigned int level, scene;
        char const* message;
    } const rows[] = {
        {4, 0, "You tried to load a level that doesn't exist"},
        {0, 3, "You tried to load a scene that doesn't exist"},
        {1, 0, "Invalid node while loading level, should be 'Level'"},
        {2, 1, "Invalid node while loading level, should be 'Scene'"},
        {3, 0, "You tried to load a scene that doesn't exist"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(LevelError([&] { level->LoadScene(row.level, row.scene); }),
                  std::string(row.message) + " (file \"Levels.xml\")");
        EXPECT_EQ(level->GetCurrentLevelIndex(), 0u);
        EXPECT_EQ(level->GetCurrentLevelScene(), 2u);
        EXPECT_EQ(app.GetPendingSceneName(), "A3");
    }
    // Finishing level 0 enters a level element of another name.
    EXPECT_EQ(LevelError([&] { level->LoadNextScene(); }),
              "Invalid node while loading level, should be 'Level' (file \"Levels.xml\")");
}

TEST(BrLevel, EmptyOrWronglyRootedLevelListsAreErrors)
{
    struct Row
    {
        char const* text;
        char const* message;
    } const rows[] = {
        {"", "The level list is empty (file \"Levels.xml\")"},
        {"<Level><N/><Scene>A</Scene></Level>", "Invalid node while loading level, should be 'Levels' (file \"Levels.xml\")"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.text);
        BrLevelTestApp app(row.text);
        EXPECT_EQ(LevelError([&] { app.GetLevel()->LoadScene(0, 0); }), row.message);
        EXPECT_EQ(LevelError([&] { app.GetLevel()->LoadNextScene(); }), row.message);
        EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode());
    }
}

// A player's pause or drop-in asked in the frame where the scene ends must not cost the next scene: the
// level would stand still for good (met in play: a second player dropped in as the van of level 2 crashed).
TEST(BrLevel, TheNextSceneBeatsAPauseOrADropInAskedInTheSameFrame)
{
    for (int asked = 0; asked < 2; ++asked)
    {
        SCOPED_TRACE(asked == 0 ? "pause" : "drop-in");
        BrLevelTestApp app(kTwoLevels, {"A1", "A2", "A3", "B1", "B2"});
        BrMainMenu* menu = app.GetMainMenu();
        BrMainMenuState* screen = asked == 0 ? static_cast<BrMainMenuState*>(new BrMainMenuStatePauseScreen(menu))
                                             : new BrMainMenuStateDropInScreen(menu);
        menu->ChangeScreen(screen, 100000.0f);
        ASSERT_TRUE(menu->IsChangingScreen());
        app.GetLevel()->LoadNextScene();
        EXPECT_EQ(app.LoadingScreenScene(), "A2");
    }
}

// The start reads the level list as play reads it, through the same read as every data file: a copy beside
// the archive, which is not read, is told once by that read, and play opens the list the start read; a list
// that cannot be read is left for play to refuse, as it was.
TEST(BrLevel, TheStartReadsTheLevelListAsPlayDoesAndItsReadTellsACopyThatIsNotRead)
{
    BrLevelTestApp app(kTwoLevels, {"A1", "A2", "A3", "B1", "B2", "C1"});
    testfiles::WriteBytes("Data.vbf",
                          testfiles::MakeArchive({{"Levels.xml", "<Levels><Level><Name>1</Name>"
                                                                 "<Scene>C1</Scene></Level></Levels>"}}));
    NoxFileManager* files = app.GetFileManager();
    files->AddBigFile(NoxUnicode("Data.vbf"));
    testing::internal::CaptureStderr();
    app.GetLevel()->ReadLevelList();
    EXPECT_NE(files->GetFile(NoxUnicode("Levels.xml")), nullptr) << "the list the start read stays for play";
    app.GetLevel()->CheckScene(0, 0);
    EXPECT_EQ(LevelError([&] { app.GetLevel()->CheckScene(0, 1); })
                  .find("You tried to load a scene that doesn't exist"),
              0u)
        << "the archive's list";
    std::string const told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "The file \"./Levels.xml\" is not read: the archive \"Data.vbf\" holds another copy of "
                    "\"Levels.xml\", which is read instead.\n");

    BrLevelTestApp broken("<Levels><Level>", {});
    EXPECT_NO_THROW(broken.GetLevel()->ReadLevelList());
    EXPECT_ANY_THROW(broken.GetLevel()->CheckScene(0, 0));
}

TEST(BrLevel, TheShippedLevelListNamesScenesThatExist)
{
    std::filesystem::path const folder = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    BrLevelTestApp app(ReadFile(folder / "Levels.xml"));
    BrLevel* level = app.GetLevel();
    level->LoadScene(0, 0);
    std::vector<std::string> scenes{app.GetPendingSceneName().ToUTF8()};
    for (int i = 0; i < 2; ++i)
    {
        level->LoadNextScene();
        scenes.push_back(app.LoadingScreenScene());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"L1S1", "L1S2", "L1S3"}));
    for (std::string const& scene : scenes)
        EXPECT_TRUE(std::filesystem::exists(folder / (scene + ".xml"))) << scene;
}

// The whole list is checked when it is read, before any scene is asked for: a broken entry in a later level
// stops the first scene too, and a list read again is checked again.
TEST(BrLevel, EveryNamedSceneMustHaveItsFileWhenTheListIsRead)
{
    std::string const levels = "<Levels><Level><N/><Scene>A1</Scene></Level>"
                               "<Level><N/><Scene>B1</Scene><Scene>B2</Scene></Level></Levels>";
    BrLevelTestApp app(levels, {"A1", "B1"});
    BrLevel* level = app.GetLevel();
    std::string const missing =
        "Level 2, scene 2 names the scene \"B2\", but the data has no file \"B2.xml\" (file \"Levels.xml\")";
    EXPECT_EQ(LevelError([&] { level->LoadScene(0, 0); }), missing);
    EXPECT_EQ(LevelError([&] { level->LoadNextScene(); }), missing);
    EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode());

    app.WriteScene("B2", Scene(""));
    level->LoadScene(0, 0);
    EXPECT_EQ(app.GetPendingSceneName(), "A1");

    // Read anew from a file that lost a scene's name.
    app.GetFileManager()->DeleteNoxFile(app.GetFileManager()->GetFile("Levels.xml"));
    std::ofstream(app.saves.Path() / "Levels.xml")
        << "<Levels><Level><N/><Scene>A1</Scene><Scene/></Level></Levels>";
    EXPECT_EQ(LevelError([&] { level->LoadScene(0, 0); }),
              "Level 1, scene 2 names no scene (file \"Levels.xml\")");
}

// A level list beyond 1 MiB is refused before it is parsed, by the game as by the data check (one check);
// one just within the bound is read.
TEST(BrLevel, ALevelListBeyondOneMebibyteIsRefusedUnread)
{
    std::string const within = kTwoLevels + std::string(BrLevel::MAX_LEVELS_FILE_BYTES - kTwoLevels.size(), ' ');
    BrLevelTestApp fits(within, {"A1", "A2", "A3", "B1", "B2"});
    EXPECT_NO_THROW(fits.GetLevel()->CheckScene(0, 0));

    BrLevelTestApp over(within + " ", {"A1", "A2", "A3", "B1", "B2"});
    std::string const message = "Levels.xml holds 1048577 bytes, more than the 1048576 (1 MiB) a level list may "
                                "hold (file \"Levels.xml\")";
    EXPECT_EQ(LevelError([&] { over.GetLevel()->CheckScene(0, 0); }), message);
    EXPECT_EQ(LevelError([] { BrLevel::CheckLevelsFileSize(BrLevel::MAX_LEVELS_FILE_BYTES + 1); }), message);
}

// The whole story's list: after the seventh level the last scene's script shows what follows.
TEST(BrLevel, TheStoryEndsQuietlyAfterItsSeventhLevel)
{
    std::string levels = "<Levels>";
    std::vector<char const*> const scenes{"S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    for (char const* scene : scenes)
        levels += std::string("<Level><N/><Scene>") + scene + "</Scene></Level>";
    BrLevelTestApp app(levels + "</Levels>", {"S1", "S2", "S3", "S4", "S5", "S6", "S7"});
    app.GetLevel()->LoadScene(6, 0);
    EXPECT_EQ(LevelError([&] { app.GetLevel()->LoadNextScene(); }), "no error");
    EXPECT_EQ(app.GetLevel()->GetCurrentLevelIndex(), 7u);
}

// A list that would play an arena in the story, a scene twice, or another level's opening in a level, is
// refused when it is read, as the data check refuses it.
TEST(BrLevel, AListPlayingAnArenaOrASceneTwiceIsRefusedWhenRead)
{
    struct Row
    {
        char const* what;
        char const* levels;
        char const* message;
    } const rows[] = {
        {"an arena as a story scene",
         "<Levels><Level><N/><Scene>A1</Scene><Scene>Survie-Arena1</Scene></Level></Levels>",
         "Level 1, scene 2 names \"Survie-Arena1\", a survival arena, not a story scene (file \"Levels.xml\")"},
        {"a scene named twice", "<Levels><Level><N/><Scene>A1</Scene><Scene>A1</Scene></Level></Levels>",
         "Level 1, scene 2 names the scene \"A1\" again, as level 1, scene 1 does: a scene is played once (file "
         "\"Levels.xml\")"},
        {"another level's first scene",
         "<Levels><Level><N/><Scene>A1</Scene><Scene>B1</Scene></Level><Level><N/><Scene>B1</Scene></Level>"
         "</Levels>",
         "Level 2, scene 1 names the scene \"B1\" again, as level 1, scene 2 does: a scene is played once (file "
         "\"Levels.xml\")"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        BrLevelTestApp app(row.levels, {"A1", "B1", "Survie-Arena1"});
        EXPECT_EQ(LevelError([&] { app.GetLevel()->LoadScene(0, 0); }), row.message);
        EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode());
    }
}
