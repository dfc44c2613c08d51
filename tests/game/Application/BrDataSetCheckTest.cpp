// Data a modder breaks, refused by the game (at start-up, or when the scene loads) and by the data build's
// check, with one message naming the file and the element.
#include "BrDataSetCheck.h"
#include "../Scene/BrSceneTestDocument.h"
#include "BrArena.h"
#include "BrDialogBook.h"
#include "BrLevel.h"
#include "BrLocKit.h"
#include "BrScene.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"
#include "TestDataCheck.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
// One damage to one shipped file: the first `find` after `anchor` becomes `replace`.
struct DataDamage
{
    // Decides which route GameMessage takes and the name the damaged copy is written under, so it
    // must be spelled exactly as the game asks for it. Unless `scene` is set, "Arena.xml",
    // "Dialogs.xml", "En.xml" and "Levels.xml" have routes of their own, names starting with "L1S"
    // load as scenes, and the rest go through the start-up check.
    char const* file;
    // An empty anchor matches at the first byte, which suits the TGA cases that change the first
    // byte of a given value. The one anchored at 0x5a starts from the picture's height (90), so
    // that the next blank (0x20, 32) is the pixel depth; it becomes 0x10, the 16 its message tells
    // of.
    char const* anchor;
    // A plain C string, so its length ends at the first NUL byte and it cannot hold one. The
    // Cursor.tga case searches two bytes, 0x20 0x08, to narrow the match to the pixel depth, and
    // writes the second back unchanged: 0x18 0x08 turns 32 bits into 24.
    char const* find;
    // A std::string, unlike the fields before it, so that it can hold a NUL byte: one case writes
    // a single zero over the width's 0xa0 (160), and its message then says 0 x 90. An empty one
    // deletes what was found, which is how a lost node is made.
    std::string replace;
    // Used in two ways: the game's message must equal it from first to last character, while the
    // data build's output need only contain it.
    std::string message;
    // A catalogue's damage shows when this scene, which places what the catalogue lost, loads.
    char const* scene = nullptr;
};

// Tells the scenes that GameMessage can load from their own damaged text. Only the first level's
// names match: "L6S1.xml" and "L4S2.xml" do not, so their cases set `scene` themselves, and
// without it they would fall through to the start-up check. "L1_Sky.tga" does not match either,
// for its third character is no S.
bool IsSceneFile(std::string const& file)
{
    // With position 0, rfind can match only at the very start, so this is a prefix test; an "L1S"
    // further on in the name does not count.
    return file.rfind("L1S", 0) == 0;
}

// Gives the whole shipped file with the one change made, or an empty string when the anchor, or
// the text to find after it, is not there. Callers assert on the empty result before using the
// text, so a case may not be written that leaves its file empty.
std::string Damaged(DataDamage const& damage)
{
    std::string text = BrSceneTestDocument::ReadFile(testpaths::ShippedFile(damage.file));
    // The anchor chooses among equal texts. Razad is the first character and Zerido the second,
    // and both have 100 hit points: searching from Zerido's name passes over Razad's and changes
    // the right entry. The search begins at the anchor's first character, not after its last.
    size_t const anchor = text.find(damage.anchor);
    // A lost anchor is handed on as npos instead of being used as a start, so that one test below
    // covers both ways of finding nothing.
    size_t const at = anchor == std::string::npos ? anchor : text.find(damage.find, anchor);
    if (at == std::string::npos)
        return std::string();
    // The found text and its replacement may differ in length in the XML files. The TGA cases keep
    // the lengths equal, so that the header's later fields and the pixels stay at their places and
    // only the named field is wrong.
    return text.replace(at, std::string(damage.find).size(), damage.replace);
}

// What the game says: the start-up check of the whole data set, or the load of the scene.
std::string GameMessage(DataDamage const& damage, std::string const& text)
{
    // Only a NoxException counts as a refusal. Anything else thrown leaves this function and fails
    // the test by itself, with no message to compare.
    try
    {
        // A std::string, so that the comparisons below compare characters; two char pointers would
        // be compared by address.
        std::string const file = damage.file;
        // The scene is tested first, so a case that names one is judged by that scene's load
        // whatever file it damages: a catalogue, a picture, or the arena list. Arena.xml and
        // Dialogs.xml come here without a scene because they are read through an application or
        // its file manager, not by the start-up check called below.
        if (damage.scene != nullptr || file == "Arena.xml" || file == "Dialogs.xml")
        {
            // The damaged file in the application's first data folder, before the game's data.
            BrSceneTestDocument::BrSceneTestApp app;
            BrApplication::RegisterSceneKinds(*app.GetScene());
            // Written before anything below opens a file, so that the load, the dialog book or the
            // arena meets the damaged copy and not the shipped one.
            testfiles::WriteText(app.data.File(file), text);
            // Arena.xml goes two ways. With `scene` set, as for the timed arena, the scene's load
            // has to refuse it; without it, the arena is loaded directly further down.
            if (damage.scene != nullptr)
                app.GetScene()->Load(NoxUnicode(damage.scene), false);
            else if (file == "Dialogs.xml")
                BrDialogBook::Open(app.GetFileManager());
            else
            {
                // The arena the anchor names ("<Survie-Arena2>").
                std::string const arena =
                    std::string(damage.anchor).substr(1, std::string(damage.anchor).size() - 2);
                // The name is the anchor without its angle brackets: "<Survie-Arena2>" has 15
                // characters, and the 13 from index 1 are "Survie-Arena2". An Arena.xml case
                // without a scene must therefore have exactly one opening tag as its anchor, with
                // nothing before or after it.
                BrArena(&app).Load(NoxUnicode(arena.c_str()));
            }
        }
        else if (IsSceneFile(damage.file))
        {
            // Here the damaged file is the scene itself, so its own text is written and loaded,
            // with the shipped set behind it for the catalogues and pictures it refers to.
            BrSceneTestDocument::BrSceneTestApp app;
            BrApplication::RegisterSceneKinds(*app.GetScene());
            // Scenes are written and loaded by name without the extension: "L1S1.xml" gives
            // "L1S1". The messages still name the file with its extension.
            std::string const name = std::filesystem::path(damage.file).stem().string();
            // Has to come before the load, which would otherwise find the shipped scene of the
            // same name and report nothing.
            app.WriteScene(name, text);
            app.GetScene()->Load(NoxUnicode(name.c_str()), false);
        }
        else
        {
            // This folder holds nothing but the damaged file. It is declared before the file
            // manager, so it is destroyed after it and the file stays in place for as long as the
            // manager lives.
            TestTempDir folder;
            testfiles::WriteText(folder.File(damage.file), text);
            NoxFileManager files;
            // Added before the shipped folder so that the damaged copy wins over the shipped file
            // of the same name. The other way round, the shipped one would be read and the case
            // would end in "no error". The closing slash is put on by hand, as for the other media
            // paths in these tests.
            files.AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
            // The start-up check reads several files and compares them with each other, a frame
            // with the sprites for example, so the undamaged rest has to be found too.
            files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
            // A language is read when it is chosen.
            if (file == "En.xml")
                BrLocKit(&files).SetCurrentLanguage(LANGUAGE_ENGLISH);
            else if (file == "Levels.xml")
            {
                // The list is read when a level is first asked for.
                BrSceneTestDocument::BrSceneTestApp app;
                // The level list is read through an application of its own, not through the
                // `files` manager above, so the damaged list is written again into that
                // application's data folder, before BrLevel is built.
                testfiles::WriteText(app.data.File(file), text);
                // Asking for 0, 0 is only the way to have the list read. The case damages the
                // second level's name, and the error is expected all the same, so the entries past
                // the one asked for are checked as well.
                BrLevel(&app).CheckScene(0, 0);
            }
            else
                BrDataSetCheck::CheckStartUpFiles(&files);
        }
    }
    catch (NoxException const& e)
    {
        // By now the application, the file manager and the temporary folder of the route taken are
        // gone, destroyed while the exception unwound. Only the text the exception carries is left
        // to return.
        return e.GetMessage();
    }
    // No case expects these words, so damage that the game accepts fails the comparison and shows
    // plainly what happened. Reaching this line means that the load or check ran to its end.
    return "no error";
}

// What the data build says of the shipped set with that one file damaged: its exit status and output.
std::pair<int, std::string> DatacheckRun(DataDamage const& damage, std::string const& text)
{
    // Built at the first call and kept until the process ends, so that the long table below and
    // the later tests that call this share one object. A new data set for each of the many cases
    // would cost far more time.
    static testdatacheck::SharedShippedData shipped;
    // Takes the text the game was given, not a second damaging of the file, so that both verdicts
    // are about the same bytes.
    return shipped.RunWith(damage.file, text);
}
} // namespace

// Runs each row of the table through both checks and wants one message from both. A rule added to
// only one side, or worded differently there, fails here. To cover a new rule, add a row: the
// change to make, the full message, and a scene if only its load shows the damage.
TEST(BrDataSetCheck, DamagedDataIsRefusedByTheGameAndTheDataBuildNamingFileAndElement)
{
    // The tail that the scene messages share, up to the element's number. That number is the
    // element's place in the document, with the PlayerStart as 0, and not its level ID: the enemy
    // of level ID 27 is element 28.
    std::string const scene1 = " (file \"L1S1.xml\", element ";
    std::string const scene2 = " (file \"L1S2.xml\", element ";
    // Two rows show how numbers are counted. 'Hit1Frame' counts from 0, so 3 lies within the range
    // 0 to 999 and is still refused, one past the last of Razad_Coup1's 3 frames. The characters
    // of a text count from 1: "Finish the" has 10, so the control character put after it is at 11.
    // Messages that go on with scene1 or scene2 need the plus sign, for those are variables and
    // not literals that join by themselves.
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
        {"L1S2.xml", "<Type>FratBoy3</Type>\n<XPos>6150", "<ToSpawnOnDeath>\n</ToSpawnOnDeath>",
         "<ToSpawnOnDeath>\n<ID>42</ID>\n</ToSpawnOnDeath>",
         "Invalid link while loading scene, enemies spawn each other on knock-out in a circle "
         "(42 -> 43 -> 42)" +
             scene2 + "43 \"Enemy\")"},
        // A blocker waiting for an enemy whom only a spot light's catch brings in, which the heroes may
        // keep out of.
        {"L1S2.xml", "<Type>SpotLight</Type>", "<Enemies>\n</Enemies>", "<Enemies>\n<ID>41</ID>\n</Enemies>",
         "Invalid link while loading scene, the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level "
         "ID 44 names level ID 41, whom the 'SpotLight' SpotLight of level ID 30 brings in only when it "
         "catches a hero: the heroes may keep out of its light, and it holds them for good" +
             scene2 + "45 \"ScrollBlocker\")"},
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
        // A kind placed by a scene whose catalogue entry is gone.
        {"Characters.xml", "<Characters>", "<Name>RiotCop</Name>", "<Name>RiotCap</Name>",
         "Missing entry while loading scene, Characters.xml has no 'Character' for the type 'RiotCop'" +
             scene2 + "42 \"Enemy\")",
         "L1S2"},
        {"Weapons.xml", "<Weapons>", "<Type>Golf</Type>", "<Type>Golf2</Type>",
         "Missing entry while loading scene, Weapons.xml has no 'Weapon' for the type 'Golf'" + scene1 +
             "27 \"Weapon\")",
         "L1S1"},
        {"PowerUps.xml", "<PowerUps>", "<Type>Burger</Type>", "<Type>Burger2</Type>",
         "Missing entry while loading scene, PowerUps.xml has no 'PowerUp' for the type 'Burger'" + scene1 +
             "22 \"PowerUp\")",
         "L1S1"},
        {"Obstacles.xml", "<Obstacles>", "<Name>Poubelle</Name>", "<Name>Poubelle2</Name>",
         "Missing entry while loading scene, Obstacles.xml has no 'Obstacle' for the type 'Poubelle'" +
             scene1 + "23 \"Obstacle\")",
         "L1S1"},
        // Arena.xml: an enemy the survival scripts do not know, counts that are no whole number in range.
        {"Arena.xml", "<Survie-Arena2>", "<RiotCop>1</RiotCop>", "<Ninja>1</Ninja>",
         "Invalid node while loading arena, 'Ninja' is no enemy the survival scripts bring in (file "
         "\"Arena.xml\", arena \"Survie-Arena2\", wave 3 \"Wave3\", element \"Left/Ninja\")"},
        {"Arena.xml", "<Survie-Arena1>", "<FratBoy>2</FratBoy>", "<FratBoy>-1</FratBoy>",
         "Invalid value while loading arena, the count of 'FratBoy' must be a whole number from 0 to 256, "
         "found '-1' (file \"Arena.xml\", arena \"Survie-Arena1\", wave 1 \"Wave1\", element "
         "\"Left/FratBoy\")"},
        {"Arena.xml", "<Survie-Arena1>", "<FratBoy>2</FratBoy>", "<FratBoy>2e9</FratBoy>",
         "Invalid value while loading arena, the count of 'FratBoy' must be a whole number from 0 to 256, "
         "found '2e9' (file \"Arena.xml\", arena \"Survie-Arena1\", wave 1 \"Wave1\", element "
         "\"Left/FratBoy\")"},
        {"Arena.xml", "<Survie-Arena3>", "<Right>", "<Right><Ivy>1e20</Ivy>",
         "Invalid value while loading arena, the count of 'Ivy' must be a whole number from 0 to 256, "
         "found '1e20' (file \"Arena.xml\", arena \"Survie-Arena3\", wave 1 \"Wave1\", element "
         "\"Right/Ivy\")"},
        {"Arena.xml", "<Survie-ArenaUR>", "<URLeftEnnemiesNumber>", "<URLeftEnnemiesNumber>nan",
         "Invalid value while loading arena, 'URLeftEnnemiesNumber' must be a whole number from 0 to 256, "
         "found 'nan1' (file \"Arena.xml\", arena \"Survie-ArenaUR\", wave 1 \"Wave1\", element "
         "\"URLeftEnnemiesNumber\")"},
        // The timed arena: a wave without its time, a batch from a side that brings nobody. The scene that
        // runs the timed script refuses them as it loads.
        {"Arena.xml", "<Survie-ArenaUR>", "<URTimer>45</URTimer>", "",
         "Missing node while loading arena, a timed wave needs 'URTimer' (file \"Arena.xml\", arena "
         "\"Survie-ArenaUR\", wave 2 \"Wave2\")",
         "Survie-ArenaUR"},
        {"Arena.xml", "<Survie-ArenaUR>",
         "<Right>\n<AgentSecuTaser>2</AgentSecuTaser>\n<FratBoy2Golf>1</FratBoy2Golf>\n<Ivy>1</Ivy>\n</"
         "Right>",
         "<Right/>",
         "Invalid value while loading arena, 'URRightEnnemiesNumber' asks for 2 enemies from the 'Right' of "
         "a wave "
         "that brings nobody there (file \"Arena.xml\", arena \"Survie-ArenaUR\", wave 2 \"Wave2\", element "
         "\"URRightEnnemiesNumber\")",
         "Survie-ArenaUR"},
        // Animations.xml: a hero's pose with nothing to show, a blow that never ends, a picture thrown out of
        // the world, a loop flag that is neither.
        {"Animations.xml", "<Name>Razad_KO</Name>",
         "<Frame>\n<Name>Razad_Chute_02</Name>\n<XOffset>0.5</XOffset>\n<YOffset>-118.5</YOffset>\n"
         "<XCustom>47.0393</XCustom>\n<YCustom>-112.22</YCustom>\n</Frame>\n",
         "",
         "Missing node in Animations.xml, an animation needs at least one 'Frame' (element 'Animation' of "
         "'Razad_KO', file \"Animations.xml\")"},
        {"Animations.xml", "<Name>Razad_Coup1</Name>", "<Speed>10</Speed>", "<Speed>0</Speed>",
         "Invalid value in Animations.xml, 'Speed' must be a number from 0.1 to 1000, found '0' (element "
         "'Speed' "
         "of 'Razad_Coup1', file \"Animations.xml\")"},
        {"Animations.xml", "<Name>Razad_Coup1</Name>", "<Speed>10</Speed>", "<Speed>nan</Speed>",
         "Invalid value in Animations.xml, 'Speed' must be a number from 0.1 to 1000, found 'nan' (element "
         "'Speed' of 'Razad_Coup1', file \"Animations.xml\")"},
        {"Animations.xml", "<Name>Razad_Coup1</Name>", "<XOffset>-14</XOffset>", "<XOffset>1e30</XOffset>",
         "Invalid value in Animations.xml, 'XOffset' must be a number from -640 to 640, found '1e30' "
         "(element "
         "'XOffset' of frame 2 of 'Razad_Coup1', file \"Animations.xml\")"},
        {"Animations.xml", "<Name>Razad_KO</Name>", "<YCustom>-112.22</YCustom>", "<YCustom>-inf</YCustom>",
         "Invalid value in Animations.xml, 'YCustom' must be a number from -640 to 640, found '-inf' "
         "(element "
         "'YCustom' of frame 1 of 'Razad_KO', file \"Animations.xml\")"},
        {"Animations.xml", "<Name>Razad_KO</Name>", "<Loop>1</Loop>", "<Loop>2</Loop>",
         "Invalid value in Animations.xml, 'Loop' must be a whole number from 0 to 1, found '2' (element "
         "'Loop' "
         "of 'Razad_KO', file \"Animations.xml\")"},
        // Dialogs.xml: a chain of Next that comes back, and an identifier given twice.
        {"Dialogs.xml", "<ID>L11_Rue_02</ID>", "</Dialog>", "<Next>L11_Rue_02</Next></Dialog>",
         "The dialog \"L11_Rue_02\" goes on to itself (file \"Dialogs.xml\", dialog 2)"},
        {"Dialogs.xml", "<ID>L11_Rue_02</ID>", "</Dialog>", "<Next>L11_Rue_01</Next></Dialog>",
         "The dialogs go on to each other in a circle (L11_Rue_01 -> L11_Rue_02 -> L11_Rue_01) (file "
         "\"Dialogs.xml\", dialog 1)"},
        {"Dialogs.xml", "<Dialogs>", "<ID>L12_Marche_01</ID>", "<ID>L11_Rue_01</ID>",
         "The dialog identifier \"L11_Rue_01\" is a duplicate of dialog 1's (file \"Dialogs.xml\", dialog "
         "3)"},
        // Numbers checked where the game reads them.
        {"L1S1.xml", "<YLimits>", "<Min>-330.000000</Min>", "<Min>0</Min>",
         "Invalid value while loading scene, the 'Min' of 'YLimits' (0) lies above its 'Max' (-50.000000)" +
             scene1 + "1 \"YLimits\")"},
        {"Obstacles.xml", "<Name>Poubelle</Name>", "<HitPoints>10</HitPoints>",
         "<HitPoints>-2147483649</HitPoints>",
         "Invalid value in Obstacles.xml, 'HitPoints' must be a number from 0 to 1000000, found "
         "'-2147483649' (found 'HitPoints' in the entry 'Poubelle', file \"Obstacles.xml\")"},
        {"Characters.xml", "<Name>Razad</Name>", "<Hit1Frame>1</Hit1Frame>", "<Hit1Frame>99999</Hit1Frame>",
         "Invalid value in Characters.xml, 'Hit1Frame' must be a whole number from 0 to 999, found '99999' "
         "(element 'Hit1Frame' of 'Razad')"},
        {"Characters.xml", "<Name>Razad</Name>", "<Hit1Frame>1</Hit1Frame>", "<Hit1Frame>3</Hit1Frame>",
         "Invalid value in Characters.xml, 'Hit1Frame' strikes on frame 3, but Razad_Coup1 has 3 "
         "frames (element 'Hit1Frame' of 'Razad')"},
        // A type given twice, whose second entry the game would never read; a ground polygon of two points.
        {"Characters.xml", "<Characters>", "<Name>Zerido</Name>", "<Name>Razad</Name>",
         "Invalid entry in Characters.xml, the 'Character' 2 is named 'Razad' as the 'Character' 1 is "
         "(element "
         "'Name' of 'Razad')"},
        {"Characters.xml", "<Name>Razad</Name>",
         "<XPos>40</XPos><YPos>-140</YPos><XPos>-40</XPos><YPos>-140</YPos></StandingCollisionZone>",
         "</StandingCollisionZone>",
         "Invalid node in Characters.xml, a 'StandingCollisionZone' that has points needs at least 3, found "
         "2 "
         "(element 'StandingCollisionZone' of 'Razad')"},
        {"Obstacles.xml", "<Obstacles>", "<Name>Caisse</Name>", "<Name>Poubelle</Name>",
         "Invalid entry in Obstacles.xml, the 'Obstacle' 2 is named as the 'Obstacle' 1 is (found 'Name' in "
         "the entry 'Poubelle', file \"Obstacles.xml\")"},
        {"Obstacles.xml", "<Name>Poubelle</Name>",
         "<XPos>31</XPos><YPos>-30</YPos><XPos>-31</XPos><YPos>-30</YPos></CollisionZone>",
         "</CollisionZone>",
         "Invalid node in Obstacles.xml, a 'CollisionZone' that has points needs at least 3, found 2 (found "
         "'CollisionZone' in the entry 'Poubelle', file \"Obstacles.xml\")"},
        // A ground polygon whose sides cross (two corners swapped), as adding points to an old one makes it.
        {"Obstacles.xml", "<Name>Poubelle</Name>",
         "<XPos>31</XPos><YPos>-30</YPos><XPos>-31</XPos><YPos>-30</YPos>",
         "<XPos>-31</XPos><YPos>-30</YPos><XPos>31</XPos><YPos>-30</YPos>",
         "Invalid node in Obstacles.xml, the sides 2 and 4 of the 'CollisionZone' cross: a ground polygon "
         "goes "
         "round its ground once (found 'CollisionZone' in the entry 'Poubelle', file \"Obstacles.xml\")"},
        // The same rule for every polygon the data holds, and a polygon whose points lie on one line, which
        // nothing can ever touch: a prop's, a hero's, an item's and a scene's zones.
        {"Obstacles.xml", "<Name>Poubelle</Name>",
         "<XPos>31</XPos><YPos>-30</YPos><XPos>-31</XPos><YPos>-30</YPos>",
         "<XPos>62</XPos><YPos>-70</YPos><XPos>0</XPos><YPos>-70</YPos>",
         "Invalid node in Obstacles.xml, the points of the 'CollisionZone' lie on one line: it encloses no "
         "ground, and nothing can ever touch it (found 'CollisionZone' in the entry 'Poubelle', file "
         "\"Obstacles.xml\")"},
        {"Characters.xml", "<Name>Razad</Name>",
         "<XPos>40</XPos><YPos>-160</YPos><XPos>40</XPos><YPos>-140</YPos>",
         "<XPos>40</XPos><YPos>-140</YPos><XPos>40</XPos><YPos>-160</YPos>",
         "Invalid node in Characters.xml, the sides 1 and 3 of the 'StandingCollisionZone' cross: a ground "
         "polygon goes round its ground once (element 'StandingCollisionZone' of 'Razad')"},
        {"PowerUps.xml", "<Type>Burger</Type>",
         "<XPos>35</XPos><YPos>-40</YPos><XPos>35</XPos><YPos>-16</YPos>",
         "<XPos>35</XPos><YPos>-16</YPos><XPos>35</XPos><YPos>-40</YPos>",
         "Invalid node in PowerUps.xml, the sides 1 and 3 of the 'CollisionZone' cross: a ground polygon "
         "goes round its ground once (found 'CollisionZone' in the entry 'Burger', file \"PowerUps.xml\")"},
        {"Weapons.xml", "<Type>Taser</Type>", "<XPos>35</XPos><YPos>-6</YPos><XPos>-35</XPos><YPos>-6</YPos>",
         "<XPos>70</XPos><YPos>-32</YPos><XPos>0</XPos><YPos>-32</YPos>",
         "Invalid node in Weapons.xml, the points of the 'CollisionZone' lie on one line: it encloses no "
         "ground, and nothing can ever touch it (found 'CollisionZone' in the entry 'Taser', file "
         "\"Weapons.xml\")"},
        {"L1S1.xml", "<Type>UnjumpableZone</Type>",
         "<XPos>150.000000</XPos>\n<YPos>-40.000000</YPos>\n<XPos>150.000000</XPos>\n<YPos>40.000000</YPos>",
         "<XPos>150.000000</XPos>\n<YPos>40.000000</YPos>\n<XPos>150.000000</XPos>\n<YPos>-40.000000</YPos>",
         "Invalid node while loading scene, the sides 1 and 3 of the 'CollisionZone' cross: a ground polygon "
         "goes round its ground once" +
             scene1 + "34 \"UnjumpableZone\")"},
        {"L1S1.xml", "<Type>InvisibleObstacle</Type>",
         "<XPos>200.000000</XPos>\n<YPos>30.000000</YPos>\n<XPos>-200.000000</XPos>\n<YPos>30.000000</YPos>",
         "<XPos>400.000000</XPos>\n<YPos>-30.000000</YPos>\n<XPos>0.000000</XPos>\n<YPos>-30.000000</YPos>",
         "Invalid node while loading scene, the points of the 'CollisionZone' lie on one line: it "
         "encloses no ground, and nothing can ever touch it" +
             scene1 + "35 \"InvisibleObstacle\")"},
        {"L1S2.xml", "<Type>FreeFallZone</Type>",
         "<XPos>130.000000</XPos>\n<YPos>45.000000</YPos>\n<XPos>-130.000000</XPos>\n"
         "<YPos>45.000000</YPos>\n",
         "",
         "Invalid node while loading scene, a 'CollisionZone' needs at least 3 points, found 2" + scene2 +
             "38 \"FreeFallZone\")"},
        // Pictures: a frame showing none, a sprite named twice, one reaching past its page, a decoration
        // showing none.
        {"Animations.xml", "<Name>HUD_Ombre</Name>", "<Name>HUD_Ombre_00</Name>",
         "<Name>HUD_Nothing_00</Name>",
         "Missing picture in Animations.xml, the frame shows 'HUD_Nothing_00', which is no sprite of "
         "SpriteSets.xml and has no image HUD_Nothing_00.tga (element 'Name' of frame 1 of 'HUD_Ombre', file "
         "\"Animations.xml\")"},
        {"SpriteSets.xml", "<Name>Sheet_Razad</Name>", "<Name>Razad_SpecSoft_01</Name>",
         "<Name>Razad_SpecSoft_00</Name>",
         "Invalid entry in SpriteSets.xml, the sprite 'Razad_SpecSoft_00' is also a sprite of the set "
         "'Sheet_Razad' (the sprite manager shows the first) (element 'Name' of sprite 2 'Razad_SpecSoft_00' "
         "of "
         "the set 'Sheet_Razad', file \"SpriteSets.xml\")"},
        {"SpriteSets.xml", "<Name>Razad_SpecSoft_00</Name>", "<XDimension>128</XDimension>",
         "<XDimension>1080</XDimension>",
         "Invalid value in SpriteSets.xml, the sprite reaches 1081 pixels across its page Sheet_Razad.tga, "
         "which is 1080 x 816 (element 'XDimension' of sprite 1 'Razad_SpecSoft_00' of the set "
         "'Sheet_Razad', "
         "file \"SpriteSets.xml\")"},
        {"L1S1.xml", "<ID>1</ID>", "<Type>L1_Sky</Type>", "<Type>L1_Skyy</Type>",
         "Missing picture while loading scene, the 'Decoration' shows 'L1_Skyy', which is no animation of "
         "Animations.xml, no sprite of SpriteSets.xml and has no image L1_Skyy.tga" +
             scene1 + "2 \"Decoration\")"},
        // Sounds.xml: a gain that is no number, a name that is empty, a music of the menus unlisted.
        {"Sounds.xml", "<Name>Son_Pause.wav</Name>", "<Gain>0.7</Gain>", "<Gain>nan</Gain>",
         "Invalid value in Sounds.xml, 'Gain' must be a number from 0 to 4, found 'nan' (element 'Gain' of "
         "the "
         "sound 1 'Son_Pause.wav', file \"Sounds.xml\")"},
        {"Sounds.xml", "<Sounds>", "<Name>Son_Pause.wav</Name>", "<Name></Name>",
         "Invalid value in Sounds.xml, a sound's 'Name' is empty (element 'Name' of the sound 1, file "
         "\"Sounds.xml\")"},
        {"Sounds.xml", "<Sounds>", "<Name>Music_Intro.wav</Name>", "<Name>Music_Outro.wav</Name>",
         "Missing entry in Sounds.xml, the menus play Music_Intro.wav, which no 'Sound' names (file "
         "\"Sounds.xml\")"},
        // A picture or a sound the menus or the HUD name in the code, lost or misnamed: the language
        // screen's title, the Go arrow's jingle.
        {"Animations.xml", "<Animations>", "<Name>Menu_LogoBrawlers</Name>", "<Name>Menu_LogoBrawlerz</Name>",
         "Missing picture, the menus show 'Menu_LogoBrawlers', which is no animation of Animations.xml, no "
         "sprite of SpriteSets.xml and has no image Menu_LogoBrawlers.tga"},
        {"Sounds.xml", "<Sounds>", "<Name>Gen_JingleGo.wav</Name>", "<Name>Gen_JingleGone.wav</Name>",
         "Missing entry in Sounds.xml, the HUD plays Gen_JingleGo.wav, which no 'Sound' names (file "
         "\"Sounds.xml\")"},
        // What holds a street for good: a blocker waiting for a ZEV's backup, a Yuppie in a backup, an enemy
        // past the street's end.
        {"L6S1.xml", "<ID>23</ID>", "<ID>40</ID>\n</Enemies>", "<ID>40</ID>\n<ID>33</ID>\n</Enemies>",
         "Invalid link while loading scene, the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level "
         "ID 23 names level ID 33, whom the 'Trigger' ZEVBackup of level ID 35 brings in only when its ZEV "
         "calls them: the heroes may knock the ZEV out before he calls, and it holds them for good (file "
         "\"L6S1.xml\", element 26 \"ScrollBlocker\")",
         "L6S1"},
        {"L4S2.xml", "<Type>ZEVBackup</Type>", "<ID>60</ID>", "<ID>54</ID>",
         "Invalid link while loading scene, the 'Enemies' of the 'Trigger' ZEVBackup of level ID 61 names "
         "the 'Enemy' Yuppie of level ID 54, not 'Enemy' other than 'Enemy' Yuppie (file \"L4S2.xml\", "
         "element 64 \"Trigger\")",
         "L4S2"},
        {"L1S1.xml", "<ID>27</ID>", "<XPos>1200.000000</XPos>", "<XPos>7500.000000</XPos>",
         "Invalid position while loading scene, the enemy 'FratBoy' of level ID 27 stands at x 7500, past "
         "the "
         "street's last scroll blocker, the 'ScrollBlocker' RightScrollBlocker of level ID 35 at x 7400, off "
         "the "
         "floor: the heroes can never reach him" +
             scene1 + "28 \"Enemy\")"},
        // A language file: a control character in a text, an empty entry.
        {"En.xml", "<LocKit>", "Finish the story mode.", "Finish the\x01 story mode.",
         "Invalid text in En.xml, the control character U+0001 at character 11 (entry 1 'LOC01173', element "
         "'Text', file \"En.xml\")"},
        {"En.xml", "<LocKit>", "<Entry>", "<Entry></Entry><Entry>",
         "Missing node in En.xml, an entry holds 'ID' and 'Text' (entry 1, element 'ID', file \"En.xml\")"},
        // Given twice, or of a kind the game has not: the game would read the first and never the second.
        {"Sounds.xml", "<Sounds>", "<Name>Zerido_Special1.wav</Name>", "<Name>Son_Pause.wav</Name>",
         "Invalid entry in Sounds.xml, the 'Sound' 2 is named 'Son_Pause.wav' as the 'Sound' 1 is (element "
         "'Name' of the sound 2 'Son_Pause.wav', file \"Sounds.xml\")"},
        {"Sounds.xml", "<Name>Music_Intro.wav</Name>", "<Type>1</Type>", "<Type>7</Type>",
         "Invalid value in Sounds.xml, 'Type' must be 0 (an effect) or 1 (a music), found '7' (element "
         "'Type' "
         "of the sound 3 'Music_Intro.wav', file \"Sounds.xml\")"},
        {"En.xml", "<LocKit>", "<ID>LOC01174</ID>", "<ID>LOC01173</ID>",
         "Invalid entry in En.xml, the 'Entry' 2 has the 'ID' of the 'Entry' 1 (entry 2 'LOC01173', element "
         "'ID', file \"En.xml\")"},
        // A picture whose image the game cannot draw: the reason, not "has no image".
        {"L1_Sky.tga", "", "\x02", "\x0a",
         "Invalid picture while loading scene, the 'Decoration' shows 'L1_Sky', which is no animation of "
         "Animations.xml, no sprite of SpriteSets.xml and its image L1_Sky.tga is refused: TGA image type "
         "not supported (field 'image type' 10, run-length encoded): the game draws uncompressed true-colour "
         "TGA images (type 2) of 24 or 32 bits a pixel (file \"L1_Sky.tga\")" +
             scene1 + "2 \"Decoration\")",
         "L1S1"},
        {"L1_Sky.tga", "", "\x02", "\x01",
         "Invalid picture while loading scene, the 'Decoration' shows 'L1_Sky', which is no animation of "
         "Animations.xml, no sprite of SpriteSets.xml and its image L1_Sky.tga is refused: TGA image type "
         "not supported (field 'image type' 1, colour-mapped): the game draws uncompressed true-colour TGA "
         "images (type 2) of 24 or 32 bits a pixel (file \"L1_Sky.tga\")" +
             scene1 + "2 \"Decoration\")",
         "L1S1"},
        {"L1_Sky.tga", "\x5a", " ", "\x10",
         "Invalid picture while loading scene, the 'Decoration' shows 'L1_Sky', which is no animation of "
         "Animations.xml, no sprite of SpriteSets.xml and its image L1_Sky.tga is refused: TGA image pixel "
         "size not supported, get to work ! (field 'pixel depth' 16): the game draws uncompressed "
         "true-colour "
         "TGA images (type 2) of 24 or 32 bits a pixel (file \"L1_Sky.tga\")" +
             scene1 + "2 \"Decoration\")",
         "L1S1"},
        {"L1_Sky.tga", "", "\xa0", std::string(1, '\0'),
         "Invalid picture while loading scene, the 'Decoration' shows 'L1_Sky', which is no animation of "
         "Animations.xml, no sprite of SpriteSets.xml and its image L1_Sky.tga is refused: TGA image has no "
         "pixels, its header says 0 x 90 (fields 'width' and 'height') (file \"L1_Sky.tga\")" +
             scene1 + "2 \"Decoration\")",
         "L1S1"},
        {"Cursor.tga", "", "\x20\x08", "\x18\x08",
         "Invalid picture, the game shows 'Cursor' over everything from its start, and its image Cursor.tga "
         "has "
         "24 bits a pixel (field 'pixel depth'), no alpha channel: it would be drawn in a box; a cursor's "
         "image "
         "has 32 (file \"Cursor.tga\")"},
        // An animation, a power-up or a weapon type given twice: the lookup finds the first, never the
        // second.
        {"Animations.xml", "<Animations>", "<Name>Fx_Dizzy</Name>", "<Name>HUD_Ombre</Name>",
         "Invalid entry in Animations.xml, the 'Animation' 2 is named 'HUD_Ombre' as the 'Animation' 1 is "
         "(element 'Name' of 'HUD_Ombre', file \"Animations.xml\")"},
        {"PowerUps.xml", "<PowerUps>", "<Type>TrousseSoin</Type>", "<Type>Burger</Type>",
         "Invalid entry in PowerUps.xml, the 'PowerUp' 4 is named 'Burger' as the 'PowerUp' 3 is (found "
         "'Type' in the entry 'Burger', file \"PowerUps.xml\")"},
        {"Weapons.xml", "<Weapons>", "<Type>Taser</Type>", "<Type>Golf</Type>",
         "Invalid entry in Weapons.xml, the 'Weapon' 2 is named 'Golf' as the 'Weapon' 1 is (found 'Type' in "
         "the entry 'Golf', file \"Weapons.xml\")"},
        {"Levels.xml", "<Levels>", "<Name>2</Name>", "<Name>1</Name>",
         "Invalid entry in Levels.xml, the 'Level' 2 is named '1' as the 'Level' 1 is (element 'Name' of the "
         "level 2) (file \"Levels.xml\")"},
    };
    // The rows do not depend on each other: every one starts again from the shipped file, so
    // damage never adds up from one row to the next.
    for (DataDamage const& damage : cases)
    {
        // Many rows change the same file, so the trace gives the replacement as well, which tells
        // them apart when one fails.
        SCOPED_TRACE(std::string(damage.file) + ": " + damage.replace);
        std::string const text = Damaged(damage);
        // Stops the whole test, unlike the expectations below: without the damage there is nothing
        // to refuse, and both checks would fail for a misleading reason. It fires when the shipped
        // data is edited and a row's anchor or text is gone; the row then has to follow the data.
        ASSERT_FALSE(text.empty()) << "the shipped file no longer holds what the case changes";
        // Compared as a whole, so a change in the wording, the file, the element or its number
        // shows up here, and the row has to be changed along with the code.
        EXPECT_EQ(GameMessage(damage, text), damage.message);
        auto const run = DatacheckRun(damage, text);
        // The status has to be exactly 1 and not merely other than 0, so that a run that ends in
        // some other way is not taken for a refusal. The output is printed on failure to tell
        // which it was.
        EXPECT_EQ(run.first, 1) << run.second;
        // A search and not a comparison, because the output of the run may hold more than the
        // message.
        EXPECT_NE(run.second.find(damage.message), std::string::npos) << run.second;
    }
}

// A file or picture the start needs that the data set lost is named by the start and by the data build.
TEST(BrDataSetCheck, AFileTheStartNeedsThatIsMissingIsNamed)
{
    // The two rows fail at different points: a document that cannot be opened is named by the file
    // manager, while a lost picture is named only after the animations, the sprites and an image
    // file have all been tried.
    struct
    {
        char const* file;
        char const* message;
    } const cases[] = {
        {"SpriteSets.xml",
         "Can't find the file in the media paths or the working folder (file \"SpriteSets.xml\")"},
        {"Cursor.tga", "Missing picture, the game shows 'Cursor' from its start, which is no animation of "
                       "Animations.xml, no sprite of SpriteSets.xml and has no image Cursor.tga"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.file);
        TestTempDir dir;
        // The folder lies in `dir`, which therefore has to live until both checks have run. A new
        // one is made for each row, so the second row has its SpriteSets.xml.
        std::filesystem::path const folder = testdatacheck::ShippedDataWithout(dir, c.file);
        // Stays as it is when the start-up check throws nothing, and the comparison below then
        // fails showing these words.
        std::string game = "no error";
        try
        {
            NoxFileManager files;
            // This is the only media path, unlike in GameMessage: with the shipped folder added
            // behind it, the missing file would be found there and nothing would be refused. The
            // first message shows that the working folder is searched too, so the tests must not
            // run from a folder that holds these files.
            files.AddMediaPath(NoxUnicode((folder.string() + "/").c_str()));
            BrDataSetCheck::CheckStartUpFiles(&files);
        }
        catch (NoxException const& e)
        {
            game = e.GetMessage();
        }
        EXPECT_EQ(game, c.message);
        // Checks the same folder as the game did, so both are missing exactly the same file.
        auto const run = testdatacheck::Run(dir, folder);
        EXPECT_EQ(run.first, 1) << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << run.second;
    }
}

// A weapon entry without its ground polygon, or with too few points to enclose any ground, could never be
// picked up: both are refused naming the entry.
TEST(BrDataSetCheck, AWeaponWithoutACollisionZoneIsRefusedNamingTheEntry)
{
    // A small list whose first entry is valid with three points, the fewest allowed, so that the
    // refusal can come only from the entry put in the place of "%s". It also shows that the limit
    // lets exactly three through.
    std::string const weapons =
        "<Weapons><Weapon><Type>Golf</Type><CollisionZone><XPos>-55</XPos><YPos>-30</YPos><XPos>55</XPos>"
        "<YPos>-30</YPos><XPos>55</XPos><YPos>-4</YPos></CollisionZone></Weapon>%s</Weapons>";
    // Three steps towards a valid polygon: no zone at all, a zone with no points, and one with
    // two. The first has a message of its own because the reader looks for the node and does not
    // find it; the others are counted, 0 and 2 against the 3 needed.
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
        // Works on a copy, because the next row needs the template with its "%s" still in place.
        std::string text = weapons;
        // The mark is replaced as text, two characters long; nothing here goes through a
        // formatting function, so an entry may hold a percent sign.
        text.replace(text.find("%s"), 2, c.entry);
        // Only the file name matters here: the text is already made, so the anchor, the search,
        // the replacement and the message stay empty. With no scene given, "Weapons.xml" goes to
        // the start-up check, and its copy hides the shipped list completely. The data build is
        // not asked in this test.
        EXPECT_EQ(GameMessage(DataDamage{"Weapons.xml", "", "", "", ""}, text), c.message);
    }
}

namespace
{
// Runs the check on every shipped scene (a scene that fails it fails the test) and counts them.
unsigned int CheckEveryShippedScene(
    std::function<void(BrScene& scene, NoxXMLElement const* root, std::string const& file)> const& check)
{
    // Shared by the scenes of one call, so the files the checks look up come from one manager. It
    // is declared outside the loop, and so outlives the scenes that are given its address.
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    // Returned so that the caller can demand a least number. Without it, an empty folder or a
    // changed document start would let the loop pass with nothing checked.
    unsigned int scenes = 0;
    for (auto const& [name, path] : testpaths::ShippedFiles())
    {
        // The pictures and sounds, most of the set's bytes, are not read.
        if (std::filesystem::path(name).extension() != ".xml")
            continue;
        std::string const text = BrSceneTestDocument::ReadFile(path);
        // A scene is known by its root element and not by its name, which takes in levels and
        // arenas alike. The tag has to be the first thing in the file: a document with a blank or
        // a declaration before it is passed over, and then only the count can tell.
        if (text.rfind("<Scene>", 0) != 0)
            continue;
        SCOPED_TRACE(name);
        // Counted before the check runs, so a scene that fails is still counted and the caller's
        // minimum does not report a second, misleading failure.
        ++scenes;
        // Kept in a variable for the whole turn of the loop, since the root element handed to the
        // check belongs to this document.
        auto const document = BrSceneTestDocument::Parse(text);
        // A new scene for each document, and without an application: the checks work on the
        // document's elements, and the scene is never loaded here.
        BrScene scene(nullptr);
        // Set before the check, since without an application the scene has been given no other
        // source for the data files.
        scene.SetDataFiles(&files);
        try
        {
            check(scene, document->GetXMLRoot(), name);
        }
        catch (NoxException const& e)
        {
            // Records the failure and goes on, so that one run lists every scene that breaks the
            // rule. The trace above adds the scene's name to the message.
            ADD_FAILURE() << e.GetMessage();
        }
    }
    return scenes;
}

// The data build's half of the table test, for tests that have already put the shipped scenes
// through the rule itself. The game is not asked here: the point is that the build applies the
// rule too.
void ExpectTheDataBuildRefuses(DataDamage const& damage)
{
    std::string const text = Damaged(damage);
    // Leaves only this function and not the test that called it; the failure is recorded all the
    // same. It means that the shipped file no longer holds the text the damage changes.
    ASSERT_FALSE(text.empty());
    auto const run = DatacheckRun(damage, text);
    EXPECT_EQ(run.first, 1) << run.second;
    EXPECT_NE(run.second.find(damage.message), std::string::npos) << run.second;
}
} // namespace

// Every enemy of the shipped scenes starts with his ground inside his scene's walking band (where the heroes
// can reach him); one moved below it is refused by the data build, naming the scene and the element.
TEST(BrDataSetCheck, EveryShippedEnemyStartsInsideItsWalkingBand)
{
    // The minimum of 20 guards against a loop that found no scenes; it is a floor and not the
    // exact number, so scenes may be added freely.
    EXPECT_GE(CheckEveryShippedScene([](BrScene& scene, NoxXMLElement const* root, std::string const& file)
                                     { scene.CheckEnemiesInBand(root, file); }),
              20u);
    // The check measures the enemy's ground and not his YPos: placed at -230, he stands at -342.5,
    // which is 112.5 lower. The shipped -180 therefore puts him at -292.5, inside the band from
    // -330 to -50, and the move of 50 takes him 12.5 below its lower edge.
    ExpectTheDataBuildRefuses(
        {"L1S1.xml", "<ID>27</ID>", "<YPos>-180.000000</YPos>", "<YPos>-230.000000</YPos>",
         "Invalid position while loading scene, the enemy 'FratBoy' of level ID 27 stands at "
         "-342.5, outside the walking band from -330 to -50 (file "
         "\"L1S1.xml\", element 28 \"Enemy\")"});
}

// Every trigger of the shipped scenes that a hero walks into reaches across its scene's walking band, so that
// a hero on the back or front row of the street fires it too; one narrowed to the middle of the street is
// refused by the data build, naming the scene and the element.
TEST(BrDataSetCheck, EveryShippedTriggerAHeroWalksIntoSpansItsWalkingBand)
{
    // The check reads the band from the same document as the triggers, so a scene whose band is
    // widened has to have its triggers widened too.
    EXPECT_GE(CheckEveryShippedScene([](BrScene& scene, NoxXMLElement const* root, std::string const& file)
                                     { scene.CheckTriggersSpanBand(root, file); }),
              20u);
    // At scale 100 the trigger covers 200 units around -190, from -290 to -90, and leaves 40
    // uncovered at both edges. The shipped 140 gives 280 around the same middle, from -330 to -50,
    // which is exactly the band: touching both edges is enough, and there is no room to shrink it.
    ExpectTheDataBuildRefuses(
        {"L1S1.xml", "<ID>43</ID>", "<Scale>140.000000</Scale>", "<Scale>100.000000</Scale>",
         "Invalid trigger while loading scene, the trigger 'EnemyTriggerSpawn' of level ID 43 "
         "reaches from -290 to -90, not across the walking band from -330 to -50: a hero "
         "walking along the band's edge passes it by (file \"L1S1.xml\", element 44 "
         "\"Trigger\")"});
}

// The remedy of a start stopped by a data error names the copy to mend: the file under data/ when the
// archive's was read, the copy in the data folder by its path when the game read that one (its own save, or a
// file the archive lacks).
TEST(BrDataSetCheck, TheRemedyOfAStartErrorNamesTheCopyTheGameRead)
{
    // The smallest list that serves here. It is only loaded as XML and never put through the
    // start-up check, so the entry needs no ground polygon or hit points.
    std::string const obstacles = "<Obstacles><Obstacle><Name>Caisse</Name><Animations><Animation>Caisse"
                                  "</Animation></Animations></Obstacle></Obstacles>";
    // Shared by the two rows that send the reader to the sources, so this wording is kept in one
    // place. It begins with a blank because it follows a file name or "the file".
    std::string const sources =
        " in its folder under data/ in the sources and build (cmake --build build/release).";
    struct Case
    {
        char const* what;
        bool savedByTheEditor;         // a loose Obstacles.xml listed as the game's own
        char const* named;             // the file the message names; null for none
        std::string remedy;            // "@" stands for the test folder
        char const* message = nullptr; // the error told; by default one of the file named
    } const cases[] = {
        {"the archive's copy", false, "Obstacles.xml", "Mend Obstacles.xml" + sources},
        {"the editor's save", true, "Obstacles.xml",
         "Remove @/Obstacles.xml (the editor's save, read before the archive's copy) to read the archive's "
         "copy "
         "again, or mend it in its folder under data/ in the sources and build."},
        {"a file the archive lacks", false, "Extra.xml", "Mend @/Extra.xml, the copy the game read."},
        {"no file named", false, nullptr, "Mend the file" + sources},
        {"an entry the archive holds damaged", false, "Obstacles.xml",
         "Nothing under data/ needs mending: remove the archive @/Data.vbf and build (cmake --build "
         "build/release), which packs it again from the sources.",
         "Invalid picture in Animations.xml: The archive \"Data.vbf\" is damaged: its entry \"Caisse.tga\" "
         "does "
         "not hold the bytes its record says were packed (file \"Animations.xml\")"},
        {"a damaged record", false, nullptr,
         "Nothing under data/ needs mending: remove the archive @/Data.vbf and build (cmake --build "
         "build/release), which packs it again from the sources.",
         "The archive \"Data.vbf\" holds a damaged record of its entries (line 3: it is cut short)"},
    };
    // Every row builds its folder, archive and file manager anew, so what one row loaded cannot
    // affect the copy that the next row's remedy names.
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestTempDir dir;
        // The archive is sound in every row, the last two included: their damage exists only in
        // the message handed to Remedy. Those rows show that the advice to remove the archive
        // follows from the error's words, even where that error also names a document, as with
        // Animations.xml.
        testfiles::WriteBytes(dir.File("Data.vbf"), testfiles::MakeArchive({{"Obstacles.xml", obstacles}}));
        // Lies loose in the folder and is not in the archive, so the copy the game reads has no
        // source under data/ to point to, and the remedy has to give its path instead.
        testfiles::WriteText(dir.File("Extra.xml"), "<Extra/>");
        if (c.savedByTheEditor)
        {
            // One newline longer than the archive's copy, so the two differ in content as an
            // edited file would.
            testfiles::WriteText(dir.File("Obstacles.xml"), obstacles + "\n");
            // The record is made from the name and the content of the loose file, so this text has
            // to match the one written just above, newline included. Change one and the other must
            // follow, or the record describes a file that is not there.
            testfiles::WriteText(dir.File(".NoxWrittenFiles"),
                                 testfiles::WrittenLine("Obstacles.xml", obstacles + "\n"));
        }
        NoxFileManager files;
        // The manager comes after the files are written, and the folder is added before the
        // archive, since the archive is given by its bare name and has to be found in that folder.
        files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        files.AddBigFile(NoxUnicode("Data.vbf"));
        // Remedy speaks of the copy the game read, so the file is really loaded first through the
        // manager that Remedy is given. The rows without a name skip this and have no copy to
        // speak of.
        if (c.named != nullptr)
            files.GetOrLoadFile<NoxXMLFile>(NoxUnicode(c.named));
        // Three kinds of error: the row's own text where it has one, an ordinary data error ending
        // in the file's name in quotes, or one that names no file. The form (file "...") is the
        // one the data errors above use, and it is the only place where this message tells Remedy
        // which file is meant.
        std::string const message =
            c.message != nullptr ? std::string(c.message)
            : c.named != nullptr ? "Invalid value in " + std::string(c.named) + " (file \"" + c.named + "\")"
                                 : std::string("The scene file is empty");
        std::string expected = c.remedy;
        // The test folder has a new path in each run, so the rows write "@" for it. Only the first
        // is replaced, which is enough because no remedy holds more than one; the rows without a
        // path hold none and are compared as they stand.
        if (size_t const at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, dir.Path().string());
        // Uses the manager that did the loading, still alive here; a new one would not know which
        // copy had been read.
        EXPECT_EQ(BrDataSetCheck::Remedy(&files, message), expected);
    }
}
