// Data a modder breaks, refused by the game (at start-up, or when the scene loads) and by the data build's
// check, with one message naming the file and the element.
#include "BrDataSetCheck.h"
#include "../Editor/BrSceneTestDocument.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
// One damage to one shipped file: the first `find` after `anchor` becomes `replace`.
struct DataDamage
{
    char const* file;
    char const* anchor;
    char const* find;
    char const* replace;
    std::string message;
};

bool IsSceneFile(std::string const& file)
{
    return file.rfind("L1S", 0) == 0;
}

std::string Damaged(DataDamage const& damage)
{
    std::string text = BrSceneTestDocument::ReadFile(testpaths::DataDir() + "/" + damage.file);
    size_t const anchor = text.find(damage.anchor);
    size_t const at = anchor == std::string::npos ? anchor : text.find(damage.find, anchor);
    if (at == std::string::npos)
        return std::string();
    return text.replace(at, std::string(damage.find).size(), damage.replace);
}

// What the game says: the start-up check of the whole data set, or the load of the scene.
std::string GameMessage(DataDamage const& damage, std::string const& text)
{
    try
    {
        if (IsSceneFile(damage.file))
        {
            BrSceneTestDocument::BrSceneTestApp app;
            BrApplication::RegisterSceneKinds(*app.GetScene());
            std::string const name = std::filesystem::path(damage.file).stem().string();
            app.WriteScene(name, text);
            app.GetScene()->Load(NoxUnicode(name.c_str()), false);
        }
        else
        {
            TestTempDir folder;
            testfiles::WriteText(folder.File(damage.file), text);
            NoxFileManager files;
            files.AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
            files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
            BrDataSetCheck::CheckStartUpFiles(&files);
        }
    }
    catch (NoxException const& e)
    {
        return e.GetMessage();
    }
    return "no error";
}

// What the data build says of the shipped set with that one file damaged: its exit status and output.
std::pair<int, std::string> DatacheckRun(DataDamage const& damage, std::string const& text,
                                         TestTempDir const& dir)
{
    std::filesystem::path const folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    for (auto const& entry : std::filesystem::directory_iterator(testpaths::DataDir()))
        if (entry.path().filename() != damage.file)
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    testfiles::WriteText((folder / damage.file).string(), text);
    std::string command = "'" + testpaths::BinDir() + "/datacheck' '" + folder.string() + "'";
    for (auto const& table : std::filesystem::directory_iterator(testpaths::SourceDir() + "/data/checks"))
        command += " '" + table.path().string() + "'";
    command += " > '" + dir.File("log") + "' 2>&1";
    int const result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace

TEST(BrDataSetCheck, DamagedDataIsRefusedByTheGameAndTheDataBuildNamingFileAndElement)
{
    std::string const scene1 = " (file \"L1S1.xml\", element ";
    std::string const scene2 = " (file \"L1S2.xml\", element ";
    DataDamage const cases[] = {
        {"Characters.xml", "<Name>Razad</Name>", "<HitPoints>100</HitPoints>", "<HitPoints></HitPoints>",
         "Invalid value in Characters.xml, 'HitPoints' must be a whole number from 1 to 1000000, "
         "found nothing (element 'HitPoints' of 'Razad')"},
        {"Characters.xml", "<Name>Razad</Name>", "<HitPoints>100</HitPoints>", "",
         "Missing node in Characters.xml, every entry needs 'HitPoints' (element 'HitPoints' of 'Razad')"},
        {"Characters.xml", "<Name>Zerido</Name>", "<HitPoints>100</HitPoints>", "<HitPoints>-5</HitPoints>",
         "Invalid value in Characters.xml, 'HitPoints' must be a whole number from 1 to 1000000, found '-5' "
         "(element 'HitPoints' of 'Zerido')"},
        {"Characters.xml", "<Name>Dozi</Name>", "<Lives>3</Lives>", "<Lives>-1</Lives>",
         "Invalid value in Characters.xml, 'Lives' must be a whole number from 1 to 99, found '-1' "
         "(element 'Lives' of 'Dozi')"},
        {"Characters.xml", "<Name>Razad</Name>", "<Speed>1.4</Speed>", "<Speed>nan</Speed>",
         "Invalid value in Characters.xml, 'Speed' must be a number from 0.1 to 10, found 'nan' "
         "(element 'Speed' of 'Razad')"},
        {"Characters.xml", "<Name>RiotCop</Name>", "<Speed>0.9</Speed>", "<Speed>1e308</Speed>",
         "Invalid value in Characters.xml, 'Speed' must be a number from 0.1 to 10, found '1e308' "
         "(element 'Speed' of 'RiotCop')"},
        {"Characters.xml", "<Characters>", "<Name>Dozi</Name>", "<Name>Dozy</Name>",
         "Missing entry in Characters.xml, no 'Character' is named 'Dozi' "
         "(element 'Character' of 'Characters')"},
        {"L1S1.xml", "<PlayerStart>", "<XPos>-400.000000</XPos>", "<XPos>nan</XPos>",
         "Invalid value while loading scene, 'XPos' must be a number from -1000000 to 1000000, found 'nan'" +
             scene1 + "0 \"PlayerStart\")"},
        {"L1S1.xml", "<ID>27</ID>", "<YPos>-180.000000</YPos>", "<YPos>1e308</YPos>",
         "Invalid value while loading scene, 'YPos' must be a number from -1000000 to 1000000, "
         "found '1e308'" +
             scene1 + "28 \"Enemy\")"},
        {"L1S2.xml", "<Type>ZEV</Type>", "<Weapon>0</Weapon>", "<Weapon>1</Weapon>",
         "Invalid link while loading scene, the enemy's 'Weapon' names the 'Decoration' of level ID 1, "
         "not a 'Weapon'" +
             scene2 + "43 \"Enemy\")"},
        {"L1S2.xml", "<Type>FratBoy3</Type>\n<XPos>5250", "<ToSpawnOnDeath>\n</ToSpawnOnDeath>",
         "<ToSpawnOnDeath>\n<ID>42</ID>\n</ToSpawnOnDeath>",
         "Invalid link while loading scene, enemies spawn each other on knock-out in a circle "
         "(42 -> 43 -> 42)" +
             scene2 + "43 \"Enemy\")"},
        {"Weapons.xml", "<Type>Golf</Type>", "<CollisionZone>", "<Grip/><CollisionZone>",
         "Invalid node found in Weapons.xml, should be 'CollisionZone' (found 'Grip' in the entry 'Golf', "
         "file \"Weapons.xml\")"},
        {"Weapons.xml", "<Type>Taser</Type>", "<XPos>-35</XPos>", "<XPos>nan</XPos>",
         "Invalid value in Weapons.xml, 'XPos' must be a number from -1000000 to 1000000 (found 'nan' in the "
         "entry "
         "'Taser', file \"Weapons.xml\")"},
        {"Characters.xml", "<Name>Helico</Name>", "<Hit1Range>2200</Hit1Range>", "",
         "Missing node in Characters.xml, the helicopter's strafe length needs 'Hit1Range' (element "
         "'Hit1Range' of 'Helico')"},
    };
    for (DataDamage const& damage : cases)
    {
        SCOPED_TRACE(std::string(damage.file) + ": " + damage.replace);
        std::string const text = Damaged(damage);
        ASSERT_FALSE(text.empty()) << "the shipped file no longer holds what the case changes";
        EXPECT_EQ(GameMessage(damage, text), damage.message);
        TestTempDir dir;
        auto const run = DatacheckRun(damage, text, dir);
        EXPECT_EQ(run.first, 1) << run.second;
        EXPECT_NE(run.second.find(damage.message), std::string::npos) << run.second;
    }
}

// A weapon entry without its ground polygon, or with too few points to enclose any ground, could never be
// picked up: both are refused naming the entry.
TEST(BrDataSetCheck, AWeaponWithoutACollisionZoneIsRefusedNamingTheEntry)
{
    std::string const weapons =
        "<Weapons><Weapon><Type>Golf</Type><CollisionZone><XPos>-55</XPos><YPos>-30</YPos><XPos>55</XPos>"
        "<YPos>-30</YPos><XPos>55</XPos><YPos>-4</YPos></CollisionZone></Weapon>%s</Weapons>";
    struct
    {
        char const* entry;
        char const* message;
    } const cases[] = {
        {"<Weapon><Type>Taser</Type></Weapon>", "The index at which you are trying to access an element is "
                                                "out of bounds (no 'CollisionZone' after the "
                                                "'Type' in the entry 'Taser', file \"Weapons.xml\")"},
        {"<Weapon><Type>Taser</Type><CollisionZone/></Weapon>",
         "Invalid node found in Weapons.xml, a 'CollisionZone' needs at least 3 points (found 0 in the entry "
         "'Taser', file \"Weapons.xml\")"},
        {"<Weapon><Type>Taser</Type><CollisionZone><XPos>1</XPos><YPos>1</YPos><XPos>2</XPos><YPos>2</YPos>"
         "</CollisionZone></Weapon>",
         "Invalid node found in Weapons.xml, a 'CollisionZone' needs at least 3 points (found 2 in the entry "
         "'Taser', file \"Weapons.xml\")"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.entry);
        std::string text = weapons;
        text.replace(text.find("%s"), 2, c.entry);
        EXPECT_EQ(GameMessage(DataDamage{"Weapons.xml", "", "", "", ""}, text), c.message);
    }
}
