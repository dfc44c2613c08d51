// The two item catalogues as the items read them when they are made, and as start-up checks them.
#include "BrItemCatalogue.h"

#include "../Application/BrTestApplication.h"
#include "BrCollisionZone.h"
#include "BrGameAssetFileException.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"
#include "NoxArrayException.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The children go in unchecked, so a test can pass malformed ones on purpose.
std::string Zone(std::string const& children)
{
    return "<CollisionZone>" + children + "</CollisionZone>";
}

// Four corners of a 20 by 10 rectangle around the origin, each an XPos followed by its YPos.
std::string const kSquare = Zone("<XPos>-10</XPos><YPos>-5</YPos><XPos>10</XPos><YPos>-5</YPos>"
                                 "<XPos>10</XPos><YPos>5</YPos><XPos>-10</XPos><YPos>5</YPos>");

// One catalogue kind: how to write its document and make its item.
struct Kind
{
    // Names the file in the data folder, and is also the name the error messages must contain.
    char const* file;
    char const* root;
    char const* entry;
    // Selects which item class and which catalogue format the tests use.
    bool weapon;
};
Kind const kPowerUps{"PowerUps.xml", "PowerUps", "PowerUp", false};
Kind const kWeapons{"Weapons.xml", "Weapons", "Weapon", true};

std::string Entry(Kind const& kind, std::string const& children)
{
    return std::string("<") + kind.entry + ">" + children + "</" + kind.entry + ">";
}

std::string Document(Kind const& kind, std::string const& entries)
{
    return std::string("<") + kind.root + ">" + entries + "</" + kind.root + ">";
}

// Gives each test its own application with its own data folder. A test writes a catalogue there,
// then makes items, which look up their type in it as they are created. The helpers take a Kind,
// so one test body can serve both catalogues.
class BrItemCatalogueTest : public ::testing::Test
{
protected:
    // Changes only the file on disk. A document that is already loaded stays in use until it is
    // deleted from the file manager, so a test that rewrites a catalogue has to delete the loaded
    // one.
    void Write(Kind const& kind, std::string const& text) { testfiles::WriteText(app.data.File(kind.file), text); }

    // The item of that type; its ground polygon is the catalogue's.
    BrGameAsset* Make(Kind const& kind, char const* type)
    {
        // The two descriptions are separate types, so each branch fills its own. The result is
        // returned as the common base, which is enough to reach the ground polygon.
        if (kind.weapon)
        {
            BrWeaponDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = type;
            return app.Create<BrWeapon>(desc);
        }
        BrPowerUpDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        return app.Create<BrPowerUp>(desc);
    }

    unsigned int Points(Kind const& kind, char const* type)
    {
        // Makes a new item on every call, so the count reflects a new lookup and not an earlier
        // item's polygon.
        return Make(kind, type)->GetPerspectiveCollisionZone()->GetPointCount();
    }

    BrTestApplication app;
};
} // namespace

// The messages the item kinds give for a malformed catalogue, each followed by where it was met.
TEST_F(BrItemCatalogueTest, MalformedCataloguesRaiseTheirMessageNamingTheFile)
{
    struct Case
    {
        Kind const* kind;
        std::string text;
        // Only the start of the expected message; the place where the fault was met follows it.
        char const* message;
    };
    // For each kind the faults go from the outside in: the root, the entry, its Type, its
    // CollisionZone, then the first and second half of a point. The last two cases have the right
    // nodes but a value that is not a number.
    Case const cases[] = {
        {&kPowerUps, "<Items/>", "Invalid node found in PowerUps.xml, should be 'PowerUps'"},
        {&kPowerUps, Document(kPowerUps, "<Item><Type>Burger</Type></Item>"),
         "Invalid node found in PowerUps.xml, should be 'PowerUp'"},
        {&kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Name>Burger</Name>" + kSquare)),
         "Invalid node found in PowerUps.xml, should be 'Type'"},
        {&kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type><Zone/>")),
         "Invalid node found in PowerUps.xml, should be 'CollisionZone'"},
        {&kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type>" + Zone("<X>1</X><YPos>1</YPos>"))),
         "Invalid node in PowerUps.xml, should be 'XPos'"},
        {&kPowerUps,
         Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type>" + Zone("<XPos>1</XPos><XPos>1</XPos>"))),
         "Invalid node in PowerUps.xml, should be 'YPos'"},
        {&kWeapons, "<Armes/>", "Invalid node found in Weapons.xml, should be 'Weapons'"},
        {&kWeapons, Document(kWeapons, "<PowerUp><Type>Golf</Type></PowerUp>"),
         "Invalid node found in Weapons.xml, should be 'Weapon'"},
        {&kWeapons, Document(kWeapons, Entry(kWeapons, "<Name>Golf</Name>")),
         "Invalid node found in Weapons.xml, should be 'Type'"},
        {&kWeapons, Document(kWeapons, Entry(kWeapons, "<Type>Golf</Type><Zone/>")),
         "Invalid node found in Weapons.xml, should be 'CollisionZone'"},
        {&kWeapons, Document(kWeapons, Entry(kWeapons, "<Type>Golf</Type>" + Zone("<YPos>1</YPos><YPos>1</YPos>"))),
         "Invalid node in Weapons.xml, should be 'XPos'"},
        {&kWeapons, Document(kWeapons, Entry(kWeapons, "<Type>Golf</Type>" + Zone("<XPos>1</XPos><Y>1</Y>"))),
         "Invalid node in Weapons.xml, should be 'YPos'"},
        // A point that is no number, or none, was read as 0.
        {&kWeapons, Document(kWeapons, Entry(kWeapons, "<Type>Golf</Type>" + Zone("<XPos>1</XPos><YPos>x</YPos>"))),
         "Invalid value in Weapons.xml, 'YPos' must be a number from -1000000 to 1000000 (found 'x' in the entry 'Golf'"},
        {&kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type>" + Zone("<XPos></XPos><YPos>1</YPos>"))),
         "Invalid value in PowerUps.xml, 'XPos' must be a number from -1000000 to 1000000 (found nothing in the entry 'Burger'"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A new application for each case, so that no document loaded by the case before can be
        // found again.
        BrTestApplication fresh;
        testfiles::WriteText(fresh.data.File(c.kind->file), c.text);
        char const* type = c.kind->weapon ? "Golf" : "Burger";
        try
        {
            if (c.kind->weapon)
            {
                BrWeaponDesc desc;
                desc.m_Type = type;
                fresh.Create<BrWeapon>(desc);
            }
            else
            {
                BrPowerUpDesc desc;
                desc.m_Type = type;
                fresh.Create<BrPowerUp>(desc);
            }
            // Reached only when the creation did not throw. Without it, a fault that is accepted
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        }
        catch (BrGameAssetFileException const& e)
        {
            std::string const message = e.GetMessage();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // a prefix and leaves the rest of the message free.
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
            EXPECT_NE(message.find(std::string("file \"") + c.kind->file + "\""), std::string::npos) << message;
        }
        // Start-up finds the same fault.
        NoxXMLFile* document = BrItemCatalogue::GetDocument(
            fresh.GetFileManager(), c.kind->weapon ? BrItemCatalogue::WEAPONS : BrItemCatalogue::POWER_UPS);
        // Loading the document stays outside the expectation: these texts are well-formed XML, and
        // the fault must come from the check of the structure.
        EXPECT_THROW(BrItemCatalogue::CheckDocument(document->GetXMLRoot(), c.kind->weapon
                                                                                ? BrItemCatalogue::WEAPONS
                                                                                : BrItemCatalogue::POWER_UPS),
                     BrGameAssetFileException);
    }
}

TEST_F(BrItemCatalogueTest, EntryWithAChildMissingIsAnIndexError)
{
    for (Kind const* kind : {&kPowerUps, &kWeapons})
    {
        SCOPED_TRACE(kind->file);
        // The entry has no children at all, so reading its type already goes past the end of the
        // child list. That raises the array's exception and not the catalogue's.
        Write(*kind, Document(*kind, Entry(*kind, "")));
        EXPECT_THROW(Make(*kind, "Golf"), NoxArrayException);
        // Drops the loaded document, without which the text written next would never be read.
        app.GetFileManager()->DeleteNoxFile(app.GetFileManager()->GetFile(NoxUnicode(kind->file)));
        Write(*kind, Document(*kind, Entry(*kind, "<Type>Golf</Type>")));
        EXPECT_THROW(Make(*kind, "Golf"), NoxArrayException) << "the match needs its zone";
        EXPECT_EQ(Points(*kind, "Taser"), 0u) << "an entry that does not match needs only its type";
        app.GetFileManager()->DeleteNoxFile(app.GetFileManager()->GetFile(NoxUnicode(kind->file)));
    }
}

TEST_F(BrItemCatalogueTest, OnlyEntriesUpToTheMatchAreRead)
{
    for (Kind const* kind : {&kPowerUps, &kWeapons})
    {
        SCOPED_TRACE(kind->file);
        // The junk node sits between the two entries: Golf is found before it is reached, while
        // Taser can be found only by passing it.
        Write(*kind, Document(*kind, Entry(*kind, "<Type>Golf</Type>" + kSquare) + "<Junk/>" +
                                         Entry(*kind, "<Type>Taser</Type>" + kSquare)));
        EXPECT_EQ(Points(*kind, "Golf"), 4u);
        EXPECT_THROW(Make(*kind, "Taser"), BrGameAssetFileException) << "the malformed entry comes first";
        EXPECT_THROW(Make(*kind, "golf"), BrGameAssetFileException) << "case counts: no match before the junk";
        app.GetFileManager()->DeleteNoxFile(app.GetFileManager()->GetFile(NoxUnicode(kind->file)));
        // The same wrong-case name as above, now with nothing malformed after the entry, so the
        // search runs to the end and simply finds nothing.
        Write(*kind, Document(*kind, Entry(*kind, "<Type>Golf</Type>" + kSquare)));
        EXPECT_EQ(Points(*kind, "golf"), 0u) << "an unlisted type has no polygon and is no error";
        app.GetFileManager()->DeleteNoxFile(app.GetFileManager()->GetFile(NoxUnicode(kind->file)));
    }
}

TEST_F(BrItemCatalogueTest, PointsArePairsInOwnCoordinatesAndALoneLastChildIsIgnored)
{
    // Seven children: three pairs, then a single node with no partner. The last one has a name
    // that would be an error within a pair, but it is never looked at.
    Write(kWeapons,
          Document(kWeapons,
                   Entry(kWeapons, "<Type>Golf</Type>" + Zone("<XPos>-30</XPos><YPos>-4</YPos><XPos>30</XPos>"
                                                              "<YPos>0</YPos><XPos>0</XPos><YPos>8</YPos>"
                                                              "<Anything/>"))));
    BrGameAsset* club = Make(kWeapons, "Golf");
    BrCollisionZone* zone = club->GetPerspectiveCollisionZone();
    ASSERT_EQ(zone->GetPointCount(), 3u);
    // The points keep the values written in the file, relative to the item itself.
    EXPECT_FLOAT_EQ(zone->GetOwnPoint(0).GetX(), -30.0f);
    EXPECT_FLOAT_EQ(zone->GetOwnPoint(1).GetY(), 0.0f);
    // Having a ground polygon does not make the weapon an obstacle.
    EXPECT_FALSE(club->GetCollisionBlock());
}

TEST_F(BrItemCatalogueTest, BadPairKeepsThePointsReadBeforeIt)
{
    // The first pair is complete and gives the point (1, 2). The second one starts with Y where
    // XPos is due.
    Write(kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type>" +
                                                              Zone("<XPos>1</XPos><YPos>2</YPos><Y/><YPos>3</YPos>"))));
    // The zone belongs to the test and not to an item, so it can still be examined after the
    // exception.
    BrCollisionZone zone;
    NoxXMLElement* root = BrItemCatalogue::GetDocument(app.GetFileManager(), BrItemCatalogue::POWER_UPS)->GetXMLRoot();
    EXPECT_THROW(BrItemCatalogue::FindEntry(root, NoxUnicode("Burger"), BrItemCatalogue::POWER_UPS, &zone),
                 BrGameAssetFileException);
    // Points are added while they are read and are not taken back on an error, so a caller that
    // catches the exception holds a partly filled zone.
    EXPECT_EQ(zone.GetPointCount(), 1u);
}

// Items made one after the other share the document the first one read.
TEST_F(BrItemCatalogueTest, TheFileIsReadOnce)
{
    Write(kPowerUps, Document(kPowerUps, Entry(kPowerUps, "<Type>Burger</Type>" + kSquare)));
    Make(kPowerUps, "Burger");
    // The loaded document is registered under the catalogue's file name. Its address is kept to
    // compare it after the second item.
    NoxFile* document = app.GetFileManager()->GetFile(NoxUnicode("PowerUps.xml"));
    ASSERT_NE(document, nullptr);
    // Text that is not well-formed, so that a second reading could not give the four points
    // expected below.
    Write(kPowerUps, "<Broken>");
    EXPECT_EQ(Points(kPowerUps, "Burger"), 4u);
    EXPECT_EQ(app.GetFileManager()->GetFile(NoxUnicode("PowerUps.xml")), document);
}

TEST_F(BrItemCatalogueTest, ShippedCataloguesListEveryItemTheGameNames)
{
    // Separate from the fixture's application, whose data folder holds only what a test writes.
    // This one looks in the game's real data folder.
    BrTestApplication shipped;
    shipped.GetFileManager()->AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    unsigned int rows = 0;
    BrPowerUp::EffectRow const* effects = BrPowerUp::GetEffectRows(rows);
    // Adding or removing an effect row means changing this number. The assertion stops the test
    // before the loops when the table is not the expected one.
    ASSERT_EQ(rows, 29u);
    // Checks each catalogue from end to end. A lookup stops at its match, so it would miss a fault
    // in a later entry.
    for (BrItemCatalogue::Format const* format : {&BrItemCatalogue::POWER_UPS, &BrItemCatalogue::WEAPONS})
        BrItemCatalogue::CheckDocument(
            BrItemCatalogue::GetDocument(shipped.GetFileManager(), *format)->GetXMLRoot(), *format);
    NoxXMLElement* powerUps =
        BrItemCatalogue::GetDocument(shipped.GetFileManager(), BrItemCatalogue::POWER_UPS)->GetXMLRoot();
    // Goes from the effect table to the catalogue: an effect without an entry fails here, while an
    // entry without an effect is not noticed.
    for (unsigned int i = 0; i < rows; ++i)
    {
        // A new zone for each name, so that the count is that entry's alone.
        BrCollisionZone zone;
        EXPECT_TRUE(BrItemCatalogue::FindEntry(powerUps, NoxUnicode(effects[i].m_Name), BrItemCatalogue::POWER_UPS,
                                               &zone))
            << effects[i].m_Name;
        // With fewer than three points the polygon would have no area.
        EXPECT_GE(zone.GetPointCount(), 3u) << effects[i].m_Name;
    }
    NoxXMLElement* weapons =
        BrItemCatalogue::GetDocument(shipped.GetFileManager(), BrItemCatalogue::WEAPONS)->GetXMLRoot();
    // The weapon types are listed by hand, so a new one has to be added here to be covered.
    for (char const* type : {"Golf", "Taser"})
    {
        BrCollisionZone zone;
        EXPECT_TRUE(BrItemCatalogue::FindEntry(weapons, NoxUnicode(type), BrItemCatalogue::WEAPONS, &zone)) << type;
        EXPECT_GE(zone.GetPointCount(), 3u) << type;
    }
}
