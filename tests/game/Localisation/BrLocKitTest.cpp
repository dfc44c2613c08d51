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
std::string Entry(const std::string& id, const std::string& text)
{
    return "<Entry><ID>" + id + "</ID><Text>" + text + "</Text></Entry>\n";
}

class BrLocKitFixture : public ::testing::Test
{
protected:
    void SetUp() override { files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str())); }

    void Write(const char* name, const std::string& entries)
    {
        testfiles::WriteText(dir.File(name), "<Texts>\n" + entries + "</Texts>\n");
    }
    std::string Text(const char* key) const { return kit.GetText(NoxUnicode(key)).ToUTF8(); }

    TestTempDir dir;
    NoxFileManager files;
    BrLocKit kit{&files};
};
} // namespace

TEST(BrLocKit, IsLocRefAcceptsOnlyTheKeyShape)
{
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
    EXPECT_FALSE(BrLocKit::IsLocRef(static_cast<const char*>(nullptr)));
}

TEST(BrLocKit, LanguageFileNamesFollowTheLanguageOrder)
{
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_FRENCH), "Fr.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_ENGLISH), "En.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_SPANISH), "Sp.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_ITALIAN), "It.xml");
    EXPECT_STREQ(BrLocKit::GetLanguageFileName(LANGUAGE_GERMAN), "Ge.xml");
    EXPECT_EQ(BrLocKit::GetLanguageFileName(LANGUAGE_NONE), nullptr);
    EXPECT_EQ(BrLocKit::GetLanguageFileName(static_cast<BrLanguage>(-1)), nullptr);
}

TEST_F(BrLocKitFixture, LooksKeysUpInTheCurrentLanguage)
{
    Write("En.xml", Entry("LOC00001", "Start") + Entry("LOC00002", "Twice, first") +
                        Entry("LOC00002", "Twice, second") +
                        Entry("LOC00003", "  kept as written &amp; &lt;here&gt; "));
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_NONE);
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(kit.GetCurrentLanguage(), LANGUAGE_ENGLISH);

    EXPECT_EQ(Text("LOC00001"), "Start");
    EXPECT_EQ(Text("LOC00002"), "Twice, first");
    EXPECT_EQ(Text("LOC00003"), "  kept as written & <here> ");
}

TEST_F(BrLocKitFixture, MissesShareOneNotFoundText)
{
    Write("En.xml", Entry("LOC00001", "Start"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);

    const NoxUnicode& first = kit.GetText(NoxUnicode("LOC12345"));
    EXPECT_EQ(first.ToUTF8(), "String not found : LOC12345");
    const NoxUnicode& second = kit.GetText(NoxUnicode("Continue"));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.ToUTF8(), "String not found : Continue");
}

// A caller that must not show the not-found text asks first, even for a key whose text reads like it.
TEST_F(BrLocKitFixture, HasTextTellsAKeyTheFileCarries)
{
    Write("En.xml", Entry("LOC00001", "Start") + Entry("LOC00002", "String not found : LOC00002"));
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

    Write("Ge.xml", Entry("LOC00001", "Anfangen"));
    kit.SetCurrentLanguage(LANGUAGE_GERMAN);
    EXPECT_EQ(Text("LOC00001"), "Anfangen");
}

TEST_F(BrLocKitFixture, MalformedEntryRaisesWhenALookupReachesIt)
{
    Write("En.xml", Entry("LOC00001", "Start") + "<Entry><Id>LOC00002</Id><Text>Bad</Text></Entry>\n" +
                        "<Entry><ID>LOC00003</ID><Label>Bad</Label></Entry>\n");
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(Text("LOC00001"), "Start"); // found before the bad entry

    std::string message =
        testfiles::MessageOf<BrGameAssetFileException>([&] { kit.GetText(NoxUnicode("LOC00009")); });
    EXPECT_EQ(
        message.rfind("Invalid node found while importing getting text from lockit ! Should Be 'ID'", 0), 0u)
        << message;
    EXPECT_NE(message.find("En.xml"), std::string::npos) << message;

    Write("Fr.xml", "<Entry><ID>LOC00003</ID><Label>Bad</Label></Entry>\n");
    kit.SetCurrentLanguage(LANGUAGE_FRENCH);
    message = testfiles::MessageOf<BrGameAssetFileException>([&] { kit.GetText(NoxUnicode("LOC00009")); });
    EXPECT_EQ(
        message.rfind("Invalid node found while importing getting text from lockit ! Should Be 'Text'", 0),
        0u)
        << message;

    Write("Sp.xml", "<Entry><ID>LOC00003</ID></Entry>\n");
    kit.SetCurrentLanguage(LANGUAGE_SPANISH);
    EXPECT_THROW(kit.GetText(NoxUnicode("LOC00009")), NoxArrayException);
    Write("It.xml", "<Entry/>\n");
    kit.SetCurrentLanguage(LANGUAGE_ITALIAN);
    EXPECT_THROW(kit.GetText(NoxUnicode("LOC00009")), NoxArrayException);
}

// A text longer than any place of the game shows is cut to that length as its language loads, so that drawing
// it cannot stall the game; a text at the length is read whole.
TEST_F(BrLocKitFixture, ATextPastTheLongestAnyPlaceShowsIsCutThere)
{
    Write("En.xml", Entry("LOC00001", std::string(1 << 20, 'a')) +
                        Entry("LOC00002", std::string(BrGameTexts::MAX_TEXT, 'b')) +
                        Entry("LOC00003", "Short"));
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(Text("LOC00001"), std::string(BrGameTexts::MAX_TEXT, 'a'));
    EXPECT_EQ(Text("LOC00002"), std::string(BrGameTexts::MAX_TEXT, 'b'));
    EXPECT_EQ(Text("LOC00003"), "Short");
}
