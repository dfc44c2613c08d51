#include "BrCharacter.h"
#include "BrEnemyRoster.h"
#include "BrHudBoss.h"
#include "BrHudPlayer.h"
#include "BrSurvivalSpawnTable.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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
// picture the data holds; each name the survival waves spawn by gives a roster type.
TEST(BrEnemyRegistration, EveryRosterTypeHasItsCharacterEntryAndItsLifeBar)
{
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
            EXPECT_TRUE(std::filesystem::exists(testpaths::DataDir() + "/" + bar + ".tga"))
                << bar << ": a picture tools/hudgen draws";
        }
    }
    for (std::string const& type : kWithoutLifeBar)
        EXPECT_EQ(roster.count(type), 1u) << type << " is listed without a life bar but is no roster type";
    for (BrSurvivalSpawnTable::Row const& row : BrSurvivalSpawnTable::Rows())
        EXPECT_EQ(roster.count(row.type), 1u)
            << "the survival name " << row.name << " gives the type " << row.type;
}
