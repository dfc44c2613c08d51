/*
 * Feeds small XML scenes, built as text, to BrScene and checks both what a load builds and what it
 * leaves alone when it fails. Each test makes its own BrSceneTestApp, writes a scene under a name,
 * then loads it by that name; one test also hands over a parsed document directly. The refusal
 * tests first load a good scene, because their checks compare the world after the failed load with
 * the one that was in play. The malformed documents come from one table that pairs each with its
 * exact error text. The last two tests follow links, from the level IDs in the document to the IDs
 * of the live objects.
 */
#include "BrScene.h"

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrLevelException.h"
#include "BrCharacterStateIdle.h"
#include "BrPlayer.h"
#include "NoxTStateMachine.h"
#include "BrSceneKeptElement.h"
#include "BrSceneTestDocument.h"
#include "BrSpotLight.h"
#include "BrWayPoint.h"
#include "NoxArrayException.h"
#include "NoxFileException.h"
#include "NoxGameAssetManager.h"

#include "TestTGA.h"

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

namespace
{
// A scene with one decoration and one kept enemy: the scene in play before each failing load.
std::string const kReaderGoodScene =
    Scene(Element("Decoration", Common(1, "L1_Sky", 0, 0, -5)) +
          Element("Enemy", Common(2, "FratBoy", 300, -150) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")));

// The two leading children of a scene, for rows that spell the document out by hand. A row that
// breaks one of them takes the other from here, so that the broken part is the one thing the
// reader can object to.
std::string const kReaderStart = "<PlayerStart><XPos>0</XPos><YPos>0</YPos></PlayerStart>";
std::string const kReaderLimits = "<YLimits><Min>-300</Min><Max>-60</Max></YLimits>";

// One malformed document with the error it must raise. The message is compared whole, file and
// element suffix included, so changing the wording of a reader error means changing its rows too.
struct BrReaderFailure
{
    // Shown as the trace of a failing row; it takes no part in the checks. Several rows may share
    // it, as the renamed and the out-of-range values of one child do.
    char const* what;
    std::string document;
    bool arrayError; // NoxArrayException rather than BrLevelException
    std::string message;
};

// Builds the suffix that places an error. The index counts the root's children from 0: PlayerStart
// is 0, YLimits is 1 and the first object is 2, so an error in the second object reads "element
// 3". The name is the tag as written in the document, even a wrong one such as "Start".
std::string Where(int element, char const* name)
{
    return " (file \"Bad.xml\", element " + std::to_string(element) + " \"" + name + "\")";
}

// Writes the nine common children in file order, with the one at the given position renamed and
// its value kept. Position 3 with "Wrong" turns the YPos child into one named Wrong. A position
// outside 0 to 8, such as -1, renames nothing and gives a valid set.
std::string CommonWithWrong(int position, char const* wrongName)
{
    // Names and values are paired by index, so both lists must keep the same order and length.
    char const* names[] = {"ID", "Type", "XPos", "YPos", "Depth", "Rot", "Scale", "HScrollCoef", "VScrollCoef"};
    char const* values[] = {"3", "L1_Sky", "0", "0", "0", "0", "1", "1", "1"};
    std::string children;
    for (int i = 0; i < 9; ++i)
        children += Leaf(i == position ? wrongName : names[i], values[i]);
    return children;
}

// Collects the rows in three steps: wrong structure and names written by hand, rows generated for
// each common child, then bad values and links. The order carries no meaning, since every row is
// loaded against the same good scene.
std::vector<BrReaderFailure> ReaderFailures()
{
    // Rows marked true lack a child the reader asks for by index, so the array's own exception
    // comes out with the place added. "Eight children", for example, stops at Scale and
    // HScrollCoef, and reading the ninth child fails. When the root itself is too short, as in "no
    // limits", there is no element to name and the message ends after the file. Rows marked false
    // have the child under a wrong name, or the wrong number of children for their type.
    std::vector<BrReaderFailure> rows = {
        {"root", "<Level>" + kReaderStart + kReaderLimits + "</Level>", false,
         "Invalid node while loading level, should be 'Scene' (file \"Bad.xml\")"},
        {"start", "<Scene><Start><XPos>0</XPos><YPos>0</YPos></Start>" + kReaderLimits + "</Scene>", false,
         "Invalid node while loading scene, should be 'PlayerStart'" + Where(0, "Start")},
        {"start x", "<Scene><PlayerStart><X>0</X><YPos>0</YPos></PlayerStart>" + kReaderLimits + "</Scene>", false,
         "Invalid node while loading scene, should be 'XPos'" + Where(0, "PlayerStart")},
        {"start y", "<Scene><PlayerStart><XPos>0</XPos><Y>0</Y></PlayerStart>" + kReaderLimits + "</Scene>", false,
         "Invalid node while loading scene, should be 'YPos'" + Where(0, "PlayerStart")},
        {"limits", "<Scene>" + kReaderStart + "<Limits><Min>0</Min><Max>0</Max></Limits></Scene>", false,
         "Invalid node while loading scene, should be 'YLimits'" + Where(1, "Limits")},
        {"min", "<Scene>" + kReaderStart + "<YLimits><Low>0</Low><Max>0</Max></YLimits></Scene>", false,
         "Invalid node while loading scene, should be 'Min'" + Where(1, "YLimits")},
        {"max", "<Scene>" + kReaderStart + "<YLimits><Min>0</Min><High>0</High></YLimits></Scene>", false,
         "Invalid node while loading scene, should be 'Max'" + Where(1, "YLimits")},
        {"no limits", "<Scene>" + kReaderStart + "</Scene>", true,
         "The index at which you are trying to access an element is out of bounds (file \"Bad.xml\")"},
        {"short start", "<Scene><PlayerStart><XPos>0</XPos></PlayerStart>" + kReaderLimits + "</Scene>", true,
         "The index at which you are trying to access an element is out of bounds" + Where(0, "PlayerStart")},
        {"eight children", Scene(Element("Decoration", Leaf("ID", "3") + Leaf("Type", "A") + Leaf("XPos", "0") +
                                                           Leaf("YPos", "0") + Leaf("Depth", "0") + Leaf("Rot", "0") +
                                                           Leaf("Scale", "1") + Leaf("HScrollCoef", "1"))),
         true, "The index at which you are trying to access an element is out of bounds" + Where(2, "Decoration")},
        {"zone without points list",
         Scene(Element("UnjumpableZone", Common(3, "UnjumpableZone") + Element("Points", ""))), false,
         "Invalid node while loading scene, should be CollisionZone" + Where(2, "UnjumpableZone")},
        {"zone x", Scene(Element("FreeFallZone", Common(3, "FreeFallZone") +
                                                    Element("CollisionZone", Leaf("X", "1") + Leaf("YPos", "2")))),
         false, "Invalid node while loading scene, should be XPos" + Where(2, "FreeFallZone")},
        {"zone y", Scene(Element("InvisibleObstacle",
                                 Common(3, "InvisibleObstacle") +
                                     Element("CollisionZone", Leaf("XPos", "1") + Leaf("YPos", "2") + Leaf("XPos", "3") +
                                                                  Leaf("Y", "4")))),
         false, "Invalid node while loading scene, should be YPos" + Where(2, "InvisibleObstacle")},
        {"zone without list", Scene(Element("UnjumpableZone", Common(3, "UnjumpableZone"))), true,
         "The index at which you are trying to access an element is out of bounds" + Where(2, "UnjumpableZone")},
        {"blocker without list", Scene(Element("ScrollBlocker", Common(3, "RightScrollBlocker"))), true,
         "The index at which you are trying to access an element is out of bounds" + Where(2, "ScrollBlocker")},
        {"enemy without list", Scene(Element("Enemy", Common(3, "FratBoy"))), true,
         "The index at which you are trying to access an element is out of bounds" + Where(2, "Enemy")},
        {"unknown enemy", Scene(Element("Enemy", Common(3, "Dragon") + List("ToSpawnOnDeath", {}))), false,
         "Unknown enemy type \"Dragon\" while loading scene" + Where(2, "Enemy")},
        {"unknown trigger", Scene(Element("Trigger", Common(3, "Enemy") + Leaf("CustomValue", "0"))), false,
         "You tried to generate a trigger that doesn't exist (\"Enemy\")" + Where(2, "Trigger")},
        {"short trigger", Scene(Element("Trigger", Common(3, "0101Start"))), true,
         "The index at which you are trying to access an element is out of bounds" + Where(2, "Trigger")},
        {"enemy trigger without list",
         Scene(Element("Trigger", Common(3, "EnemyTriggerRun") + Leaf("CustomValue", "0"))), true,
         "The index at which you are trying to access an element is out of bounds" + Where(2, "Trigger")},
        {"set piece count",
         Scene(Element("Trigger", Common(3, "0203Free") + Leaf("CustomValue", "0") + Leaf("Liberator", "0") +
                                      List("Enemies", {}))),
         false,
         "Error while loading level : wrong number of children for 0203Free node, should be 13" + Where(2, "Trigger")},
        {"set piece name",
         Scene(Element("Trigger", Common(3, "0302Lustre") + Leaf("CustomValue", "0") + Leaf("Lever", "0") +
                                      Leaf("Chandelier", "0"))),
         false, "Error while loading level : invalid node for 0302Lustre, should be 'Lustre'" + Where(2, "Trigger")},
        {"portal name",
         Scene(Element("Trigger", Common(3, "0402Portal") + Leaf("CustomValue", "0") + Leaf("Other", "0") +
                                      Leaf("CameraArrival", "0"))),
         false, "Error while loading level : invalid node for 0402Portal, should be 'OtherEnd'" + Where(2, "Trigger")},
        {"speed trigger name",
         Scene(Element("Trigger", Common(3, "0202Spawn") + Leaf("CustomValue", "0") +
                                      List("GameAssets", {}, "Name") + Leaf("NextTrigger", "0") +
                                      Leaf("Speed", "0"))),
         false,
         "Error while loading level : invalid node for 0202Spawn, should be 'SpeedTrigger'" + Where(2, "Trigger")},
        {"light count", Scene(Element("SpotLight", Common(3, "SpotLight") + List("WayPoints", {}))), false,
         "Error while loading level : wrong number of children for SpotLight node, should be 12" +
             Where(2, "SpotLight")},
        {"origin name", Scene(Element("SpotLightOrigin", Common(3, "SpotLightOrigin") + Leaf("Light", "0"))), false,
         "Error while loading level : invalid node for SpotLightOrigin, should be 'SpotLight'" +
             Where(2, "SpotLightOrigin")},
        {"resurrect count",
         Scene(Element("Trigger", Common(3, "YuppieResurrect") + Leaf("CustomValue", "0") + List("Enemies", {}))),
         false,
         "Error while loading level : wrong number of children for YuppieResurrect node, should be 12" +
             Where(2, "Trigger")},
    };
    // Same order as in CommonWithWrong: index i here must name the child that is renamed or given
    // a bad value there, as the expected message is built from it.
    char const* names[] = {"ID", "Type", "XPos", "YPos", "Depth", "Rot", "Scale", "HScrollCoef", "VScrollCoef"};
    // One row per common child. For i = 4 the document has Wrong where Depth belongs, and the
    // error must ask for Depth. This message puts no quotes around the name, unlike those for the
    // start and the limits.
    for (int i = 0; i < 9; ++i)
        rows.push_back({names[i], Scene(Element("Decoration", CommonWithWrong(i, "Wrong"))), false,
                        std::string("Invalid node while loading scene, should be ") + names[i] +
                            Where(2, "Decoration")});
    // Numbers that are no place in the world: each of the common values but the identifier and the type.
    for (int i = 2; i < 9; ++i)
    {
        // No position matches -1, so all nine names are right and the value put in below is the
        // only thing wrong.
        std::string children = CommonWithWrong(-1, "");
        // Alternates two ways of failing the range: XPos, at index 2, gets nan, which compares
        // false with both bounds, and YPos, at index 3, gets a finite number far below the lower
        // one. A check written as "below minimum or above maximum" would let nan through.
        std::string const value = i % 2 == 0 ? "nan" : "-1e308";
        std::string const leaf = "<" + std::string(names[i]) + ">";
        // Points just past the opening tag, at the first character of the value. The replacement
        // then runs up to the next '<', so "<XPos>0</XPos>" becomes "<XPos>nan</XPos>" with both
        // tags kept.
        size_t const at = children.find(leaf) + leaf.size();
        children.replace(at, children.find('<', at) - at, value);
        // The message quotes the value as it stood in the file, not the number it was parsed to.
        rows.push_back({names[i], Scene(Element("Decoration", children)), false,
                        "Invalid value while loading scene, '" + std::string(names[i]) +
                            "' must be a number from -1000000 to 1000000, found '" + value + "'" +
                            Where(2, "Decoration")});
    }
    // Starts with the quote that closes the child's name and stops before what was found, so a row
    // adds either the quoted text, as in 'x10', or the bare word nothing for an empty value.
    std::string const range = "' must be a number from -1000000 to 1000000, found ";
    // Writes an enemy with the level IDs it spawns on knock-out and its weapon link. The link is
    // text rather than an int so that a row can pass something like "1.5".
    auto enemy = [](int id, std::initializer_list<int> held, char const* weapon) {
        return Element("Enemy",
                       Common(id, "FratBoy") + List("ToSpawnOnDeath", held) + Leaf("Weapon", weapon));
    };
    // A link goes to the first element with its level ID: with a PowerUp and a later Weapon both
    // numbered 5, the error names the PowerUp. A circle is reported from the enemy where it
    // closes, not where the walk began: 1 -> 2 -> 3 -> 4 -> 2 gives "2 -> 3 -> 4 -> 2" at element
    // 3, which is enemy 2. The row with the ID "three" cuts the 10 characters of "<ID>3</ID>" from
    // the common children and puts its own ID leaf in front.
    std::vector<BrReaderFailure> const values = {
        {"start at nan",
         "<Scene><PlayerStart><XPos>nan</XPos><YPos>0</YPos></PlayerStart>" + kReaderLimits + "</Scene>",
         false, "Invalid value while loading scene, 'XPos" + range + "'nan'" + Where(0, "PlayerStart")},
        {"start far away",
         "<Scene><PlayerStart><XPos>0</XPos><YPos>2e6</YPos></PlayerStart>" + kReaderLimits + "</Scene>",
         false, "Invalid value while loading scene, 'YPos" + range + "'2e6'" + Where(0, "PlayerStart")},
        {"limit infinite",
         "<Scene>" + kReaderStart + "<YLimits><Min>-inf</Min><Max>0</Max></YLimits></Scene>", false,
         "Invalid value while loading scene, 'Min" + range + "'-inf'" + Where(1, "YLimits")},
        {"zone point",
         Scene(Element("UnjumpableZone",
                       Common(3, "UnjumpableZone") +
                           Element("CollisionZone", Leaf("XPos", "1") + Leaf("YPos", "1") +
                                                        Leaf("XPos", "1e39") + Leaf("YPos", "2")))),
         false, "Invalid value while loading scene, 'XPos" + range + "'1e39'" + Where(2, "UnjumpableZone")},
        {"weapon link to a decoration", Scene(Element("Decoration", Common(3, "L1_Sky")) + enemy(4, {}, "3")),
         false,
         "Invalid link while loading scene, the enemy's 'Weapon' names the 'Decoration' of level ID 3, not a "
         "'Weapon'" +
             Where(3, "Enemy")},
        {"weapon link to the enemy itself", Scene(enemy(4, {}, "4")), false,
         "Invalid link while loading scene, the enemy's 'Weapon' names the 'Enemy' of level ID 4, not a "
         "'Weapon'" +
             Where(2, "Enemy")},
        {"weapon link to a later element sharing a weapon's ID",
         Scene(Element("PowerUp", Common(5, "Burger")) + enemy(4, {}, "5") +
               Element("Weapon", Common(5, "Golf"))),
         false,
         "Invalid link while loading scene, the enemy's 'Weapon' names the 'PowerUp' of level ID 5, not a "
         "'Weapon'" +
             Where(3, "Enemy")},
        // Numbers that are empty or no number at all would be read as 0 (the start, a level ID, a link), and a
        // set piece's value of nan or inf would put the heroes nowhere.
        {"start X empty", "<Scene><PlayerStart><XPos></XPos><YPos>0</YPos></PlayerStart>" + kReaderLimits + "</Scene>",
         false, "Invalid value while loading scene, 'XPos" + range + "nothing" + Where(0, "PlayerStart")},
        {"start X that does not start with a number",
         "<Scene><PlayerStart><XPos>x10</XPos><YPos>0</YPos></PlayerStart>" + kReaderLimits + "</Scene>", false,
         "Invalid value while loading scene, 'XPos" + range + "'x10'" + Where(0, "PlayerStart")},
        {"a 0202Speed of nan", Scene(Element("Trigger", Common(3, "0202Speed") + Leaf("CustomValue", "nan"))), false,
         "Invalid value while loading scene, 'CustomValue" + range + "'nan'" + Where(2, "Trigger")},
        {"a 0202Speed of inf", Scene(Element("Trigger", Common(3, "0202Speed") + Leaf("CustomValue", "inf"))), false,
         "Invalid value while loading scene, 'CustomValue" + range + "'inf'" + Where(2, "Trigger")},
        {"an empty custom value", Scene(Element("Trigger", Common(3, "0202Speed") + Leaf("CustomValue", ""))), false,
         "Invalid value while loading scene, 'CustomValue" + range + "nothing" + Where(2, "Trigger")},
        {"a level ID that is no number", Scene(Element("WayPoint", Leaf("ID", "three") + Common(3, "WayPoint").substr(10))),
         false,
         "Invalid value while loading scene, 'ID' must be a whole number from 0 to 2147483647, found 'three'" +
             Where(2, "WayPoint")},
        {"a link entry that is empty",
         Scene(Element("Enemy", Common(4, "FratBoy") + Element("ToSpawnOnDeath", Leaf("ID", "")) + Leaf("Weapon", "0"))),
         false, "Invalid value while loading scene, 'ID' must be a whole number from 0 to 2147483647, found nothing" +
                    Where(2, "Enemy")},
        {"a single link that is no whole number", Scene(enemy(4, {}, "1.5")), false,
         "Invalid value while loading scene, 'Weapon' must be a whole number from 0 to 2147483647, found '1.5'" +
             Where(2, "Enemy")},
        {"an AI mode below 0",
         Scene(Element("Enemy", Common(4, "FratBoy") + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0") +
                                    Leaf("AIMode", "-1"))),
         false, "Invalid value while loading scene, 'AIMode' must be a whole number from 0 to 2147483647, found '-1'" +
                    Where(2, "Enemy")},
        {"two enemies holding each other", Scene(enemy(4, {5}, "0") + enemy(5, {4}, "0")), false,
         "Invalid link while loading scene, enemies spawn each other on knock-out in a circle (4 -> 5 -> 4)" +
             Where(2, "Enemy")},
        {"a circle of three after a chain",
         Scene(enemy(1, {2}, "0") + enemy(2, {3, 9}, "0") + enemy(3, {4}, "0") + enemy(4, {2}, "0") +
               Element("WayPoint", Common(9, "WayPoint"))),
         false,
         "Invalid link while loading scene, enemies spawn each other on knock-out in a circle (2 -> 3 -> 4 "
         "-> 2)" +
             Where(3, "Enemy")},
    };
    // Joined into one table so that these rows go through the same checks as the structural ones.
    rows.insert(rows.end(), values.begin(), values.end());
    return rows;
}
} // namespace

// Loads the good scene once and then tries every row on top of it without reloading. A row that
// damaged the scene in play would therefore show at its own checks, under its own trace.
TEST(BrSceneReader, EveryMalformedSceneIsRefusedNamingFileAndElementWhileTheSceneInPlayStays)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    app.WriteScene("Good", kReaderGoodScene);
    scene->Load("Good", false);
    ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), 2u);
    // Kept to compare by address later: a world that was torn down and built again with two equal
    // objects would pass the count but not this.
    NoxGameAsset* sky = app.GetWorldRoot()->GetChild(0);
    for (BrReaderFailure const& row : ReaderFailures())
    {
        SCOPED_TRACE(row.what);
        app.WriteScene("Bad", row.document);
        // Both are reset for each row. If a load does not throw at all, the message stays empty
        // and the comparison below fails, so no separate check for a missing exception is needed.
        std::string message;
        bool array = false;
        try
        {
            // Only the two expected exception types are caught. Any other leaves the loop and
            // fails the test at this row, so the rows after it are not tried.
            scene->Load("Bad", false);
        }
        catch (BrLevelException const& error)
        {
            message = error.GetMessage();
            EXPECT_STREQ(error.GetType(), "Br Level Exception");
        }
        catch (NoxArrayException const& error)
        {
            message = error.GetMessage();
            // Records which handler ran; the message alone would not tell whether the right type
            // was thrown.
            array = true;
        }
        EXPECT_EQ(message, row.message);
        EXPECT_EQ(array, row.arrayError);
        // The scene in play is untouched and nothing was built.
        EXPECT_EQ(scene->GetName(), "Good");
        EXPECT_TRUE(scene->GetIsLoaded());
        EXPECT_FALSE(app.GetIsLoading());
        // Must stop the test on a mismatch, because the next check reads child 0.
        ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), 2u);
        EXPECT_EQ(app.GetWorldRoot()->GetChild(0), sky);
        // The table from level IDs to objects is needed only during a load, so a refused one must
        // leave no entries in it either.
        EXPECT_EQ(scene->GetLevelIDCount(), 0u);
        // The catalogues the check read stay for the run; the scene file does not.
        EXPECT_EQ(app.GetFileManager()->GetFile(NoxUnicode("Bad.xml")), nullptr);
    }
}

// Separates three failures by type: a file that exists without content and a name that is more
// than a plain file name give BrLevelException, while a plain name with no file gives
// NoxFileException.
TEST(BrSceneReader, EmptyOrMissingSceneFilesAndPathNamesAreErrorsThatKeepTheScene)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    app.WriteScene("Good", kReaderGoodScene);
    scene->Load("Good", false);
    app.WriteScene("Empty", "");
    EXPECT_THROW(
        {
            try
            {
                // The inner try looks at the message and then rethrows. Without the rethrow the
                // statement would end normally and EXPECT_THROW would report that nothing was
                // thrown.
                scene->Load("Empty", false);
            }
            catch (BrLevelException const& error)
            {
                EXPECT_STREQ(error.GetMessage(), "The scene file is empty (file \"Empty.xml\")");
                throw;
            }
        },
        BrLevelException);
    EXPECT_THROW(scene->Load("Missing", false), NoxFileException);
    // "../Good" and "levels/Good" end in the name of a scene that does exist, so the refusal has
    // to come from the form of the name. The backslash is tested as a separator too.
    for (char const* name : {"../Good", "/tmp/Good", "levels/Good", "..", "", "a\\b"})
    {
        SCOPED_TRACE(name);
        EXPECT_THROW(scene->Load(name, false), BrLevelException);
    }
    EXPECT_EQ(scene->GetName(), "Good");
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 2u);
}

// Follows one successful load from the file's values to the live objects: vertical limits, heroes,
// progress, and each decoration's fields. The twelve object elements yield ten objects, and the
// two heroes bring the root back to twelve children, so the two counts are equal by coincidence.
TEST(BrSceneReader, ReadsStartBandAndElementsInOrderAndEmptiesTheIdentifierTable)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    app.AddPlayer("Zerido");
    app.AddPlayer("Razad");
    std::string objects;
    for (int i = 0; i < 10; ++i)
    {
        // Position and type vary with i so that a swapped order would show: i = 3 gives level ID
        // 4, type Deco3 and X 300. Depth, scale and the horizontal scrolling coefficient differ
        // from one another, so a value read into the wrong field would show as well.
        objects += Element("Decoration", Common(i + 1, "Deco" + std::to_string(i), 100.0f * i, -10, -2, 0, 2, 0.5f));
        // The picture each shows.
        testfiles::WriteTGA(app.data.File("Deco" + std::to_string(i) + ".tga"), 2, 2, 32,
                            std::vector<unsigned char>(2 * 2 * 4, 255));
    }
    // Element names are matched with their case, so "decoration" is as unknown as "Mystery".
    // Neither is an error and neither creates an object, but both still count towards the loading
    // progress.
    objects += Element("decoration", Common(20, "LowerCase")) + Element("Mystery", Common(21, "Unknown"));
    app.WriteScene("Ten", Scene(objects));
    scene->Load("Ten", false);

    EXPECT_EQ(scene->GetMinYPos(), -300.0f);
    EXPECT_EQ(scene->GetMaxYPos(), -60.0f);
    // The second hero is placed 50 to the left of the first and 50 below, both at Z 0.
    EXPECT_EQ(app.GetPlayer(0)->GetPosition(), NoxVector3D(10.0f, -200.0f, 0.0f));
    EXPECT_EQ(app.GetPlayer(1)->GetPosition(), NoxVector3D(-40.0f, -250.0f, 0.0f));
    // Both heroes are idle before the first frame, with their controls off until the start script.
    for (unsigned int i = 0; i < 2; ++i)
    {
        BrPlayer* player = app.GetPlayer(i);
        // Stops here on null, since the next check goes through the state machine.
        ASSERT_NE(player->GetStateMachine(), nullptr);
        EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(player->GetStateMachine()->GetCurrentState()), nullptr);
        EXPECT_FALSE(player->GetEnableControls());
        EXPECT_EQ(player->GetParent(), app.GetWorldRoot());
    }
    // 12 object elements among 14 root children: each adds 100 / 13.
    EXPECT_NEAR(app.GetLoadingPercent(), 1200.0f / 13.0f, 1e-3f);
    // Empty after a successful load too: level IDs mean nothing once the links have been made.
    EXPECT_EQ(scene->GetLevelIDCount(), 0u);
    // Ten decorations, then the players; unknown and lower-case names are passed over.
    ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), 12u);
    // The index in the world must match the index in the file, which holds because the heroes are
    // added after the decorations.
    for (unsigned int i = 0; i < 10; ++i)
    {
        auto* deco = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i));
        ASSERT_NE(deco, nullptr);
        EXPECT_EQ(deco->GetType(), NoxUnicode(("Deco" + std::to_string(i)).c_str()));
        EXPECT_EQ(deco->GetPosition(), NoxVector3D(100.0f * i, -10.0f, 0.0f));
        EXPECT_EQ(deco->GetScale(), NoxVector3D(2.0f, 2.0f, 2.0f));
        // Depth is a field of its own; the Z of the position checked above stays 0.
        EXPECT_EQ(deco->GetDepth(), -2.0f);
        EXPECT_EQ(deco->GetHScrollingSpeedCoef(), 0.5f);
        EXPECT_TRUE(scene->IsDecoration(deco));
    }
}

// Puts a builder that fails halfway in place of the one for weapons, then checks that the load
// takes back whatever had been created up to the exception.
TEST(BrSceneReader, ACreationThatFailsLeavesNoObjectBehind)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    BrSceneKind failing;
    // The object is created in the manager and then the builder throws instead of returning it, so
    // the scene never receives a pointer to it. Cleaning up just the objects that builders
    // returned would leave this one behind.
    failing.m_Build = [](BrScene& owner, NoxXMLElement const&) -> BrGameAsset* {
        BrGameAssetDesc desc;
        owner.GetApplication()->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
        throw NoxException("No such weapon in the weapon list", __FILE__, __LINE__);
    };
    scene->GetRegistry().Register(23, "Weapon", NoxUnicode(), failing);
    app.WriteScene("Armed", Scene(Element("Decoration", Common(1, "Sky")) + Element("Weapon", Common(2, "Golf"))));
    // Counted in the manager rather than under the world root, because an object that was never
    // attached to a parent would not appear among the root's children. Comparing with the count
    // before the load allows for objects the application already had.
    unsigned int const before = app.GetGameAssetManager()->GetGameAssetCount();
    EXPECT_THROW(scene->Load("Armed", false), NoxException);
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), before);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    EXPECT_FALSE(app.GetIsLoading());
    // No scene was in play before this load, so after the failure none is loaded, unlike the
    // refusals above where the good one stays.
    EXPECT_FALSE(scene->GetIsLoaded());
}

// A kept element translates its links on an element of its own: a document the caller hands over is
// read, not changed, and serves any number of loads; a file's own document stays with the scene in play.
TEST(BrSceneReader, KeptElementsResolveTheirLinksWithoutChangingTheCallersDocument)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    // The enemy links to the decoration and to itself, so both expected IDs can be read from live
    // objects without assuming what numbers they were given.
    std::string const text =
        Scene(Element("Decoration", Common(1, "L1_Sky")) +
              Element("Enemy", Common(2, "FratBoy") + List("ToSpawnOnDeath", {1, 2}) + Leaf("Weapon", "0")));
    // Has to outlive both loads and the element pointer taken from it below.
    auto document = Parse(text);
    // Child 3 is the enemy: the start, the limits and the decoration come before it.
    NoxXMLElement const* enemyElement = document->GetXMLRoot()->GetChild(3);
    // Returns the decoration's ID, the kept enemy's ID and the two translated links, in that
    // order. A list that is missing or not two long gives -1 for the links, so the callers'
    // comparisons fail instead of reading past the end. It uses EXPECT_NE and null checks because
    // ASSERT macros cannot be used in a function that returns a value.
    auto keptLinks = [&app]() {
        auto* kept = dynamic_cast<BrSceneKeptElement*>(app.GetWorldRoot()->GetChild(1));
        EXPECT_NE(kept, nullptr);
        // The nine common children take indices 0 to 8, so the first one of the enemy's own,
        // ToSpawnOnDeath, is at 9.
        NoxXMLElement const* list = kept != nullptr ? kept->GetElement()->GetChild(9) : nullptr;
        std::vector<int> ids;
        for (unsigned int i = 0; list != nullptr && i < list->GetChildCount(); ++i)
            ids.push_back(list->GetChild(i)->GetContent().CastToInt());
        return std::vector<int>{app.GetWorldRoot()->GetChild(0)->GetID(), kept != nullptr ? kept->GetID() : 0,
                                ids.size() == 2 ? ids[0] : -1, ids.size() == 2 ? ids[1] : -1};
    };
    // The second round is the real test: had the first load written live IDs into the caller's
    // document, this one would start from those instead of 1 and 2.
    for (int load = 0; load < 2; ++load)
    {
        SCOPED_TRACE(load);
        // Ends the scene of the previous round, so that children 0 and 1 of the world belong to
        // the load that follows.
        scene->Close();
        scene->LoadFromXMLRoot(document->GetXMLRoot());
        std::vector<int> const ids = keptLinks();
        EXPECT_EQ(ids[2], ids[0]);
        EXPECT_EQ(ids[3], ids[1]);
        // Nine common children plus ToSpawnOnDeath and Weapon; a load that added or removed one in
        // the caller's element would change the count.
        ASSERT_EQ(enemyElement->GetChildCount(), 11u);
        EXPECT_EQ(enemyElement->GetChild(9)->GetChild(0)->GetContent(), NoxUnicode("1"));
        EXPECT_EQ(enemyElement->GetChild(9)->GetChild(1)->GetContent(), NoxUnicode("2"));
    }
    app.WriteScene("Linked", text);
    // The same text through a file, where no caller holds the document, must give the same links.
    scene->Load("Linked", false);
    std::vector<int> const ids = keptLinks();
    EXPECT_EQ(ids[2], ids[0]);
    EXPECT_EQ(ids[3], ids[1]);
    auto* kept = dynamic_cast<BrSceneKeptElement*>(app.GetWorldRoot()->GetChild(1));
    ASSERT_NE(kept, nullptr);
    // The element stays where it was read, in the document the scene holds while it is in play.
    ASSERT_NE(kept->GetElement()->GetParent(), nullptr);
    // A detached copy would have no parent; finding Scene above the element shows that it still
    // hangs in the loaded document.
    EXPECT_EQ(kept->GetElement()->GetParent()->GetName(), NoxUnicode("Scene"));
    EXPECT_EQ(kept->GetElement()->GetChildCount(), 11u);
}

// With a level ID given twice the link pass connects the first object through the other element too;
// that element is read as written, not with the links a kept element has already translated.
TEST(BrSceneReader, AnElementSharingALevelIDIsReadAsWrittenByTheLinkPass)
{
    // The spot light and the enemy share level ID 5, and the light comes first, so the enemy's
    // element is applied to the light. The enemy's list is child 9, the place of WayPoints in a
    // spot light, and AIMode brings the enemy to the 12 children a spot light must have.
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    std::string const objects =
        Element("WayPoint", Common(30, "WayPoint")) +
        Element("SpotLight", Common(5, "SpotLight") + List("WayPoints", {}) + List("Enemies", {}) + Leaf("Origin", "0")) +
        Element("Enemy", Common(5, "FratBoy") + List("ToSpawnOnDeath", {30}) + Leaf("Weapon", "0") + Leaf("AIMode", "0"));
    app.WriteScene("Shared", Scene(objects));
    scene->Load("Shared", false);
    auto* light = dynamic_cast<BrSpotLight*>(app.GetWorldRoot()->GetChild(1));
    ASSERT_NE(light, nullptr);
    // The light's own WayPoints list is empty, so the single entry can only come from the enemy's
    // list. It is found by level ID 30 as written; a list already translated would hold the way
    // point's live ID instead.
    ASSERT_EQ(light->GetWayPointCount(), 1u);
    EXPECT_EQ(light->GetWayPoint(0), app.GetWorldRoot()->GetChild(0));
}
