/*
 * Exercises BrLocKit on small language files written into a temporary directory. The fixture's
 * file manager searches that directory, Write puts a list of entries into a named file,
 * SetCurrentLanguage makes the kit read it, and Text looks a key up in the language then current.
 * A file has to be written before the switch that first reads it, because a loaded document is
 * kept and later changes on disk go unseen. The failing cases expect an exception and then check
 * that the earlier language still answers.
 */
#include "BrLocKit.h"
#include "BrGameAssetFileException.h"
#include "BrGameTexts.h"
#include "NoxArrayException.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Both parts go in unescaped, so a caller that wants an ampersand or an angle bracket in a text
// writes the XML entity.
std::string Entry(const std::string& id, const std::string& text)
{
    return "<Entry><ID>" + id + "</ID><Text>" + text + "</Text></Entry>\n";
}

class BrLocKitFixture : public ::testing::Test
{
protected:
    // The kit already exists when this runs; the path has to be in place by the first switch of
    // language, which is when a file is read.
    void SetUp() override { files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str())); }

    void Write(const char* name, const std::string& entries)
    {
        testfiles::WriteText(dir.File(name), "<Texts>\n" + entries + "</Texts>\n");
    }
    std::string Text(const char* key) const { return kit.GetText(NoxUnicode(key)).ToUTF8(); }

    // The order matters: the kit takes the address of the manager, so it is declared after it and
    // destroyed before it.
    TestTempDir dir;
    NoxFileManager files;
    BrLocKit kit{&files};
};
} // namespace

TEST(BrLocKit, IsLocRefAcceptsOnlyTheKeyShape)
{
    // The refused rows are near misses: a digit too few or too many, lower case, a letter or a
    // space among the digits, and something before or after a valid key.
    struct
    {
        const char* text;
        bool expected;
    } cases[] = {
        {"LOC01000", true},  {"LOC99999", true},   {"LOC0100", false},   {"LOC010000", false},
        {"loc01000", false}, {"LOC01A00", false},  {"LOC 1000", false},  {"", false},
        {"LOC", false},      {"XLOC01000", false}, {"LOC01000 ", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BrLocKit::IsLocRef(c.text), c.expected) << c.text;
        EXPECT_EQ(BrLocKit::IsLocRef(NoxUnicode(c.text)), c.expected) << c.text;
    }
    // The cast names the C string overload, where a null pointer counts as no key.
    EXPECT_FALSE(BrLocKit::IsLocRef(static_cast<const char*>(nullptr)));
}

TEST(BrLocKit, LanguageFileNamesFollowTheLanguageOrder)
{
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_FRENCH), "Fr.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_ENGLISH), "En.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_SPANISH), "Sp.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_ITALIAN), "It.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_GERMAN), "Ge.xml");
    // Values on either side of the table give null, so a caller has to check before using the name
    // as a string.
    EXPECT_EQ(BrLocKit::GetLanguageFileName(LANGUAGE_NONE), nullptr);
    EXPECT_EQ(BrLocKit::GetLanguageFileName(static_cast<BrLanguage>(-1)), nullptr);
}

TEST_F(BrLocKitFixture, LooksKeysUpInTheCurrentLanguage)
{
    // The third text shows that outer spaces survive the XML reader and that entities come back as
    // the characters they stand for.
    Write("En.xml", Entry("LOC00001", "Start") + Entry("LOC00002", "Second") +
                        Entry("LOC00003", "  kept as written &amp; &lt;here&gt; "));
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_NONE);
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_ENGLISH);

    EXPECT_EQ(Text("LOC00001"), "Start");
    EXPECT_EQ(Text("LOC00002"), "Second");
    EXPECT_EQ(Text("LOC00003"), "  kept as written & <here> ");
}

TEST_F(BrLocKitFixture, MissesShareOneNotFoundText)
{
    Write("En.xml", Entry("LOC00001", "Start"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);

    // GetText returns a reference, and a miss writes into one shared text. The next miss therefore
    // changes what this reference reads, from LOC12345 to Continue; a caller that needs the
    // message later must copy it.
    const NoxUnicode& first = kit.GetText(NoxUnicode("LOC12345"));
    EXPECT_EQ(first.ToUTF8(), "String not found : LOC12345");
    const NoxUnicode& second = kit.GetText(NoxUnicode("Continue"));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.ToUTF8(), "String not found : Continue");
}

// A caller that must not show the not-found text asks first, even for a key whose text reads like it.
TEST_F(BrLocKitFixture, HasTextTellsAKeyTheFileCarries)
{
    // The second entry's own text equals the not-found message for its key, so comparing texts
    // could not tell it from a miss.
    Write("En.xml", Entry("LOC00001", "Start") + Entry("LOC00002", "String not found : LOC00002"));
    // The file already carries this key, but no language has been chosen yet.
    EXPECT_FALSE(kit.HasText(NoxUnicode("LOC00001")));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_TRUE(kit.HasText(NoxUnicode("LOC00001")));
    EXPECT_TRUE(kit.HasText(NoxUnicode("LOC00002")));
    EXPECT_FALSE(kit.HasText(NoxUnicode("LOC00009")));
    EXPECT_FALSE(kit.HasText(NoxUnicode("INVALID")));
}

TEST_F(BrLocKitFixture, WithoutALanguageEveryKeyIsMissing)
{
    EXPECT_EQ(Text("LOC00001"), "String not found : LOC00001");
}

TEST_F(BrLocKitFixture, SwitchingLanguagesReadsEachFileOnce)
{
    Write("En.xml", Entry("LOC00001", "Start"));
    Write("Sp.xml", Entry("LOC00001", "Empezar"));
    kit.SetCurrentLanguage(LANGUAGE_SPANISH);
    EXPECT_EQ(Text("LOC00001"), "Empezar");
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(Text("LOC00001"), "Start");

    // Changed on disk after the first read: the document already loaded is used.
    Write("Sp.xml", Entry("LOC00001", "Otra vez"));
    // Taken once both languages are loaded, so an equal count after the switch back means that no
    // further document was added.
    const unsigned int fileCount = files.GetFileCount();
    kit.SetCurrentLanguage(LANGUAGE_SPANISH);
    EXPECT_EQ(Text("LOC00001"), "Empezar");
    EXPECT_EQ(files.GetFileCount(), fileCount);
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_SPANISH);
}

TEST_F(BrLocKitFixture, LanguageOutsideTheTableChangesNothing)
{
    Write("Fr.xml", Entry("LOC00001", "Commencer"));
    kit.SetCurrentLanguage(LANGUAGE_FRENCH);
    // Neither this value nor LANGUAGE_NONE throws or clears anything; in particular, LANGUAGE_NONE
    // cannot be used to unload the current language.
    kit.SetCurrentLanguage(static_cast<BrLanguage>(7));
    kit.SetCurrentLanguage(LANGUAGE_NONE);
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_FRENCH);
    EXPECT_EQ(Text("LOC00001"), "Commencer");
}

TEST_F(BrLocKitFixture, UnreadableFileLeavesTheKitAsItWasAndIsTriedAgain)
{
    Write("En.xml", Entry("LOC00001", "Start"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);

    EXPECT_THROW(kit.SetCurrentLanguage(LANGUAGE_GERMAN), NoxFileException); // no Ge.xml
    testfiles::WriteText(dir.File("It.xml"), "<Texts><Entry><ID>LOC00001</ID>");
    EXPECT_THROW(kit.SetCurrentLanguage(LANGUAGE_ITALIAN), NoxFileException); // cut off
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(Text("LOC00001"), "Start");

    // The failed German load must not be remembered: once the file exists, the same call on the
    // same kit succeeds.
    Write("Ge.xml", Entry("LOC00001", "Anfangen"));
    kit.SetCurrentLanguage(LANGUAGE_GERMAN);
    EXPECT_EQ(Text("LOC00001"), "Anfangen");
}

// A language whose entry lacks its ID or its Text, or whose text holds a control character, is refused as it
// loads, naming the file, the entry and the element; the kit keeps the language it had.
TEST_F(BrLocKitFixture, AMalformedEntryIsRefusedAsTheLanguageLoads)
{
    Write("En.xml", Entry("LOC00001", "Start"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    struct
    {
        BrLanguage language;
        std::string entries;
        // Entries are counted from 1, and the key is named once it has been read. Characters count
        // from 1 as well: in "Tab\there" the tab comes after three letters, hence character 4.
        char const* message;
    } const cases[] = {
        {LANGUAGE_FRENCH, Entry("LOC00001", "Debut") + "<Entry><Id>LOC00002</Id><Text>Bad</Text></Entry>\n",
         "Invalid node in Fr.xml, should be 'ID', found 'Id' (entry 2, element 'ID', file \"Fr.xml\")"},
        {LANGUAGE_SPANISH, "<Entry><ID>LOC00003</ID><Label>Bad</Label></Entry>\n",
         "Invalid node in Sp.xml, should be 'Text', found 'Label' (entry 1 'LOC00003', element 'Text', file "
         "\"Sp.xml\")"},
        {LANGUAGE_ITALIAN, "<Entry><ID>LOC00003</ID></Entry>\n",
         "Missing node in It.xml, an entry holds 'ID' and 'Text' (entry 1 'LOC00003', element 'Text', file "
         "\"It.xml\")"},
        {LANGUAGE_GERMAN, "<Entry/>\n",
         "Missing node in Ge.xml, an entry holds 'ID' and 'Text' (entry 1, element 'ID', file \"Ge.xml\")"},
        {LANGUAGE_GERMAN, Entry("LOC00001", "Tab\there"),
         "Invalid text in Ge.xml, the control character U+0009 at character 4 (entry 1 'LOC00001', element "
         "'Text', file \"Ge.xml\")"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.message);
        // A manager of its own: a document stays with the manager that read it.
        NoxFileManager own;
        own.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        BrLocKit fresh(&own);
        fresh.SetCurrentLanguage(LANGUAGE_ENGLISH);
        // German comes twice in the table, so its second row overwrites the file of the first; the
        // row's own manager is what gets the new content read.
        Write(BrLocKit::GetLanguageFileName(c.language), c.entries);
        EXPECT_EQ(
            testfiles::MessageOf<BrGameAssetFileException>([&] { fresh.SetCurrentLanguage(c.language); }),
            c.message);
        EXPECT_EQ(fresh.GetCurrentLanguage(), LANGUAGE_ENGLISH);
        EXPECT_EQ(fresh.GetText(NoxUnicode("LOC00001")), "Start");
    }
    // A line break lays a text out: it is kept.
    Write("Ge.xml", Entry("LOC00001", "Zwei\nZeilen"));
    NoxFileManager own;
    own.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    BrLocKit fresh(&own);
    fresh.SetCurrentLanguage(LANGUAGE_GERMAN);
    EXPECT_EQ(fresh.GetText(NoxUnicode("LOC00001")), "Zwei\nZeilen");
}

// A text longer than any place of the game shows is cut to that length as its language loads, so that drawing
// it cannot stall the game; a text at the length is read whole.
TEST_F(BrLocKitFixture, ATextPastTheLongestAnyPlaceShowsIsCutThere)
{
    // The first text has 1048576 letters and is cut, the second sits exactly on the limit and
    // stays whole, and the third shows that entries after a cut one are still read.
    Write("En.xml", Entry("LOC00001", std::string(1 << 20, 'a')) +
                        Entry("LOC00002", std::string(BrGameTexts::MAX_TEXT, 'b')) +
                        Entry("LOC00003", "Short"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(Text("LOC00001"), std::string(BrGameTexts::MAX_TEXT, 'a'));
    EXPECT_EQ(Text("LOC00002"), std::string(BrGameTexts::MAX_TEXT, 'b'));
    EXPECT_EQ(Text("LOC00003"), "Short");
}
