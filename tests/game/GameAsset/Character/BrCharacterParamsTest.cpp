/*
 * Checks how character parameters get from the Characters.xml format into a character, and which
 * errors a bad document raises. Small XML texts are parsed in memory, FindCharacterEntry picks an
 * entry by name, and ImportCharacterParams writes its values into a test character whose getters
 * are then read back. CheckCharactersDocument and CheckEntriesPresent run over the same element
 * trees as whole-document checks. Entries are pointers into a parsed document, so the document has
 * to stay alive while they are in use.
 */
#include "BrCharacterTestApplication.h"
#include "BrCollisionZone.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The caller owns the returned document and must hold it for as long as it uses elements reached
// through GetXMLRoot. Empty text has to get through the load without an exception: the table of
// malformed texts includes an empty one and calls this outside its try block, expecting the error
// from the later lookup.
std::unique_ptr<NoxXMLFile> ParseCharacters(std::string const& text)
{
    std::unique_ptr<NoxXMLFile> document(new NoxXMLFile());
    document->LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
    return document;
}

// Puts the name first because the reader looks for 'Name' as the first child of an entry; the
// elements of the body follow from index 1 on.
std::string OneEntry(std::string const& body)
{
    return "<Characters><Character><Name>Test</Name>" + body + "</Character></Characters>";
}

// A character made from an entry-less file, then given the entry "Test" of the text.
BrTestCharacter* ReadEntry(BrCharacterTestApplication& app, std::string const& text)
{
    BrTestCharacter* character = app.MakeCharacter("Test");
    std::unique_ptr<NoxXMLFile> document = ParseCharacters(text);
    // The document is destroyed when this function returns, so the import must leave nothing in
    // the character that points into the XML tree. The tests read the character's values after
    // that point.
    character->ImportCharacterParams(BrCharacter::FindCharacterEntry(document->GetXMLRoot(), "Test"));
    return character;
}

// A valid root with no entries, so the values found in a character come from its defaults and from
// the text the test imports, not from the application's own data.
char const* const EMPTY_DATA = "<Characters></Characters>";
} // namespace

TEST(BrCharacterParams, EntryWithOnlyItsNameKeepsTheDefaults)
{
    BrCharacterTestApplication app(EMPTY_DATA);
    BrTestCharacter* character = ReadEntry(app, OneEntry(""));
    EXPECT_EQ(character->GetCurrentLifeCount(), 1);
    EXPECT_EQ(character->GetInitialHitPoints(), 0);
    EXPECT_EQ(character->GetCurrentSpeed(), 0.0f);
    EXPECT_EQ(character->GetMaxSpeed(), 150.0f); // the descriptor's
    EXPECT_EQ(character->GetComboHitCount(), 0);
    // Current and initial power have to agree for each hit, since no element has set either. The
    // range check passes over HitTaser, whose default of 300 differs from the 150 of the other
    // hits.
    for (int hit = Hit1; hit < HitCount; ++hit)
    {
        eBrHits const kind = static_cast<eBrHits>(hit);
        EXPECT_EQ(character->GetInitialHitPower(kind), character->GetHitPower(kind)) << hit;
        if (kind != HitTaser)
        {
            EXPECT_EQ(character->GetHitRange(kind), 150.0f) << hit;
        }
    }
    EXPECT_EQ(character->GetHitFrame(HitTaser), 4);
    EXPECT_EQ(character->GetHitPower(HitTaser), 5);
    EXPECT_EQ(character->GetInitialHitPower(HitTaser), 5);
    EXPECT_EQ(character->GetHitRange(HitTaser), 300.0f);
}

// Repeated elements are applied one after another, so the last one stays: Lives 2 and then 4 gives
// 4, for the current and the initial count alike. Hit3Power stands before Hit1Power, which shows
// that the combo count keeps its highest hit number instead of following the latest element.
TEST(BrCharacterParams, ScalarsAndHitFieldsTakeEffectInDocumentOrder)
{
    BrCharacterTestApplication app(EMPTY_DATA);
    BrTestCharacter* character = ReadEntry(
        app, OneEntry("<Lives>2</Lives><Lives>4</Lives><HitPoints>50</HitPoints><Speed>3</Speed>"
                      "<Toughness>6</Toughness><Stamina>9</Stamina><StaminaRegen>12</StaminaRegen>"
                      "<TaserTime>1.5</TaserTime><ScoreValue>250</ScoreValue>"
                      "<Hit3Power>11</Hit3Power><Hit1Power>3</Hit1Power><HitJumpRange>80.5</HitJumpRange>"
                      "<HitFallFrame>6</HitFallFrame><HitHold2Position><A>4.5</A><B>-2</B></HitHold2Position>"
                      "<HitSpecialCollabPower>0</HitSpecialCollabPower>"));
    EXPECT_EQ(character->GetCurrentLifeCount(), 4);
    EXPECT_EQ(character->GetInitialLifeCount(), 4);
    EXPECT_TRUE(character->lifeChanges.empty()); // read without a notice
    EXPECT_EQ(character->GetCurrentHitPoints(), 50);
    EXPECT_EQ(character->GetInitialSpeed(), 3.0f);
    // The speed element moves the maximum speed as well: 3 takes it from the default 150 to 525.
    // Setting the current speed to 2 further down brings it to 412.5, so the maximum is worked out
    // again on that call and not just at import.
    EXPECT_EQ(character->GetMaxSpeed(), 525.0f);
    EXPECT_EQ(character->GetCurrentToughness(), 6);
    EXPECT_EQ(character->GetInitialStamina(), 9);
    EXPECT_EQ(character->GetCurrentStaminaRegen(), 12);
    EXPECT_EQ(character->GetTaserTime(), 1.5f);
    EXPECT_EQ(character->GetScoreValue(), 250);
    EXPECT_EQ(character->GetComboHitCount(), 3); // never lowered by a later, smaller number
    EXPECT_EQ(character->GetHitPower(Hit3), 11);
    EXPECT_EQ(character->GetInitialHitPower(Hit1), 3);
    EXPECT_EQ(character->GetHitRange(HitJump), 80.5f);
    EXPECT_EQ(character->GetHitFrame(HitFall), 6);
    // The first child supplies X and the second Y, here 4.5 and -2. The tags A and B are accepted
    // as they stand, so the order of the two children carries the meaning.
    EXPECT_EQ(character->GetHitPosition(HitHold2).GetX(), 4.5f);
    EXPECT_EQ(character->GetHitPosition(HitHold2).GetY(), -2.0f);
    EXPECT_EQ(character->GetHitPower(HitSpecialCollab), 0);

    character->SetCurrentSpeed(2.0f);
    EXPECT_EQ(character->GetMaxSpeed(), 412.5f);
    // Stamina is held between 0 and the initial value from the entry: with Stamina 9, asking for
    // 1000 leaves 9 and asking for -3 leaves 0.
    character->SetCurrentStamina(1000);
    EXPECT_EQ(character->GetCurrentStamina(), 9);
    character->SetCurrentStamina(-3);
    EXPECT_EQ(character->GetCurrentStamina(), 0);
    character->SetHitPower(Hit3, 20);
    EXPECT_EQ(character->GetInitialHitPower(Hit3), 11);
}

// Zone children are read two at a time as XPos and YPos. The lying zone has seven children, which
// makes three points, and the single element left over is passed by. Mirroring negates X and keeps
// Y, so (10, 5) becomes (-10, 5) at the same index.
TEST(BrCharacterParams, PolygonsReadInPairsAndTheLyingOneIsMirrored)
{
    BrCharacterTestApplication app(EMPTY_DATA);
    BrTestCharacter* character = ReadEntry(
        app, OneEntry("<LyingCollisionZone><XPos>10</XPos><YPos>5</YPos><XPos>-20</XPos><YPos>0</YPos>"
                      "<XPos>0</XPos><YPos>-5</YPos><Anything/></LyingCollisionZone>"
                      "<StandingCollisionZone><XPos>1</XPos><YPos>2</YPos><XPos>13</XPos><YPos>2</YPos>"
                      "<XPos>13</XPos><YPos>14</YPos></StandingCollisionZone>"));
    BrCollisionZone* lying = character->GetLyingZone();
    BrCollisionZone* mirrored = character->GetMirroredLyingZone();
    ASSERT_NE(lying, nullptr);
    ASSERT_NE(mirrored, nullptr);
    ASSERT_EQ(lying->GetPointCount(), 3u);
    ASSERT_EQ(mirrored->GetPointCount(), 3u);
    // The character stands at the origin, so the placed points are the written ones.
    EXPECT_EQ(lying->GetPoint(0).GetX(), 10.0f);
    EXPECT_EQ(lying->GetPoint(1).GetX(), -20.0f);
    EXPECT_EQ(mirrored->GetPoint(0).GetX(), -10.0f);
    EXPECT_EQ(mirrored->GetPoint(0).GetY(), 5.0f);
    EXPECT_EQ(mirrored->GetPoint(1).GetX(), 20.0f);
    EXPECT_FALSE(lying->GetRender());
    // The qualified name calls the base class's own version even if the character overrides it.
    // Three points are expected there after the import of StandingCollisionZone.
    EXPECT_EQ(character->BrGameAsset::GetPerspectiveCollisionZone()->GetPointCount(), 3u);

    // The lying zones come from their element, so code that uses them has to cope with null for a
    // character whose entry has no LyingCollisionZone.
    BrTestCharacter* upright = ReadEntry(app, OneEntry("<Lives>1</Lives>"));
    EXPECT_EQ(upright->GetLyingZone(), nullptr);
    EXPECT_EQ(upright->GetMirroredLyingZone(), nullptr);
}

TEST(BrCharacterParams, LookupTakesTheFirstMatchAndLooksNoFurther)
{
    // Two entries share the name Test, and Oops stands behind them as an element that is not a
    // Character. A search that ends at the first match doesn't reach Oops; one that finds no
    // match, such as for Missing, has to end in the file exception.
    std::unique_ptr<NoxXMLFile> document =
        ParseCharacters("<Characters><Character><Name>Other</Name></Character>"
                        "<Character><Name>Test</Name><Lives>2</Lives></Character>"
                        "<Character><Name>Test</Name><Lives>7</Lives></Character>"
                        "<Oops/></Characters>");
    NoxXMLElement* entry = BrCharacter::FindCharacterEntry(document->GetXMLRoot(), "Test");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetChild(1)->GetContent(), "2");
    EXPECT_EQ(BrCharacter::FindCharacterEntry(document->GetXMLRoot(), "Other"),
              document->GetXMLRoot()->GetChild(0));
    EXPECT_THROW(BrCharacter::FindCharacterEntry(document->GetXMLRoot(), "Missing"),
                 BrGameAssetFileException);
    EXPECT_THROW(BrCharacter::CheckCharactersDocument(document->GetXMLRoot()), BrGameAssetFileException);
}

TEST(BrCharacterParams, MalformedEntriesRaiseErrorsNamingFileAndElement)
{
    struct Case
    {
        char const* text;
        bool arrayError; // NoxArrayException rather than BrGameAssetFileException
        // Compared in full, so a change to the wording, the bounds or the quoted text in the
        // reader has to be made here too. For example, 1.5 for Stamina must come back as '1.5'
        // with the bounds 0 to 1000, and empty content as the word nothing without quotes.
        char const* message;
    };
    // The kind of mistake decides the exception type: a missing child, as in an empty Character or
    // a position with one coordinate, is an array error, while a wrong tag or number is a file
    // error. Tags such as HitTaserPower and HitHold1Range are refused although other hits take a
    // power or a range. The value 1e39 lies beyond the largest float, about 3.4e38, and is still
    // reported with its written text.
    Case const cases[] = {
        {"<Personnages></Personnages>", false,
         "Invalid node found in Characters.xml, should be 'Characters'"},
        {"", false, "Invalid node found in Characters.xml, should be 'Characters'"},
        {"<Characters><Hero><Name>Test</Name></Hero></Characters>", false,
         "Invalid node found in Characters.xml, should be 'Character' (element 'Hero' of 'Characters')"},
        {"<Characters><Character></Character></Characters>", true,
         "The index at which you are trying to access an element is out of bounds in Characters.xml "
         "(element 'Character' of 'Characters')"},
        {"<Characters><Character><Nom>Test</Nom></Character></Characters>", false,
         "Invalid node found in Characters.xml, should be 'Name' (element 'Nom' of 'Character')"},
        {"<Characters><Character><Name>Test</Name><Hit5Power>1</Hit5Power></Character></Characters>", false,
         "Invalid node found in Characters.xml while importing params ! (element 'Hit5Power' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><HitTaserPower>1</HitTaserPower></Character></Characters>",
         false,
         "Invalid node found in Characters.xml while importing params ! (element 'HitTaserPower' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><HitHold1Range>1</HitHold1Range></Character></Characters>",
         false,
         "Invalid node found in Characters.xml while importing params ! (element 'HitHold1Range' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><LyingCollisionZone><YPos>1</YPos><XPos>2</XPos>"
         "</LyingCollisionZone></Character></Characters>",
         false, "Invalid node in Characters.xml, should be 'XPos' (element 'LyingCollisionZone' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><StandingCollisionZone><XPos>1</XPos><XPos>2</XPos>"
         "</StandingCollisionZone></Character></Characters>",
         false,
         "Invalid node in Characters.xml, should be 'YPos' (element 'StandingCollisionZone' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Animations><Anim>Test_Idle</Anim></Animations>"
         "</Character></Characters>",
         false, "Invalid node in Characters.xml, should be 'Animation' (element 'Anim' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Hit1Position><X>1</X></Hit1Position></Character></"
         "Characters>",
         true,
         "The index at which you are trying to access an element is out of bounds in Characters.xml "
         "(element 'Hit1Position' of 'Test')"},
        // Numbers out of the range the game can use.
        {"<Characters><Character><Name>Test</Name><Lives>0</Lives></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Lives' must be a whole number from 1 to 99, found '0' "
         "(element 'Lives' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Stamina>1.5</Stamina></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Stamina' must be a whole number from 0 to 1000, found '1.5' "
         "(element 'Stamina' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><ScoreValue>12abc</ScoreValue></Character></Characters>",
         false,
         "Invalid value in Characters.xml, 'ScoreValue' must be a whole number from 0 to 10000000, found "
         "'12abc' "
         "(element 'ScoreValue' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Toughness>+-2</Toughness></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Toughness' must be a whole number from 0 to 1000, found '+-2' "
         "(element 'Toughness' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><TaserTime>inf</TaserTime></Character></Characters>", false,
         "Invalid value in Characters.xml, 'TaserTime' must be a number from 0 to 60, found 'inf' "
         "(element 'TaserTime' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Speed>0</Speed></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Speed' must be a number from 0.1 to 10, found '0' "
         "(element 'Speed' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Hit1Range>-1</Hit1Range></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Hit1Range' must be a number from 0 to 1000000, found '-1' "
         "(element 'Hit1Range' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><HitHold2Position><A>nan</A><B>0</B></HitHold2Position>"
         "</Character></Characters>",
         false,
         "Invalid value in Characters.xml, 'A' must be a number from -1000000 to 1000000, found 'nan' "
         "(element 'A' of 'Test')"},
        // Text that is no number, or none, was read as 0.
        {"<Characters><Character><Name>Test</Name><Hit1Power>zero</Hit1Power></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Hit1Power' must be a whole number from 0 to 1000000, found 'zero' "
         "(element 'Hit1Power' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><Hit1Range></Hit1Range></Character></Characters>", false,
         "Invalid value in Characters.xml, 'Hit1Range' must be a number from 0 to 1000000, found nothing "
         "(element 'Hit1Range' of 'Test')"},
        {"<Characters><Character><Name>Test</Name><StandingCollisionZone><XPos>1e39</XPos><YPos>0</YPos>"
         "</StandingCollisionZone></Character></Characters>",
         false,
         "Invalid value in Characters.xml, 'XPos' must be a number from -1000000 to 1000000, found '1e39' "
         "(element 'XPos' of 'Test')"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::unique_ptr<NoxXMLFile> document = ParseCharacters(c.text);
        BrCharacterTestApplication app(EMPTY_DATA);
        BrTestCharacter* character = app.MakeCharacter("Test");
        std::string message;
        bool arrayError = false;
        bool raised = false;
        for (int pass = 0; pass < 2; ++pass)
        {
            // The same error from the creation's read of an entry and from the start-up check.
            try
            {
                // The lookup runs first, as the import's argument, so a wrong root, a wrong entry
                // tag or a missing name ends the pass before the import starts. The errors about
                // parameters come from the import itself.
                if (pass == 0)
                    character->ImportCharacterParams(
                        BrCharacter::FindCharacterEntry(document->GetXMLRoot(), "Test"));
                else
                    BrCharacter::CheckCharactersDocument(document->GetXMLRoot());
            }
            catch (NoxArrayException const& e)
            {
                raised = arrayError = true;
                message = e.GetMessage();
            }
            catch (BrGameAssetFileException const& e)
            {
                raised = true;
                arrayError = false;
                message = e.GetMessage();
            }
            EXPECT_TRUE(raised) << pass;
            EXPECT_EQ(arrayError, c.arrayError) << pass;
            EXPECT_EQ(message, c.message) << pass;
        }
    }
}

// Blanks around a number and a plus sign are read; the start-up check wants hit points of every entry and
// the entries the game creates by name.
TEST(BrCharacterParams, StartUpCheckWantsHitPointsAndTheNamedEntries)
{
    BrCharacterTestApplication app(EMPTY_DATA);
    BrTestCharacter* character =
        ReadEntry(app, OneEntry("<HitPoints> +25 </HitPoints><Speed>\n2.5\n</Speed>"));
    EXPECT_EQ(character->GetInitialHitPoints(), 25);
    EXPECT_EQ(character->GetInitialSpeed(), 2.5f);

    // A has hit points and B has not, so the error must name B. The try blocks give access to the
    // message, which EXPECT_THROW would not.
    std::unique_ptr<NoxXMLFile> document =
        ParseCharacters("<Characters><Character><Name>A</Name><HitPoints>5</HitPoints></Character>"
                        "<Character><Name>B</Name><Lives>2</Lives></Character></Characters>");
    try
    {
        BrCharacter::CheckCharactersDocument(document->GetXMLRoot());
        ADD_FAILURE() << "an entry without hit points passed";
    }
    catch (BrGameAssetFileException const& e)
    {
        EXPECT_STREQ(
            e.GetMessage(),
            "Missing node in Characters.xml, every entry needs 'HitPoints' (element 'HitPoints' of 'B')");
    }
    // Asking for B before A passes although the document has them the other way round, and B
    // passes without hit points: this check is about names alone.
    BrCharacter::CheckEntriesPresent(document->GetXMLRoot(), {NoxUnicode("B"), NoxUnicode("A")});
    try
    {
        // Names are matched with regard to case: A is present, a is not, and the error names the
        // one that was not found.
        BrCharacter::CheckEntriesPresent(document->GetXMLRoot(), {NoxUnicode("A"), NoxUnicode("a")});
        ADD_FAILURE() << "a missing entry passed";
    }
    catch (BrGameAssetFileException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "Missing entry in Characters.xml, no 'Character' is named 'a' (element "
                                     "'Character' of 'Characters')");
    }
}

TEST(BrCharacterParams, DocumentIsLoadedOnceAndKeptRegistered)
{
    BrCharacterTestApplication app;
    app.MakeCharacter("Brawler");
    NoxFileManager* files = app.GetFileManager();
    unsigned int const count = files->GetFileCount();
    NoxXMLFile* document = BrCharacter::GetCharactersDocument(files);
    // Rewriting the file changes nothing: the parsed document is reused.
    testfiles::WriteText(app.data.File("Characters.xml"), "<Broken>");
    // The file now holds an unclosed element in place of the entries, so the 40 hit points read
    // below show that the values came from the tree parsed for the first character.
    BrTestCharacter* second = app.MakeCharacter("Brawler");
    EXPECT_EQ(files->GetFileCount(), count);
    EXPECT_EQ(BrCharacter::GetCharactersDocument(files), document);
    EXPECT_EQ(second->GetInitialHitPoints(), 40);
    BrCharacter::CheckCharactersDocument(document->GetXMLRoot());
}

TEST(BrCharacterParams, ShippedCharacterFileReadsForEveryEntry)
{
    std::string const text = testfiles::ReadText(testpaths::ShippedFile("Characters.xml"));
    ASSERT_FALSE(text.empty());
    std::unique_ptr<NoxXMLFile> document = ParseCharacters(text);
    NoxXMLElement* root = document->GetXMLRoot();
    // Run first because the loop takes child 0 of each entry as its name without looking at the
    // tag; the check throws on a document where that doesn't hold.
    BrCharacter::CheckCharactersDocument(root);
    BrCharacterTestApplication app(EMPTY_DATA);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxUnicode const type = root->GetChild(i)->GetChild(0)->GetContent();
        // The lookup returns the first match, so this comparison also fails for a repeated name:
        // the second entry would find the first one's element.
        EXPECT_EQ(BrCharacter::FindCharacterEntry(root, type), root->GetChild(i)) << type.ToUTF8();
        BrTestCharacter* character = app.MakeCharacter(type.ToUTF8().c_str());
        character->ImportCharacterParams(root->GetChild(i));
        EXPECT_GT(character->BrGameAsset::GetPerspectiveCollisionZone()->GetPointCount(), 2u)
            << type.ToUTF8();
    }
}
