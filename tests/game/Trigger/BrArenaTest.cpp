/*
 * Checks how a BrArena turns the Arena.xml in an application's data folder into waves of enemies
 * and reinforcement values, and which files it refuses. Small text builders put the wave elements
 * together, the fixture writes them out as a file and loads one named arena from it, and the tests
 * read the result back through the getters or match the text of the exception. Within a test the
 * same BrArena is loaded again and again, so the loops also show that a load starts from nothing,
 * even after a refused one. The file has to be written before the load, which takes what it holds
 * at that moment.
 */
#include "BrArena.h"

#include "../Scene/BrSceneTestDocument.h"
#include "BrLevelException.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BrSceneTestDocument;

namespace
{
using Counts = std::vector<std::pair<std::string, std::string>>;

// Puts one leaf per pair into the side, in the order given. A list of pairs rather than a map
// keeps that order and lets a type come twice, and counts are texts so that a test can also write
// "nan", " 1 " or nothing at all.
std::string Side(std::string const& name, Counts const& counts)
{
    std::string children;
    for (auto const& [type, count] : counts)
        children += Leaf(type, count);
    return Element(name, children);
}

// The four values come as neighbours without an element around them, so the result is appended to
// the sides inside a wave. A test that wants one of them missing puts the leaves together by hand.
std::string UR(char const* timer, char const* freq, char const* left, char const* right)
{
    return Leaf("URTimer", timer) + Leaf("URFreqTimer", freq) + Leaf("URLeftEnnemiesNumber", left) +
           Leaf("URRightEnnemiesNumber", right);
}

// Lists a side by asking for its count first and then for each entry below it, so a wave that
// brings nobody gives an empty list. Waves are counted from 0 here, and the entry getters take the
// entry first and the wave second.
std::vector<std::string> Names(BrArena const& arena, int wave, bool left)
{
    std::vector<std::string> names;
    int const count = left ? arena.GetLeftEnnemiesNumber(wave) : arena.GetRightEnnemiesNumber(wave);
    for (int i = 0; i < count; ++i)
        names.push_back((left ? arena.GetLeftEnnemy(i, wave) : arena.GetRightEnnemy(i, wave)).ToUTF8());
    return names;
}

// An application whose data folder holds the Arena.xml each test writes.
class BrArenaTest : public ::testing::Test
{
protected:
    // Writes the file and loads the arena of that name from it.
    BrArena& LoadFrom(std::string const& arenas, char const* name = "Survie-Test")
    {
        // Adds the root, so the text passed in may hold several arenas side by side. When the load
        // is refused the exception leaves from here and no reference comes back; tests that go on
        // after a refusal look at m_Arena itself.
        m_App.WriteScene("Arena", "<Arena>" + arenas + "</Arena>");
        m_Arena.Load(NoxUnicode(name));
        return m_Arena;
    }

    // Must stay declared before m_Arena, which is built with its address and has to be destroyed
    // first.
    BrSceneTestApp m_App;
    BrArena m_Arena{&m_App};
};
} // namespace

TEST_F(BrArenaTest, CountsExpandInDocumentOrderAndSeveralSidesAppend)
{
    // Wave1 has two Left elements with a Right between them: the second must add to the first, not
    // replace it.
    BrArena& arena = LoadFrom(Element(
        "Survie-Test", Element("Wave1", Side("Left", {{"FratBoy", "2"}, {"Yuppie", "1"}}) +
                                            Side("Right", {{"Ivy", "1"}}) + Side("Left", {{"ZEV", "1"}})) +
                           Element("Wave2", Side("Right", {{"RiotCop", "3"}}))));
    ASSERT_EQ(arena.GetWavesNumber(), 2);
    // A count of 2 becomes two entries, so FratBoy takes 0 and 1, Yuppie 2, and ZEV from the
    // second Left follows at 3.
    EXPECT_EQ(Names(arena, 0, true), (std::vector<std::string>{"FratBoy", "FratBoy", "Yuppie", "ZEV"}));
    EXPECT_EQ(Names(arena, 0, false), (std::vector<std::string>{"Ivy"}));
    EXPECT_EQ(Names(arena, 1, false), (std::vector<std::string>{"RiotCop", "RiotCop", "RiotCop"}));
    EXPECT_EQ(arena.GetLeftEnnemy(2, 0), "Yuppie");
    EXPECT_EQ(arena.GetName(), "Survie-Test");
}

TEST_F(BrArenaTest, AZeroCountAddsNothing)
{
    // A count of 0 is valid and simply brings nobody, and blanks around a number are ignored: " 1
    // " gives one FratBoy3, which is then entry 0.
    BrArena& arena =
        LoadFrom(Element("Survie-Test", Element("Wave", Side("Left", {{"Ivy", "0"}, {"FratBoy3", " 1 "}}))));
    EXPECT_EQ(Names(arena, 0, true), (std::vector<std::string>{"FratBoy3"}));
}

// A wave that would bring nobody, or someone the survival scripts cannot make, is refused naming the
// arena, the wave and the element, rather than skipped in silence.
TEST_F(BrArenaTest, UnknownEnemiesAndCountsThatAreNoWholeNumberInRangeAreRefused)
{
    // Left open after "Right/" so that each case can add its own enemy and close the text.
    // Messages count waves from 1 while the getters count from 0: wave 2 here is index 1.
    std::string const where =
        " (file \"Arena.xml\", arena \"Survie-Test\", wave 2 \"Wave2\", element \"Right/";
    // The first two cases spell out the reason, the others match only from the value found. 2e9
    // still fits a 32-bit int while 1e20 is too big even for a 64-bit one, so a range check made
    // after a narrowing conversion would not do; 257 is the first count past the limit of 256.
    struct
    {
        char const* name;
        char const* count;
        std::string message;
    } const cases[] = {
        {"Ninja", "1", "Invalid node while loading arena, 'Ninja' is no enemy the survival scripts bring in" + where +
                           "Ninja\")"},
        {"FratBoy", "-1", "the count of 'FratBoy' must be a whole number from 0 to 256, found '-1'" + where +
                              "FratBoy\")"},
        {"FratBoy", "2e9", "found '2e9'" + where + "FratBoy\")"},
        {"FratBoy", "1e20", "found '1e20'" + where + "FratBoy\")"},
        {"FratBoy", "nan", "found 'nan'" + where + "FratBoy\")"},
        {"FratBoy", "1.5", "found '1.5'" + where + "FratBoy\")"},
        {"FratBoy", "many", "found 'many'" + where + "FratBoy\")"},
        {"FratBoy", "", "found nothing" + where + "FratBoy\")"},
        {"FratBoy", "257", "found '257'" + where + "FratBoy\")"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.count);
        // Wave1 is valid in each case, so the refusal has to come from the second wave and must
        // name that one.
        m_App.WriteScene("Arena", "<Arena>" +
                                      Element("Survie-Test", Element("Wave1", Side("Left", {{"Ivy", "1"}})) +
                                                                 Element("Wave2", Side("Right", {{c.name, c.count}}))) +
                                      "</Arena>");
        try
        {
            m_Arena.Load("Survie-Test");
            // Reached only when the load returns; without it a bad file that is accepted would
            // pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        }
        catch (BrLevelException const& e)
        {
            std::string const message = e.GetMessage();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST_F(BrArenaTest, AnEmptySideHasNoEntriesAndAnswersEmptyTexts)
{
    // Two ways for a side to be empty: Wave1 has no Right element at all, Wave2 has one without
    // children. Both count 0, and neither is an error for a plain load.
    BrArena& arena = LoadFrom(Element("Survie-Test", Element("Wave1", Side("Left", {{"FratBoy", "1"}})) +
                                                         Element("Wave2", Side("Right", {}))));
    ASSERT_EQ(arena.GetWavesNumber(), 2);
    EXPECT_EQ(arena.GetRightEnnemiesNumber(0), 0);
    EXPECT_EQ(arena.GetRightEnnemy(0, 0), NoxUnicode());
    EXPECT_EQ(arena.GetLeftEnnemiesNumber(1), 0);
    EXPECT_EQ(arena.GetRightEnnemiesNumber(1), 0);
}

TEST_F(BrArenaTest, ReinforcementValuesCarryOverToTheWavesAfter)
{
    // Wave2 gives only the interval and the left batch, so its timer 30 and right batch 1 come
    // from Wave1. Wave3 gives none of the four and must take 2.5 and 4 from Wave2, not the 5 and 2
    // of Wave1. Its "Other" element is passed over without a refusal.
    BrArena& arena = LoadFrom(Element(
        "Survie-Test", Element("Wave1", UR("30", "5", "2", "1")) +
                           Element("Wave2", Leaf("URFreqTimer", "2.5") + Leaf("URLeftEnnemiesNumber", "4")) +
                           Element("Wave3", Leaf("Other", "9"))));
    struct Row
    {
        int wave;
        float timer, freq;
        int left, right;
    } const rows[] = {{0, 30.0f, 5.0f, 2, 1}, {1, 30.0f, 2.5f, 4, 1}, {2, 30.0f, 2.5f, 4, 1}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.wave);
        // Exact comparison works for these times because 30, 5 and 2.5 have exact float values.
        EXPECT_EQ(arena.GetURTimer(row.wave), row.timer);
        EXPECT_EQ(arena.GetURFreqTimer(row.wave), row.freq);
        EXPECT_EQ(arena.GetURLeftEnnemiesNumber(row.wave), row.left);
        EXPECT_EQ(arena.GetURRightEnnemiesNumber(row.wave), row.right);
    }
}

// The timed script reads all four values of every wave and draws each batch from the wave's list of its side:
// a timed arena whose wave leaves one out, or asks for a batch from a side that brings nobody, is refused at
// load naming the wave. An arena of the wave script is read as before.
TEST_F(BrArenaTest, ATimedWaveGivesEveryReinforcementValueAndABatchHasASideToDrawFrom)
{
    // Complete on purpose: a value missing from the second wave could be carried over from here,
    // so a refusal shows that a timed load wants it written in the wave itself.
    std::string const wave1 = Element("Wave1", Side("Left", {{"FratBoy", "1"}}) +
                                                   Side("Right", {{"Ivy", "1"}}) + UR("30", "5", "1", "1"));
    // Not closed yet, because a missing value ends the message here with ")" while an invalid one
    // still adds its element.
    std::string const where = " (file \"Arena.xml\", arena \"Survie-Test\", wave 2 \"Wave2\"";
    // A batch of 0 may be asked of an empty side, any larger one may not. The last case has a Left
    // element, but its only count is 0, so it is treated like a side that is absent.
    struct
    {
        char const* what;
        std::string wave2;
        std::string message; // empty: accepted
    } const cases[] = {
        {"every value",
         Element("Wave2",
                 Side("Left", {{"FratBoy", "1"}}) + Side("Right", {{"Ivy", "1"}}) + UR("30", "5", "1", "1")),
         ""},
        {"no batch asked of an empty side",
         Element("Wave2", Side("Left", {{"FratBoy", "1"}}) + UR("30", "5", "2", "0")), ""},
        {"no timer",
         Element("Wave2", Side("Left", {{"FratBoy", "1"}}) + Leaf("URFreqTimer", "5") +
                              Leaf("URLeftEnnemiesNumber", "1") + Leaf("URRightEnnemiesNumber", "0")),
         "Missing node while loading arena, a timed wave needs 'URTimer'" + where + ")"},
        {"no interval",
         Element("Wave2", Side("Left", {{"FratBoy", "1"}}) + Leaf("URTimer", "5") +
                              Leaf("URLeftEnnemiesNumber", "1") + Leaf("URRightEnnemiesNumber", "0")),
         "Missing node while loading arena, a timed wave needs 'URFreqTimer'" + where + ")"},
        {"no right batch",
         Element("Wave2", Side("Left", {{"FratBoy", "1"}}) + Leaf("URTimer", "5") + Leaf("URFreqTimer", "5") +
                              Leaf("URLeftEnnemiesNumber", "1")),
         "Missing node while loading arena, a timed wave needs 'URRightEnnemiesNumber'" + where + ")"},
        {"a right batch from an empty right",
         Element("Wave2", Side("Left", {{"FratBoy", "1"}}) + UR("30", "5", "1", "2")),
         "Invalid value while loading arena, 'URRightEnnemiesNumber' asks for 2 enemies from the 'Right' of "
         "a "
         "wave that brings nobody there" +
             where + ", element \"URRightEnnemiesNumber\")"},
        {"a left batch from a left of zero counts",
         Element("Wave2",
                 Side("Left", {{"FratBoy", "0"}}) + Side("Right", {{"Ivy", "1"}}) + UR("30", "5", "1", "1")),
         "Invalid value while loading arena, 'URLeftEnnemiesNumber' asks for 1 enemies from the 'Left' of a "
         "wave that brings nobody there" +
             where + ", element \"URLeftEnnemiesNumber\")"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_App.WriteScene("Arena", "<Arena>" + Element("Survie-Test", wave1 + c.wave2) + "</Arena>");
        // Stays empty when the load goes through, so the one comparison below covers accepted and
        // refused cases alike, and here the whole message has to match, not just a part.
        std::string message;
        try
        {
            // The second argument asks for the checks of a timed arena; the load further down
            // leaves it out and must accept the very same file.
            m_Arena.Load("Survie-Test", true);
        }
        catch (BrLevelException const& e)
        {
            message = e.GetMessage();
        }
        EXPECT_EQ(message, c.message);
        // The wave script reads the same arena without asking for them.
        EXPECT_NO_THROW(m_Arena.Load("Survie-Test"));
        // Two waves and not more: what the timed load had read before, complete or broken off, is
        // gone.
        EXPECT_EQ(m_Arena.GetWavesNumber(), 2);
    }
}

TEST_F(BrArenaTest, AnyNameHoldingWaveIsAWaveAndOnlyInThatCase)
{
    // "Wave" may stand at the start, in the middle or at the end of the name, and an element
    // without any content still counts as a wave.
    BrArena& arena = LoadFrom(Element("Survie-Test", Element("Wave", "") + Element("FirstWave", "") +
                                                         Element("AWaveB", "") + Element("Wave99", "")));
    EXPECT_EQ(arena.GetWavesNumber(), 4);

    for (char const* refused : {"wave1", "WAVE", "Round"})
    {
        SCOPED_TRACE(refused);
        try
        {
            // m_Arena comes in with the waves of the load before, four in the first round. The
            // count of 1 after the refusal therefore shows both that the old waves were cleared
            // and that reading broke off between Wave1 and Wave3.
            LoadFrom(Element("Survie-Test", Element("Wave1", Side("Left", {{"FratBoy", "1"}})) +
                                                Element(refused, "") + Element("Wave3", "")));
            ADD_FAILURE() << "accepted";
        }
        catch (BrLevelException const& e)
        {
            std::string const message = e.GetMessage();
            EXPECT_NE(message.find("should be 'Wave'"), std::string::npos) << message;
            EXPECT_NE(message.find("Arena.xml"), std::string::npos) << message;
            EXPECT_NE(message.find(refused), std::string::npos) << message;
        }
        // The waves before it stay; none after it is read.
        EXPECT_EQ(m_Arena.GetWavesNumber(), 1);
    }
}

TEST_F(BrArenaTest, OnlyTheFirstElementOfTheSceneNameIsRead)
{
    // Its child "bad" would be refused as a wave, so a load that succeeds shows that arenas of
    // other names are not checked.
    std::string const other = Element("Survie-Other", Element("bad", ""));
    BrArena& arena = LoadFrom(other + Element("Survie-Test", Element("Wave", "")) +
                              Element("Survie-Test", Element("Wave", "") + Element("Wave", "")));
    // One wave means the first Survie-Test alone was read; the second would give 2, both together
    // 3.
    EXPECT_EQ(arena.GetWavesNumber(), 1);

    // An arena the file lacks is refused: its survival script would go straight to the recap.
    EXPECT_THROW(LoadFrom(Element("Survie-Test", Element("Wave", "")), "Survie-Missing"), BrLevelException);
    // The refused load has already dropped the wave read before, and an arena without waves
    // answers 0 or an empty text to the getters instead of failing.
    EXPECT_EQ(m_Arena.GetWavesNumber(), 0);
    EXPECT_EQ(m_Arena.GetLeftEnnemiesNumber(0), 0);
    EXPECT_EQ(m_Arena.GetURTimer(0), 0.0f);
    EXPECT_EQ(m_Arena.GetLeftEnnemy(0, 0), NoxUnicode());
}

TEST_F(BrArenaTest, IndexesAtTheEndAnswerNeutralValuesAndANegativeEntryIsRefused)
{
    // The wave holds two Ivy on the left, so 0 and 1 are its valid entries and 2 is the first one
    // past the end.
    BrArena& arena = LoadFrom(
        Element("Survie-Test", Element("Wave", Side("Left", {{"Ivy", "2"}}) + UR("1", "1", "1", "1"))));
    EXPECT_EQ(arena.GetLeftEnnemy(2, 0), NoxUnicode());
    EXPECT_EQ(arena.GetLeftEnnemy(0, 1), NoxUnicode());
    // This is entry 0 of wave -1: a wave out of range is answered neutrally on either side, below
    // 0 as well as past the last.
    EXPECT_EQ(arena.GetRightEnnemy(0, -1), NoxUnicode());
    EXPECT_EQ(arena.GetLeftEnnemiesNumber(1), 0);
    EXPECT_EQ(arena.GetURRightEnnemiesNumber(1), 0);
    EXPECT_EQ(arena.GetURFreqTimer(-1), 0.0f);
    // Here the entry is negative and the wave exists. That throws, on the empty right side too,
    // whereas an entry past the end gives an empty text.
    EXPECT_THROW(arena.GetLeftEnnemy(-1, 0), NoxArrayException);
    EXPECT_THROW(arena.GetRightEnnemy(-1, 0), NoxArrayException);
}

TEST_F(BrArenaTest, ReloadReadsTheFileAgainAndLeavesOnlyItsWaves)
{
    // No Arena.xml has been written by this test yet, so a reload that went for the file would
    // have nothing to read.
    BrArena fresh(&m_App);
    fresh.Reload(); // never loaded: nothing, not even a file read
    EXPECT_EQ(fresh.GetWavesNumber(), 0);

    LoadFrom(Element("Survie-Test", Element("Wave", "") + Element("Wave", "")));
    // Goes from two waves to one, so old waves left in place would show up in the count after the
    // reload.
    m_App.WriteScene("Arena", "<Arena>" + Element("Survie-Test", Element("Wave", "")) + "</Arena>");
    m_Arena.Reload();
    EXPECT_EQ(m_Arena.GetWavesNumber(), 1);

    // A copy takes over the application only. Name and waves stay behind, so it has to be loaded
    // itself before it answers anything.
    BrArena copy(m_Arena);
    EXPECT_EQ(copy.GetApplication(), &m_App);
    EXPECT_EQ(copy.GetWavesNumber(), 0);
    EXPECT_EQ(copy.GetName(), NoxUnicode());
}

TEST_F(BrArenaTest, TheFileStaysRegisteredOnlyWithWhoeverRegisteredIt)
{
    NoxFileManager* files = m_App.GetFileManager();
    NoxUnicode const name("Arena.xml");
    LoadFrom(Element("Survie-Test", Element("Wave", "")));
    EXPECT_EQ(files->GetFile(name), nullptr) << "the arena's own reading leaves nothing behind";

    // Registered by another reader (the data check, the editor): his document outlives the arena's load.
    NoxXMLFile* held = files->GetOrLoadFile<NoxXMLFile>(name);
    ASSERT_NE(held, nullptr);
    m_Arena.Reload();
    EXPECT_EQ(m_Arena.GetWavesNumber(), 1);
    // The same pointer as before: the reload neither replaced the registered file nor took it out,
    // and the root checked next shows that its document was not emptied either.
    EXPECT_EQ(files->GetFile(name), held);
    EXPECT_NE(held->GetXMLRoot(), nullptr);
    // The test registered this file, so it also has to remove it, once the arena is done with it.
    files->DeleteNoxFile(held);
}

TEST_F(BrArenaTest, MalformedFilesAreRefusedNamingTheFileAndTheElement)
{
    // Each case gives the whole file because some break the root or the XML itself. In "a side
    // past the most" each count of 256 is allowed, but five of them make 1280, over the 1024 a
    // side may hold; four would just fit. An empty URTimer is refused as a bad number, not taken
    // as left out.
    struct Case
    {
        char const* what;
        std::string document; // the whole file
        char const* message;
    } const cases[] = {
        {"another root", "<Arenas>" + Element("Survie-Test", Element("Wave", "")) + "</Arenas>",
         "should be 'Arena'"},
        {"no root", "", "Arena.xml"},
        {"a count past the most",
         "<Arena>" + Element("Survie-Test", Element("Wave", Side("Left", {{"FratBoy", "2000000000"}}))) +
             "</Arena>",
         "the count of 'FratBoy'"},
        {"a negative batch",
         "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URRightEnnemiesNumber", "-1"))) + "</Arena>",
         "'URRightEnnemiesNumber' must be a whole number from 0 to 256, found '-1'"},
        {"a side past the most",
         "<Arena>" + Element("Survie-Test", Element("Wave", Side("Right", Counts(5, {"Ivy", "256"})))) +
             "</Arena>",
         "more than 1024"},
        {"a time that is no number",
         "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URTimer", "nan"))) + "</Arena>",
         "'URTimer'"},
        {"a negative interval",
         "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URFreqTimer", "-1"))) + "</Arena>",
         "'URFreqTimer'"},
        {"a batch past the most",
         "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URLeftEnnemiesNumber", "100000"))) +
             "</Arena>",
         "'URLeftEnnemiesNumber'"},
        {"broken XML", "<Arena><Survie-Test><Wave></Arena>", "Arena.xml"},
        // The survival script would go straight to its recap.
        {"no arena of the scene's name", "<Arena>" + Element("Survie-Other", Element("Wave", "")) + "</Arena>",
         "Missing arena while loading scene, no arena \"Survie-Test\" (file \"Arena.xml\")"},
        {"an arena without waves", "<Arena><Survie-Test/></Arena>",
         "Invalid node while loading arena, the arena \"Survie-Test\" has no wave (file \"Arena.xml\")"},
        {"an empty time", "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URTimer", ""))) + "</Arena>",
         "'URTimer' must be a number from 0 to"},
        {"a time that does not start with a number",
         "<Arena>" + Element("Survie-Test", Element("Wave", Leaf("URTimer", "x5"))) + "</Arena>", "found 'x5'"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_App.WriteScene("Arena", c.document);
        try
        {
            m_Arena.Load("Survie-Test");
            ADD_FAILURE() << "accepted";
        }
        catch (NoxException const& e)
        {
            // Caught as the general NoxException, since a file that cannot be parsed need not fail
            // with the level exception of the other tests. Whatever the type, the message must
            // name the file.
            std::string const message = e.GetMessage();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_NE(message.find("Arena.xml"), std::string::npos) << message;
        }
    }
}
