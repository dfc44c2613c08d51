#include "BrCharacter.h"
#include "BrEnemyRoster.h"
#include "BrHudBoss.h"
#include "BrHudPlayer.h"
#include "BrNames.h"
#include "BrSurvivalSpawnTable.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestHudgen.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
// Roster types that show no life bar, and why: a new type is not added here without a reason.
std::set<std::string> const kWithoutLifeBar = {
    "FratBoyVespa", // the scooter rider: only jumps and specials stop him, and the HUD shows him no bar
};

// The names of the shipped Characters.xml's entries.
std::set<std::string> CharacterEntries()
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    NoxXMLElement const* root = BrCharacter::GetCharactersDocument(&files)->GetXMLRoot();
    std::set<std::string> names;
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetChildCount() > 0)
            names.insert(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    return names;
}
} // namespace

// An enemy type is registered in several places whose omission fails silently in play (no bar on the HUD,
// an enemy the arena cannot bring): each type of the roster (the scene reader's, the editor's and the data
// check's list) has its entry in Characters.xml and its HUD life bar, a regular enemy's or a boss's, whose
// picture tools/hudgen draws (drawn afresh: one an earlier build left in the data folder proves nothing);
// each name the survival waves spawn by gives a roster type.
TEST(BrEnemyRegistration, EveryRosterTypeHasItsCharacterEntryAndItsLifeBar)
{
    TestTempDir pictures;
    ASSERT_EQ(testhudgen::Run(pictures), 0) << testfiles::ReadText(pictures.File("log"));
    std::set<std::string> const entries = CharacterEntries();
    std::set<std::string> roster;
    for (char const* type : BrEnemyRoster::Types())
    {
        SCOPED_TRACE(type);
        roster.insert(type);
        EXPECT_EQ(entries.count(type), 1u) << "no entry in Characters.xml";
        char const* enemyBar = BrHudPlayer::EnemyFrameAnimation(NoxUnicode(type));
        char const* bossBar = BrHudBoss::BossFrameAnimation(NoxUnicode(type));
        if (kWithoutLifeBar.count(type) != 0)
        {
            EXPECT_EQ(enemyBar, nullptr);
            EXPECT_EQ(bossBar, nullptr);
            continue;
        }
        EXPECT_TRUE((enemyBar != nullptr) != (bossBar != nullptr))
            << "a row in BrHudPlayer::EnemyFrameAnimation or BrHudBoss::BossFrameAnimation (one of them)";
        char const* bar = enemyBar != nullptr ? enemyBar : bossBar;
        if (bar != nullptr)
        {
            EXPECT_TRUE(std::filesystem::exists(pictures.Path() / "out" / (std::string(bar) + ".tga")))
                << bar << ": a picture no row of tools/hudgen/main.cpp draws (kEnemies, or kBosses)";
        }
    }
    for (std::string const& type : kWithoutLifeBar)
        EXPECT_EQ(roster.count(type), 1u) << type << " is listed without a life bar but is no roster type";
    for (BrSurvivalSpawnTable::Row const& row : BrSurvivalSpawnTable::Rows())
        EXPECT_EQ(roster.count(row.type), 1u)
            << "the survival name " << row.name << " gives the type " << row.type;
}

// An enemy's class, data and pictures without its row in the roster's table are never built: no scene may
// place it, the editor does not offer it. Every entry of Characters.xml is a hero's, the mentor's or a roster
// type's, and the roster has a row for each of the others, once.
TEST(BrEnemyRegistration, EveryCharacterEntryIsAHeroTheMentorOrARosterType)
{
    std::set<std::string> const heroes = {BrNames::Hero::RAZAD, BrNames::Hero::ZERIDO, BrNames::Hero::DOZI,
                                          BrNames::Hero::MENTOR};
    std::vector<char const*> const types = BrEnemyRoster::Types();
    std::set<std::string> known = heroes;
    known.insert(types.begin(), types.end());
    size_t enemies = 0;
    for (std::string const& entry : CharacterEntries())
    {
        EXPECT_EQ(known.count(entry), 1u) << "Characters.xml's entry " << entry
                                          << " is no hero's and no enemy type of the roster: a row of "
                                             "kRoster in game/src/Enemy/BrEnemyRoster.cpp";
        enemies += heroes.count(entry) == 0 ? 1 : 0;
    }
    EXPECT_EQ(types.size(), enemies)
        << "the rows of kRoster (game/src/Enemy/BrEnemyRoster.cpp), one for each "
           "entry of Characters.xml that is no hero's";
}

// An enemy's folder of sources (game/src/Enemy/<Name>/) comes with its tests (tests/game/Enemy/<Name>/) and
// with the frame counts and loop flags his states rely on, checked against the sprites in a table of
// data/checks/ (a line of one of his animations, whose names start with his folder's).
TEST(BrEnemyRegistration, EveryEnemyFolderHasItsTestsAndItsFrameChecks)
{
    namespace fs = std::filesystem;
    std::string checks;
    for (fs::directory_entry const& table : fs::directory_iterator(testpaths::SourceDir() + "/data/checks"))
        if (table.path().extension() == ".txt")
            checks += "\n" + testfiles::ReadText(table.path().string());
    int folders = 0;
    for (fs::directory_entry const& folder :
         fs::directory_iterator(testpaths::SourceDir() + "/game/src/Enemy"))
    {
        if (!folder.is_directory())
            continue;
        ++folders;
        std::string const name = folder.path().filename().string();
        bool tested = false;
        fs::path const tests = fs::path(testpaths::SourceDir()) / "tests/game/Enemy" / name;
        std::error_code none; // no folder: no tests
        for (fs::directory_entry const& file : fs::directory_iterator(tests, none))
            tested = tested || file.path().extension() == ".cpp";
        EXPECT_TRUE(tested) << "game/src/Enemy/" << name << "/ has no tests in tests/game/Enemy/" << name
                            << "/ (see tests/game/Enemy/RiotCop/BrRiotCopTest.cpp)";
        EXPECT_NE(checks.find("\n" + name), std::string::npos)
            << "game/src/Enemy/" << name
            << "/: no table of data/checks/ gives the frame counts and loop flags of "
            << "his animations (see data/checks/frames-riotcop-zev.txt)";
    }
    EXPECT_GT(folders, 0);
}
