/*
 * Checks how the obstacle catalogue is looked up, validated and edited, using real files in a
 * temporary folder. A lookup walks the entries in order and stops at the first exact name, while
 * the full check reads them all. Edits change the document a file manager holds and save it, so a
 * second manager on the same folder plays the next start of the game and shows what reached the
 * disk. The later tests put an archive beside the loose file and pin when the loose copy is read,
 * when it may be written over, and the wording of each refusal.
 */
#include "BrObstacleCatalogue.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A catalogue written to a folder of the test and read as the game reads it.
struct CatalogueFixture
{
    // Only puts the file in place; the catalogue is parsed when a test first asks for it, so a
    // malformed text throws inside the test and not here. The folder is registered with a trailing
    // slash.
    explicit CatalogueFixture(std::string const& text)
    {
        testfiles::WriteText(dir.File("Obstacles.xml"), text);
        files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    }

    // Goes through the shared document, so repeated calls reach the same tree, including edits
    // made through this manager. To see what is on disk, use a new manager.
    NoxXMLElement* Root() { return BrObstacleCatalogue::GetDocument(&files)->GetXMLRoot(); }

    // Returns false for a type without an entry and throws if it meets a malformed one on the way.
    // Pass a fresh entry for each lookup, so that values left from an earlier one can't hide a
    // missing default.
    bool Find(char const* type, BrObstacleCatalogue::Entry& entry)
    {
        return BrObstacleCatalogue::FindEntry(Root(), NoxUnicode(type), entry);
    }

    // Comes before the manager, so the folder exists before the manager is made and is removed
    // after it is gone.
    TestTempDir dir;
    NoxFileManager files;
};

// Supplies the root element, so that a test spells out just its entries; tests of a wrong root
// write their text in full.
std::string Catalogue(std::string const& entries)
{
    return "<Obstacles>" + entries + "</Obstacles>";
}
} // namespace

TEST(BrObstacleCatalogue, IsReadOnceAndSharedThroughTheFileManager)
{
    CatalogueFixture catalogue(Catalogue("<Obstacle><Name>Crate</Name></Obstacle>"));
    NoxXMLFile* first = BrObstacleCatalogue::GetDocument(&catalogue.files);
    EXPECT_EQ(BrObstacleCatalogue::GetDocument(&catalogue.files), first);
    // Two requests, one file held: the second was answered from the manager.
    EXPECT_EQ(catalogue.files.GetFileCount(), 1u);
}

TEST(BrObstacleCatalogue, EntryReadsEveryElementWithItsDefaults)
{
    // The first zone has seven children, read two by two: three points, with Bogus left over as
    // half a pair and so not reported. The second zone adds (0, 7), which makes four points. Crate
    // repeats HitPoints and Hit as well, to show that their later values replace the earlier ones.
    CatalogueFixture catalogue(
        Catalogue("<Obstacle><Name>Bare</Name></Obstacle>"
                  "<Obstacle><Name>Crate</Name>"
                  "<HitPoints>12.5</HitPoints><Jumpable>1</Jumpable>"
                  "<ScoreValue>250</ScoreValue><GroundOffset>40</GroundOffset>"
                  "<CollisionZone><XPos>-10</XPos><YPos>-5</YPos><XPos>10</XPos>"
                  "<YPos>-5</YPos><XPos>10</XPos><YPos>5</YPos><Bogus>1</Bogus>"
                  "</CollisionZone>"
                  "<Animations><Animation>Crate_A</Animation><Animation>Crate_B</Animation>"
                  "<Animation>Crate_C</Animation></Animations>"
                  "<Sounds><Hit>Thud.wav</Hit><Destroy>Crash.wav</Destroy>"
                  "<Hit>Knock.wav</Hit></Sounds>"
                  "<HitPoints>20</HitPoints>"
                  "<CollisionZone><XPos>0</XPos><YPos>7</YPos></CollisionZone>"
                  "</Obstacle>"));
    BrObstacleCatalogue::Entry bare;
    ASSERT_TRUE(catalogue.Find("Bare", bare));
    // An entry without HitPoints gets 10, not 0; the other numbers default to 0.
    EXPECT_EQ(bare.m_HitPoints, 10.0f);
    EXPECT_FALSE(bare.m_IsJumpable);
    EXPECT_EQ(bare.m_ScoreValue, 0);
    EXPECT_EQ(bare.m_GroundOffset, 0.0f);
    // Tells a missing zone element from an empty one: an entry with an empty CollisionZone sets
    // this flag and still has no points.
    EXPECT_FALSE(bare.m_HasCollisionZone);
    EXPECT_TRUE(bare.m_Animations.empty());

    BrObstacleCatalogue::Entry crate;
    ASSERT_TRUE(catalogue.Find("Crate", crate));
    EXPECT_EQ(crate.m_HitPoints, 20.0f) << "a repeated scalar: the last one wins";
    EXPECT_TRUE(crate.m_IsJumpable);
    EXPECT_EQ(crate.m_ScoreValue, 250);
    EXPECT_EQ(crate.m_GroundOffset, 40.0f);
    ASSERT_EQ(crate.m_ZonePoints.size(), 4u) << "a lone last child is ignored; a second zone adds its points";
    EXPECT_EQ(crate.m_ZonePoints[0].GetX(), -10.0f);
    EXPECT_EQ(crate.m_ZonePoints[1].GetY(), -5.0f);
    EXPECT_EQ(crate.m_ZonePoints[2].GetY(), 5.0f);
    EXPECT_EQ(crate.m_ZonePoints[3].GetY(), 7.0f);
    ASSERT_EQ(crate.m_Animations.size(), 3u);
    EXPECT_TRUE(crate.m_Animations[1] == "Crate_B");
    // Hit is given twice, with Destroy in between: Knock.wav replaces Thud.wav, and the other
    // sound is untouched.
    EXPECT_TRUE(crate.m_HitSound == "Knock.wav");
    EXPECT_TRUE(crate.m_DestroySound == "Crash.wav");
}

TEST(BrObstacleCatalogue, FirstEntryOfANameWinsAndLaterEntriesAreNotRead)
{
    // Junk at the end is a trap: a lookup that went on past its match would throw there instead of
    // returning 3.
    CatalogueFixture catalogue(Catalogue("<Obstacle><Name>Crate</Name><HitPoints>3</HitPoints></Obstacle>"
                                         "<Obstacle><Name>Crate</Name><HitPoints>99</HitPoints></Obstacle>"
                                         "<Junk/>"));
    BrObstacleCatalogue::Entry entry;
    ASSERT_TRUE(catalogue.Find("Crate", entry));
    EXPECT_EQ(entry.m_HitPoints, 3.0f);
    // Names are compared exactly; a type without an entry walks the whole list and meets the junk.
    BrObstacleCatalogue::Entry other;
    EXPECT_THROW(catalogue.Find("crate", other), BrGameAssetFileException);
}

TEST(BrObstacleCatalogue, TypeWithoutEntryIsNotFound)
{
    CatalogueFixture catalogue(Catalogue("<Obstacle><Name>Crate</Name></Obstacle>"));
    BrObstacleCatalogue::Entry entry;
    // An unknown type is an ordinary answer, not an error, as long as all the entries passed on
    // the way are well formed.
    EXPECT_FALSE(catalogue.Find("Barrel", entry));
    EXPECT_FALSE(catalogue.Find("", entry));
}

TEST(BrObstacleCatalogue, NumbersThatAreNoNumbersOrOutOfRangeAreRefusedNamingTheEntry)
{
    // Holds one bad element per case and the middle part of the expected message. The values cover
    // text, a number one below the smallest 32-bit integer, a value far beyond its bound and nan.
    // Comparisons with nan are false, so a check that merely asks whether the value is below the
    // minimum or above the maximum would let it through.
    struct
    {
        char const* element;
        char const* message;
    } const cases[] = {
        {"<HitPoints>lots</HitPoints>", "'HitPoints' must be a number from 0 to 1000000, found 'lots'"},
        {"<HitPoints>-2147483649</HitPoints>",
         "'HitPoints' must be a number from 0 to 1000000, found '-2147483649'"},
        {"<HitPoints>nan</HitPoints>", "'HitPoints' must be a number from 0 to 1000000, found 'nan'"},
        {"<ScoreValue>x1</ScoreValue>", "'ScoreValue' must be a whole number from 0 to 10000000, found 'x1'"},
        {"<ScoreValue>-5</ScoreValue>", "'ScoreValue' must be a whole number from 0 to 10000000, found '-5'"},
        {"<GroundOffset>1e30</GroundOffset>",
         "'GroundOffset' must be a number from -1000000 to 1000000, found '1e30'"},
        // A flag is 0 or 1; anything else was read as no, or as yes.
        {"<Jumpable>yes</Jumpable>", "'Jumpable' must be a whole number from 0 to 1, found 'yes'"},
        {"<Jumpable>3</Jumpable>", "'Jumpable' must be a whole number from 0 to 1, found '3'"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.element);
        CatalogueFixture catalogue(
            Catalogue(std::string("<Obstacle><Name>Crate</Name>") + c.element + "</Obstacle>"));
        BrObstacleCatalogue::Entry entry;
        try
        {
            catalogue.Find("Crate", entry);
            // Reached only if the lookup returns. ADD_FAILURE does not leave the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        }
        catch (NoxException const& e)
        {
            // The element's name is cut out of the case itself: in "<HitPoints>lots" the bracket
            // closes at index 10, so nine characters from index 1 give HitPoints. The message
            // names the element twice, once in the rule it broke and once in the place where it
            // was found.
            EXPECT_EQ(std::string(e.GetMessage()),
                      std::string("Invalid value in Obstacles.xml, ") + c.message + " (found '" +
                          std::string(c.element).substr(1, std::string(c.element).find('>') - 1) +
                          "' in the entry 'Crate', file \"Obstacles.xml\")");
        }
    }
}

// Each malformed catalogue fails with its own text, which names the file and the element met.
TEST(BrObstacleCatalogue, MalformedCataloguesNameTheFileAndTheElement)
{
    struct Case
    {
        char const* text;
        // The start of the message; what follows it is checked through the next field and the file
        // name.
        char const* message;
        char const* found;
    };
    // Faults in the root, in an entry's tag or in its first child come before the entry's name is
    // known, so these messages give the element alone. From the zone onwards they add the entry.
    // An empty file is reported as a root with an empty name, not as a separate kind of error.
    Case const cases[] = {
        {"<Props><Obstacle><Name>Crate</Name></Obstacle></Props>",
         "Invalid node found in Obstacles.xml, should be 'Obstacles'", "'Props'"},
        {"<Obstacles><Prop><Name>Crate</Name></Prop></Obstacles>",
         "Invalid node found in Obstacles.xml, should be 'Obstacle'", "'Prop'"},
        {"<Obstacles><Obstacle><Title>Crate</Title></Obstacle></Obstacles>",
         "Invalid node found in Obstacles.xml, should be 'Name'", "'Title'"},
        {"<Obstacles><Obstacle><Name>Crate</Name><CollisionZone><YPos>1</YPos><YPos>2</YPos></CollisionZone>"
         "</Obstacle></Obstacles>",
         "Invalid node in Obstacles.xml, should be 'XPos'", "'YPos' in the entry 'Crate'"},
        {"<Obstacles><Obstacle><Name>Crate</Name><CollisionZone><XPos>1</XPos><XPos>2</XPos></CollisionZone>"
         "</Obstacle></Obstacles>",
         "Invalid node in Obstacles.xml, should be 'YPos'", "'XPos' in the entry 'Crate'"},
        {"<Obstacles><Obstacle><Name>Crate</Name><Animations><Anim>A</Anim></Animations></Obstacle></"
         "Obstacles>",
         "Invalid node in Obstacles.xml, should be 'Animation'", "'Anim' in the entry 'Crate'"},
        {"<Obstacles><Obstacle><Name>Crate</Name><Sounds><Break>B.wav</Break></Sounds></Obstacle></"
         "Obstacles>",
         "Error in obstacle xml file : Unexpected parameter node", "'Break' in the entry 'Crate'"},
        {"<Obstacles><Obstacle><Name>Crate</Name><Colour>red</Colour></Obstacle></Obstacles>",
         "Error in obstacle xml file : Unexpected parameter node", "'Colour' in the entry 'Crate'"},
        {"", "Invalid node found in Obstacles.xml, should be 'Obstacles'", "''"},
    };
    for (Case const& c : cases)
    {
        CatalogueFixture catalogue(c.text);
        BrObstacleCatalogue::Entry entry;
        try
        {
            catalogue.Find("Crate", entry);
            ADD_FAILURE() << "no error for " << c.text;
        }
        catch (BrGameAssetFileException const& e)
        {
            std::string const message = e.GetMessage();
            // Searching backwards from position 0 can match only there, so this asks whether the
            // message starts with the expected text.
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
            EXPECT_NE(message.find(c.found), std::string::npos) << message;
            EXPECT_NE(message.find("\"Obstacles.xml\""), std::string::npos) << message;
        }
    }
}

TEST(BrObstacleCatalogue, EntryWithoutChildrenRaisesTheArrayAccessError)
{
    // The lookup is for the second entry, but it needs the name of the first to compare, and the
    // first has no child to take it from.
    CatalogueFixture catalogue(Catalogue("<Obstacle></Obstacle><Obstacle><Name>Crate</Name></Obstacle>"));
    BrObstacleCatalogue::Entry entry;
    try
    {
        catalogue.Find("Crate", entry);
        ADD_FAILURE() << "an empty entry met on the way must fail";
    }
    catch (NoxArrayException const& e)
    {
        // The error is of the array's type, not the catalogue's own, so a caller that catches just
        // BrGameAssetFileException would miss it. The file name must be in its text all the same.
        std::string const message = e.GetMessage();
        EXPECT_EQ(message.rfind("The index at which you are trying to access an element is out of bounds", 0),
                  0u);
        EXPECT_NE(message.find("Obstacles.xml"), std::string::npos) << message;
    }
}

TEST(BrObstacleCatalogue, MalformedEntryAfterTheMatchDoesNotStopEarlierTypes)
{
    // The unknown Colour element belongs to Barrel: looking up Crate stops before it, looking up
    // Barrel has to read it.
    CatalogueFixture catalogue(Catalogue("<Obstacle><Name>Crate</Name></Obstacle>"
                                         "<Obstacle><Name>Barrel</Name><Colour>red</Colour></Obstacle>"));
    BrObstacleCatalogue::Entry entry;
    EXPECT_TRUE(catalogue.Find("Crate", entry));
    EXPECT_THROW(catalogue.Find("Barrel", entry), BrGameAssetFileException);
}

TEST(BrObstacleCatalogue, CheckingTheWholeCatalogueReadsEveryEntry)
{
    struct Case
    {
        char const* entries;
        char const* message; // empty: the catalogue is sound
    };
    // The third case is stricter than a lookup: FindEntry accepts an entry without animations, as
    // other tests here rely on, but the full check refuses it because the prop would list nothing
    // to show.
    Case const cases[] = {
        {"<Obstacle><Name>Crate</Name><Animations><Animation>Crate</Animation></Animations></Obstacle>", ""},
        // A fault behind an earlier type is found too, unlike a lookup that stops at its match.
        {"<Obstacle><Name>Crate</Name><Animations><Animation>Crate</Animation></Animations></Obstacle>"
         "<Obstacle><Name>Barrel</Name><Colour>red</Colour></Obstacle>",
         "Error in obstacle xml file : Unexpected parameter node"},
        {"<Obstacle><Name>Crate</Name><HitPoints>3</HitPoints></Obstacle>",
         "Invalid obstacle in Obstacles.xml, the entry 'Crate' lists no 'Animation'"},
        {"<Prop><Name>Crate</Name></Prop>", "Invalid node found in Obstacles.xml, should be 'Obstacle'"},
    };
    for (Case const& c : cases)
    {
        CatalogueFixture catalogue(Catalogue(c.entries));
        if (std::string(c.message).empty())
        {
            // The document is parsed inside this check too, so an error in reading it would also
            // fail the case.
            EXPECT_NO_THROW(BrObstacleCatalogue::CheckDocument(catalogue.Root())) << c.entries;
            continue;
        }
        try
        {
            BrObstacleCatalogue::CheckDocument(catalogue.Root());
            ADD_FAILURE() << "no error for " << c.entries;
        }
        catch (BrGameAssetFileException const& e)
        {
            std::string const message = e.GetMessage();
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
            EXPECT_NE(message.find("Obstacles.xml"), std::string::npos) << message;
        }
    }
}

TEST(BrObstacleCatalogue, AGroundPolygonIsWrittenIntoItsEntryAndReadBackFromTheFileAlone)
{
    // Crate has no zone and Bin has one of a single point, so the writes below cover both adding a
    // zone element and replacing the points of an existing one.
    CatalogueFixture f(
        Catalogue("<Obstacle><Name>Crate</Name><Animations><Animation>Crate</Animation>"
                  "</Animations></Obstacle>"
                  "<Obstacle><Name>Bin</Name><CollisionZone><XPos>1</XPos><YPos>2</YPos>"
                  "</CollisionZone><Animations><Animation>Bin</Animation></Animations></Obstacle>"));
    // Three points, in spite of the name. Halves and quarters are exact in binary and fit in six
    // decimals, so they survive the trip through text unchanged.
    std::vector<NoxVector2D> const square = {NoxVector2D(-12.5f, -3.0f), NoxVector2D(12.5f, -3.0f),
                                             NoxVector2D(12.5f, 4.25f)};
    ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("Crate"), square));
    // One or two points, points on one line, sides that cross or ground too thin to be seen: the next start
    // would refuse them, so nothing is written.
    std::string const unwritten = testfiles::ReadText(f.dir.File("Obstacles.xml"));
    // In order: too few points; three points on a line rising 1 for every 2 across; four points
    // whose second and fourth sides cross at (5, 5); and a right triangle with sides of 2, which
    // covers an area of just 2. The triangle written to Bin further down has the same shape with
    // sides of 12 and is accepted.
    std::vector<NoxVector2D> const refused[] = {
        {NoxVector2D(7.0f, 8.0f), NoxVector2D(9.0f, 8.0f)},
        {NoxVector2D(7.0f, 8.0f), NoxVector2D(9.0f, 9.0f), NoxVector2D(11.0f, 10.0f)},
        {NoxVector2D(0.0f, 0.0f), NoxVector2D(10.0f, 0.0f), NoxVector2D(0.0f, 10.0f),
         NoxVector2D(10.0f, 10.0f)},
        {NoxVector2D(7.0f, 8.0f), NoxVector2D(9.0f, 8.0f), NoxVector2D(9.0f, 10.0f)},
    };
    for (auto const& points : refused)
    {
        // Bin is a valid target, so the points are the reason for the refusal. The error is thrown
        // before the file is touched.
        EXPECT_THROW(BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("Bin"), points),
                     BrGameAssetFileException)
            << points.size() << " points";
        EXPECT_EQ(testfiles::ReadText(f.dir.File("Obstacles.xml")), unwritten);
    }
    ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(
        &f.files, NoxUnicode("Bin"),
        {NoxVector2D(7.0f, 8.0f), NoxVector2D(19.0f, 8.0f), NoxVector2D(19.0f, 20.0f)}));
    // An unknown name is reported by false and not by an exception, unlike points that can't be
    // used.
    EXPECT_FALSE(BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("crate"), square))
        << "names are exact";

    // A new name that is an animation of Animations.xml gets its entry once; any other gets none.
    testfiles::WriteText(f.dir.File("Animations.xml"),
                         "<Animations><Animation><Name>Cone</Name><Speed>1</Speed><Loop>1</Loop></Animation>"
                         "</Animations>");
    std::string const before = testfiles::ReadText(f.dir.File("Obstacles.xml"));
    // A name that is no animation would give an entry with nothing to show, so it throws; a name
    // already in the catalogue, as in the second call for Cone, just returns false.
    EXPECT_THROW(BrObstacleCatalogue::AddEntry(&f.files, NoxUnicode("Menu_Lock_00")),
                 BrGameAssetFileException);
    EXPECT_EQ(testfiles::ReadText(f.dir.File("Obstacles.xml")), before);
    ASSERT_TRUE(BrObstacleCatalogue::AddEntry(&f.files, NoxUnicode("Cone")));
    EXPECT_FALSE(BrObstacleCatalogue::AddEntry(&f.files, NoxUnicode("Cone")));

    std::string const text = testfiles::ReadText(f.dir.File("Obstacles.xml"));
    // Coordinates are written with six decimals, so searches of the saved text must use that form.
    EXPECT_NE(text.find("<XPos>12.500000</XPos>"), std::string::npos) << text;
    // The zone the entry had keeps its place: after the Name, before the Animations.
    EXPECT_LT(text.find("<Name>Bin</Name>"), text.find("<XPos>7.000000</XPos>"));
    EXPECT_EQ(text.find("<XPos>1</XPos>"), std::string::npos) << "the old points are gone";

    // Read back by a manager of its own, as the next start reads it.
    NoxFileManager next;
    next.AddMediaPath(NoxUnicode((f.dir.Path().string() + "/").c_str()));
    NoxXMLElement const* root = BrObstacleCatalogue::GetDocument(&next)->GetXMLRoot();
    // Throws on a fault, which fails the test: the file as saved must pass the whole check, the
    // new entry included.
    BrObstacleCatalogue::CheckDocument(root);
    BrObstacleCatalogue::Entry crate;
    ASSERT_TRUE(BrObstacleCatalogue::FindEntry(root, NoxUnicode("Crate"), crate));
    ASSERT_EQ(crate.m_ZonePoints.size(), square.size());
    for (size_t i = 0; i < square.size(); ++i)
    {
        EXPECT_FLOAT_EQ(crate.m_ZonePoints[i].GetX(), square[i].GetX());
        EXPECT_FLOAT_EQ(crate.m_ZonePoints[i].GetY(), square[i].GetY());
    }
    BrObstacleCatalogue::Entry cone;
    ASSERT_TRUE(BrObstacleCatalogue::FindEntry(root, NoxUnicode("Cone"), cone));
    // A new entry starts with an empty zone element, so it counts as having a zone while it has no
    // points yet, and its one animation is its own name.
    EXPECT_TRUE(cone.m_HasCollisionZone);
    EXPECT_TRUE(cone.m_ZonePoints.empty());
    ASSERT_EQ(cone.m_Animations.size(), 1u);
    EXPECT_EQ(cone.m_Animations[0], "Cone");
    // Written through a temporary file renamed into place: nothing else is left in the folder (but the
    // animations the test wrote).
    unsigned int files = 0;
    // The two files are Obstacles.xml and Animations.xml. The manager's own list is left out by
    // name; a leftover temporary file would make three.
    for (auto const& entry : std::filesystem::directory_iterator(f.dir.Path()))
        files += entry.is_regular_file() && entry.path().filename() != NoxFileManager::kWrittenList ? 1 : 0;
    EXPECT_EQ(files, 2u);
}

TEST(BrObstacleCatalogue, AMalformedEntryBeforeTheOneWrittenStopsTheWriteAndTheFileStays)
{
    // Nom in place of Name makes the first entry malformed, so a walk towards Crate fails before
    // it gets there.
    std::string const text =
        Catalogue("<Obstacle><Nom>Bad</Nom></Obstacle><Obstacle><Name>Crate</Name></Obstacle>");
    CatalogueFixture f(text);
    EXPECT_THROW(
        BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("Crate"), {NoxVector2D(1.0f, 1.0f)}),
        BrGameAssetFileException);
    EXPECT_THROW(BrObstacleCatalogue::AddEntry(&f.files, NoxUnicode("Cone")), BrGameAssetFileException);
    EXPECT_EQ(testfiles::ReadText(f.dir.File("Obstacles.xml")), text);
}

namespace
{
// The text with the first "from" after the anchor replaced.
std::string ReplacedAfter(std::string text, std::string const& anchor, std::string const& from,
                          std::string const& to)
{
    // If the anchor is missing, the inner search gives npos, and searching from npos finds
    // nothing, so a wrong anchor fails the expectation below instead of replacing text elsewhere.
    size_t const at = text.find(from, text.find(anchor));
    EXPECT_NE(at, std::string::npos) << from;
    // The failed expectation does not stop the function, so the text is returned unchanged;
    // calling replace at npos would throw.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
} // namespace

// The editor's changes to the shipped catalogue keep the rest of its layout: a changed value is one changed
// line, a polygon stays on its line, and a new entry is laid out like the others, before the closing tag.
TEST(BrObstacleCatalogue, EditsOfTheShippedCatalogueChangeOnlyTheirOwnLines)
{
    // The real catalogue from the source tree is used because its indentation and line breaks are
    // what the edits must preserve.
    std::string const shipped =
        testfiles::ReadText(std::string(NOX_TEST_SOURCE_DIR) + "/data/obstacles/Obstacles.xml");
    std::vector<NoxVector2D> const triangle = {NoxVector2D(-40.0f, -63.0f), NoxVector2D(40.0f, -63.0f),
                                               NoxVector2D(0.5f, -27.0f)};
    // Written points take six decimals, while the zone it replaces has plain whole numbers: the
    // whole element is rewritten, not just the points that moved.
    std::string const triangleLine = "<CollisionZone><XPos>-40.000000</XPos><YPos>-63.000000</YPos>"
                                     "<XPos>40.000000</XPos><YPos>-63.000000</YPos>"
                                     "<XPos>0.500000</XPos><YPos>-27.000000</YPos></CollisionZone>";
    std::string const caisseZone =
        "<CollisionZone><XPos>-40</XPos><YPos>-63</YPos><XPos>40</XPos><YPos>-63</YPos>"
        "<XPos>40</XPos><YPos>-27</YPos><XPos>-40</XPos><YPos>-27</YPos></CollisionZone>";
    // Has to match the writer's output to the last space: two spaces per level, a line break after
    // each line, and the empty zone between the name and the animations.
    std::string const barrierEntry = "  <Obstacle>\n"
                                     "    <Name>Barrier</Name>\n"
                                     "    <CollisionZone></CollisionZone>\n"
                                     "    <Animations>\n"
                                     "      <Animation>Barrier</Animation>\n"
                                     "    </Animations>\n"
                                     "  </Obstacle>\n";
    struct Case
    {
        char const* what;
        std::function<void(CatalogueFixture&)> edit;
        // Built from the shipped text by a single replacement, so a stray change anywhere else in
        // the file shows up as a difference.
        std::string expected;
    } const cases[] = {
        {"a ground offset (G)",
         [](CatalogueFixture& f)
         { ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&f.files, NoxUnicode("Caisse"), 12.5f)); },
         ReplacedAfter(shipped, "<Name>Caisse</Name>", "<GroundOffset>0</GroundOffset>",
                       "<GroundOffset>12.500000</GroundOffset>")},
        {"a polygon (C)",
         [&](CatalogueFixture& f)
         { ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("Caisse"), triangle)); },
         ReplacedAfter(shipped, "<Name>Caisse</Name>", caisseZone, triangleLine)},
        {"a new entry, then its polygon",
         [&](CatalogueFixture& f)
         {
             // An ASSERT in a lambda leaves only the lambda, so after a failure the comparison of
             // the file below still runs.
             ASSERT_TRUE(BrObstacleCatalogue::AddEntry(&f.files, NoxUnicode("Barrier")));
             // Checked between the two steps, because the second writes its polygon over the empty
             // zone and the finished text would no longer show how the entry was first laid out.
             EXPECT_EQ(testfiles::ReadText(f.dir.File("Obstacles.xml")),
                       ReplacedAfter(shipped, "", "</Obstacles>", barrierEntry + "</Obstacles>"));
             ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(&f.files, NoxUnicode("Barrier"), triangle));
         },
         ReplacedAfter(shipped, "", "</Obstacles>",
                       ReplacedAfter(barrierEntry, "", "<CollisionZone></CollisionZone>", triangleLine) +
                           "</Obstacles>")},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from the shipped text again, so the edits do not build on one another.
        CatalogueFixture f(shipped);
        testfiles::WriteText(
            f.dir.File("Animations.xml"),
            "<Animations><Animation><Name>Barrier</Name><Speed>1</Speed><Loop>1</Loop></Animation>"
            "</Animations>");
        c.edit(f);
        std::string const written = testfiles::ReadText(f.dir.File("Obstacles.xml"));
        EXPECT_EQ(written, c.expected);
        // Guards the comparison above: if an edit and its expected text were both unchanged, they
        // would agree without anything having been tested.
        EXPECT_NE(written, shipped);
    }
}

// A loose Obstacles.xml beside the archive that differs from the archive's copy was not read (the archive's
// was): the editor's edits of the catalogue are refused, saying why, and leave that file as it was and the
// catalogue as it was read, whatever the copy's size and date (a ground offset typed over another keeps the
// size; a build packs the archive after the edit). A loose copy the archive was packed from is edited as
// before.
TEST(BrObstacleCatalogue, AnEditIsNotWrittenOverALooseCopyThatWasNotRead)
{
    std::string const shipped =
        testfiles::ReadText(std::string(NOX_TEST_SOURCE_DIR) + "/data/obstacles/Obstacles.xml");
    // A loose copy as someone might have changed it by hand, with its age relative to the archive.
    struct HandEdit
    {
        char const* what;
        std::string text;
        bool older; // than the archive
    } const handEdits[] = {
        {"more hit points", ReplacedAfter(shipped, "<Name>Caisse</Name>", "<HitPoints>", "<HitPoints>9"),
         false},
        {"a ground offset of the same size, older than the archive",
         ReplacedAfter(shipped, "<Name>Caisse</Name>", "<GroundOffset>0<", "<GroundOffset>7<"), true},
    };
    std::vector<NoxVector2D> const triangle = {NoxVector2D(-40.0f, -63.0f), NoxVector2D(40.0f, -63.0f),
                                               NoxVector2D(0.5f, -27.0f)};
    struct Case
    {
        char const* what;
        std::function<void(NoxFileManager&)> edit;
    } const cases[] = {
        {"a ground offset (G)", [](NoxFileManager& files)
         { BrObstacleCatalogue::WriteGroundOffset(&files, NoxUnicode("Caisse"), 12.5f); }},
        {"a polygon (C)", [&](NoxFileManager& files)
         { BrObstacleCatalogue::WriteCollisionZone(&files, NoxUnicode("Caisse"), triangle); }},
        {"a new entry",
         [](NoxFileManager& files) { BrObstacleCatalogue::AddEntry(&files, NoxUnicode("Barrier")); }},
    };
    // Two hand edits by three editor edits: six runs, each in a folder of its own.
    for (HandEdit const& hand : handEdits)
        for (Case const& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + " over " + hand.what);
            std::string const& byHand = hand.text;
            TestTempDir dir;
            testfiles::WriteBytes(dir.File("Data.vbf"), testfiles::MakeArchive({{"Obstacles.xml", shipped}}));
            testfiles::WriteText(dir.File("Obstacles.xml"), byHand);
            // Ten seconds is a wide margin, so that a file system with coarse time stamps still
            // shows the loose copy as older.
            if (hand.older)
                std::filesystem::last_write_time(dir.File("Obstacles.xml"),
                                                 std::filesystem::last_write_time(dir.File("Data.vbf")) -
                                                     std::chrono::seconds(10));
            testfiles::WriteText(
                dir.File("Animations.xml"),
                "<Animations><Animation><Name>Barrier</Name><Speed>1</Speed><Loop>1</Loop></Animation>"
                "</Animations>");
            NoxFileManager files;
            std::string const folder = dir.Path().string() + "/";
            // The folder is registered before the archive, which is then given by its bare name.
            files.AddMediaPath(NoxUnicode(folder.c_str()));
            files.AddBigFile(NoxUnicode("Data.vbf"));
            // This sentence is set by the caller and must turn up inside the refusal below, so
            // changing it here means changing the expected text.
            files.SetShadowedCopyAdvice("To have it read, pack it.");
            // The capture surrounds the first read, because that is when the manager says the
            // loose copy is passed over.
            testing::internal::CaptureStderr();
            NoxXMLElement const* root = BrObstacleCatalogue::GetDocument(&files)->GetXMLRoot();
            EXPECT_NE(testing::internal::GetCapturedStderr().find("is not read"), std::string::npos);
            // Counted before the edit: a refused new entry must not stay behind in the document in
            // memory either.
            unsigned int const entries = root->GetChildCount();

            EXPECT_EQ(
                testfiles::MessageOf<NoxException>([&] { c.edit(files); }),
                "The file \"" + folder +
                    "Obstacles.xml\" is not written over: it holds what the game did not write, which "
                    "would be lost (it differs from the copy of \"Obstacles.xml\" in the archive "
                    "\"Data.vbf\", which this run read and changed instead of it). It is left as it is: "
                    "to save, move it out of that folder first. To have it read, pack it. (file "
                    "\"Obstacles.xml\")")
                << "the refusal says what to do, as the start's line does";
            // Compared inside EXPECT_TRUE so that a failure prints the short note instead of two
            // whole catalogues.
            EXPECT_TRUE(testfiles::ReadText(dir.File("Obstacles.xml")) == byHand) << "the loose copy changed";
            EXPECT_EQ(root->GetChildCount(), entries);
            BrObstacleCatalogue::Entry caisse;
            ASSERT_TRUE(BrObstacleCatalogue::FindEntry(root, NoxUnicode("Caisse"), caisse));
            // The document still holds the archive's values: 0, not the editor's 12.5 or the
            // hand's 7, and four zone points, not the triangle's three.
            EXPECT_EQ(caisse.m_GroundOffset, 0.0f);
            EXPECT_EQ(caisse.m_ZonePoints.size(), 4u);

            // The copy the archive was packed from is the one read: the edit is written.
            testfiles::WriteText(dir.File("Obstacles.xml"), shipped);
            // A new manager is needed because the first has already settled on what it read. The
            // loose file now equals the archive's copy, so the same edit goes through.
            NoxFileManager packed;
            packed.AddMediaPath(NoxUnicode(folder.c_str()));
            packed.AddBigFile(NoxUnicode("Data.vbf"));
            c.edit(packed);
            EXPECT_NE(testfiles::ReadText(dir.File("Obstacles.xml")), shipped);
        }
}

// The editor's own save is what it read next: in one session every edit is written over the copy the one
// before wrote (a ground offset twice, a polygon, a new entry), and a later run reads that copy. A change
// made there by hand after the save is not written over: the edit is refused, and the file keeps the hand's
// change.
TEST(BrObstacleCatalogue, EveryEditOfASessionIsWrittenOverTheCopyTheEditorSaved)
{
    // The setup is that of a normal build: the archive and a loose copy with the same content, so
    // the first edit is allowed.
    std::string const shipped =
        testfiles::ReadText(std::string(NOX_TEST_SOURCE_DIR) + "/data/obstacles/Obstacles.xml");
    TestTempDir dir;
    testfiles::WriteBytes(dir.File("Data.vbf"), testfiles::MakeArchive({{"Obstacles.xml", shipped}}));
    testfiles::WriteText(dir.File("Obstacles.xml"), shipped); // the build's copy beside the archive
    testfiles::WriteText(
        dir.File("Animations.xml"),
        "<Animations><Animation><Name>Barrier</Name><Speed>1</Speed><Loop>1</Loop></Animation>"
        "</Animations>");
    std::string const folder = dir.Path().string() + "/";
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode(folder.c_str()));
    files.AddBigFile(NoxUnicode("Data.vbf"));
    std::vector<NoxVector2D> const triangle = {NoxVector2D(-40.0f, -63.0f), NoxVector2D(40.0f, -63.0f),
                                               NoxVector2D(0.5f, -27.0f)};

    ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&files, NoxUnicode("Caisse"), 12.5f));
    // After the first save the loose file no longer matches the archive. The second edit must
    // recognise that difference as its own and not refuse it.
    ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&files, NoxUnicode("Caisse"), 7.0f));
    ASSERT_TRUE(BrObstacleCatalogue::WriteCollisionZone(&files, NoxUnicode("Caisse"), triangle));
    ASSERT_TRUE(BrObstacleCatalogue::AddEntry(&files, NoxUnicode("Barrier")));
    std::string const saved = testfiles::ReadText(dir.File("Obstacles.xml"));
    // Just one of the two offsets may remain: the later 7 takes the place of 12.5 in the same
    // element.
    EXPECT_NE(saved.find("<GroundOffset>7.000000</GroundOffset>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<XPos>0.500000</XPos>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Name>Barrier</Name>"), std::string::npos) << saved;

    // The archive still holds an offset of 0, so reading 7 shows that the saved loose copy was
    // preferred to it.
    NoxFileManager next;
    next.AddMediaPath(NoxUnicode(folder.c_str()));
    next.AddBigFile(NoxUnicode("Data.vbf"));
    BrObstacleCatalogue::Entry caisse;
    ASSERT_TRUE(BrObstacleCatalogue::FindEntry(BrObstacleCatalogue::GetDocument(&next)->GetXMLRoot(),
                                               NoxUnicode("Caisse"), caisse));
    EXPECT_EQ(caisse.m_GroundOffset, 7.0f) << "the next run reads what the editor saved";

    // Based on the saved text, not the shipped one, so the one thing the file holds that the
    // editor did not write is the added digit.
    std::string const byHand = ReplacedAfter(saved, "<Name>Caisse</Name>", "<HitPoints>", "<HitPoints>9");
    testfiles::WriteText(dir.File("Obstacles.xml"), byHand);
    EXPECT_EQ(
        testfiles::MessageOf<NoxException>(
            [&] { BrObstacleCatalogue::WriteGroundOffset(&files, NoxUnicode("Caisse"), 3.0f); }),
        "The file \"" + folder +
            "Obstacles.xml\" is not written over: it was changed since this run saved it, and the "
            "change would be lost. It is left as it is: to keep this run's changes instead, move it out "
            "of that folder and save again; to read the change, start again (this run's unsaved changes "
            "are then lost) (file \"Obstacles.xml\")");
    EXPECT_TRUE(testfiles::ReadText(dir.File("Obstacles.xml")) == byHand) << "the hand's change was lost";
}

// The copy the editor saved is the game's own while it holds what the editor wrote: the next run reads it,
// and that run's edits are written over it. Changed by hand between two runs, it is one the game did not
// write: the next run reads the archive's copy, says so, and writes nothing over it. Changed by hand while a
// run holds what it read (before any edit of that run), it is not written over either: the edit is refused
// and the file keeps the hand's change.
TEST(BrObstacleCatalogue, AHandChangeOfTheEditorsCopyIsNotReadAndNeverWrittenOverUnread)
{
    std::string const shipped =
        testfiles::ReadText(std::string(NOX_TEST_SOURCE_DIR) + "/data/obstacles/Obstacles.xml");
    TestTempDir dir;
    testfiles::WriteBytes(dir.File("Data.vbf"), testfiles::MakeArchive({{"Obstacles.xml", shipped}}));
    testfiles::WriteText(dir.File("Obstacles.xml"), shipped);
    std::string const folder = dir.Path().string() + "/";
    // Sets up a manager as one start of the game would. The caller owns it, so that its lifetime
    // marks how long that run lasts.
    auto const run = [&](NoxFileManager& files)
    {
        files.AddMediaPath(NoxUnicode(folder.c_str()));
        files.AddBigFile(NoxUnicode("Data.vbf"));
    };
    // The first call on a manager makes it read the catalogue, so where this is called decides
    // which state of the file that run holds. It uses EXPECT because a lambda that returns a value
    // can't contain an ASSERT.
    auto const caisse = [](NoxFileManager& files)
    {
        BrObstacleCatalogue::Entry entry;
        EXPECT_TRUE(BrObstacleCatalogue::FindEntry(BrObstacleCatalogue::GetDocument(&files)->GetXMLRoot(),
                                                   NoxUnicode("Caisse"), entry));
        return entry;
    };
    {
        // The block ends this run before the next begins, so what the second knows of the first
        // comes from the folder and not from memory.
        NoxFileManager first;
        run(first);
        ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&first, NoxUnicode("Caisse"), 12.5f));
    }
    std::string const saved = testfiles::ReadText(dir.File("Obstacles.xml"));
    {
        NoxFileManager second;
        run(second);
        testing::internal::CaptureStderr();
        BrObstacleCatalogue::Entry const read = caisse(second);
        // An empty capture means that no copy was passed over, although the loose file now differs
        // from the archive's.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the game's own copy is read";
        EXPECT_EQ(read.m_GroundOffset, 12.5f);
        // This run did not write the file it saves over; the copy counts as the game's own because
        // an earlier run wrote it.
        ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&second, NoxUnicode("Caisse"), 7.0f));
    }
    std::string const written = testfiles::ReadText(dir.File("Obstacles.xml"));
    // Saving again changes the one value and keeps the rest of the text as the earlier run left
    // it.
    EXPECT_EQ(written, ReplacedAfter(saved, "<Name>Caisse</Name>", "<GroundOffset>12.500000",
                                     "<GroundOffset>7.000000"));

    std::string const betweenRuns =
        ReplacedAfter(written, "<Name>Caisse</Name>", "<HitPoints>", "<HitPoints>9");
    // Done while no manager holds the file, so the next run meets the change at its first read.
    testfiles::WriteText(dir.File("Obstacles.xml"), betweenRuns);
    {
        NoxFileManager second;
        run(second);
        testing::internal::CaptureStderr();
        BrObstacleCatalogue::Entry const read = caisse(second);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Obstacles.xml\" is not read"),
                  std::string::npos)
            << "a copy the game did not write";
        // Neither 12.5 nor 7: with the loose copy passed over, the offsets saved by the earlier
        // runs are not seen either.
        EXPECT_EQ(read.m_GroundOffset, 0.0f) << "the archive's copy";
        EXPECT_THROW(BrObstacleCatalogue::WriteGroundOffset(&second, NoxUnicode("Caisse"), 5.0f),
                     NoxException);
        EXPECT_TRUE(testfiles::ReadText(dir.File("Obstacles.xml")) == betweenRuns)
            << "the hand's change stays";
    }
    // Puts back exactly what the second run saved. The third run reads it as the game's own again,
    // so the copy is recognised by what it holds and not by its date.
    testfiles::WriteText(dir.File("Obstacles.xml"), written);

    NoxFileManager third;
    run(third);
    // This read has to come before the change below: it makes the third run hold the saved text
    // when the file is altered under it.
    EXPECT_EQ(caisse(third).m_GroundOffset, 7.0f);
    // Starts from the saved text again, with an 8 as the added digit, so it also differs from the
    // change made between the runs.
    std::string const duringRun =
        ReplacedAfter(written, "<Name>Caisse</Name>", "<HitPoints>", "<HitPoints>8");
    testfiles::WriteText(dir.File("Obstacles.xml"), duringRun);
    EXPECT_EQ(
        testfiles::MessageOf<NoxException>(
            [&] { BrObstacleCatalogue::WriteGroundOffset(&third, NoxUnicode("Caisse"), 3.0f); }),
        "The file \"" + folder +
            "Obstacles.xml\" is not written over: it was changed since this run read it, and the change "
            "would be lost. It is left as it is: to keep this run's changes instead, move it out of that "
            "folder and save again; to read the change, start again (this run's unsaved changes are then "
            "lost) (file \"Obstacles.xml\")");
    EXPECT_TRUE(testfiles::ReadText(dir.File("Obstacles.xml")) == duringRun) << "the hand's change was lost";
}

// The writer keeps to its reader's rule whoever calls it: an offset the next start would refuse is not
// written, and one at the rule's bound is, and reads back.
TEST(BrObstacleCatalogue, AGroundOffsetItsReaderWouldRefuseIsNotWritten)
{
    std::string const text = Catalogue("<Obstacle><Name>Caisse</Name><GroundOffset>0</GroundOffset>"
                                       "<Animations><Animation>Caisse</Animation></Animations></Obstacle>");
    // One value well above the upper bound of 1000000, one just a unit below the lower bound,
    // which a float still holds exactly, and the two values that are not finite.
    for (float const refused :
         {2000000.0f, -1000001.0f, std::nanf(""), std::numeric_limits<float>::infinity()})
    {
        CatalogueFixture f(text);
        EXPECT_THROW(BrObstacleCatalogue::WriteGroundOffset(&f.files, NoxUnicode("Caisse"), refused),
                     BrGameAssetFileException)
            << refused;
        // Compared with the whole text, because writing a refused value would leave a catalogue
        // that fails at the next start.
        EXPECT_EQ(testfiles::ReadText(f.dir.File("Obstacles.xml")), text) << refused;
    }
    CatalogueFixture f(text);
    // The lower bound itself belongs to the range, so it must be written.
    ASSERT_TRUE(BrObstacleCatalogue::WriteGroundOffset(&f.files, NoxUnicode("Caisse"), -1000000.0f));
    // Reads from the file through a manager of its own, so the value has passed through the
    // writer's text and the reader's range check.
    NoxFileManager again;
    again.AddMediaPath(NoxUnicode((f.dir.Path().string() + "/").c_str()));
    BrObstacleCatalogue::Entry entry;
    ASSERT_TRUE(BrObstacleCatalogue::FindEntry(BrObstacleCatalogue::GetDocument(&again)->GetXMLRoot(),
                                               NoxUnicode("Caisse"), entry));
    EXPECT_FLOAT_EQ(entry.m_GroundOffset, -1000000.0f);
}
