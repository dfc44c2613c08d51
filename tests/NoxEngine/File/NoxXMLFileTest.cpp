/*
 * Checks reading, editing and saving of XML documents, plain and compressed. Most tests write
 * bytes into a temporary folder, open them through a document registered with the fixture's
 * manager, change the element tree and compare the saved bytes or the tree read back. Two
 * parameterised suites list inputs that must read and inputs that must fail while the old tree
 * stays. Others cover the save that keeps the layout, the limits on depth and size, and the
 * lower-level token and text builders. A document owns the tree given to SetXMLRoot until
 * ReleaseXMLRoot hands it back.
 */
#include "NoxXMLFile.h"
#include "CStdBuffer.h"
#include "CZLibBuffer.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TestUnicode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::string CompressedText(std::string const& plain)
{
    CZLibBuffer packed;
    packed.Compress(reinterpret_cast<unsigned char const*>(plain.data()), plain.size(), 1);
    // The size is passed because the packed bytes contain NULs, at which a plain C string copy
    // would stop.
    return std::string(reinterpret_cast<char const*>(packed.GetData()), packed.GetSize());
}

// Makes the first 8 bytes of a compressed document: the 4-byte mark, then the plain size, low byte
// first. Header(5) ends in 05 00 00 00. The bad cases put bytes after it that are no zlib stream.
std::string Header(uint32_t plainSize)
{
    // Without the length 4, the string would end before the first NUL and the size would land two
    // bytes too early.
    std::string header("7z\0\0", 4);
    for (int i = 0; i < 4; ++i)
        header += static_cast<char>((plainSize >> (8 * i)) & 0xFF);
    return header;
}

std::string Repeat(std::string const& piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// The 40 bytes a plain save of ProfilesTree() writes; tests use them both as input and as the
// expected output.
std::string const kProfilesBytes = "<Profiles>\n<Name>Bob</Name>\n</Profiles>\n";

class NoxXMLFileTest : public ::testing::Test
{
protected:
    // The path ends in a slash because it is passed to Load as the folder in front of a bare file
    // name. This fixture sets no working folder.
    NoxUnicode Folder() const { return NoxUnicode((m_Dir.Path().string() + "/").c_str()); }

    void WriteBytes(std::string const& name, std::string const& bytes) const
    {
        // Binary mode keeps line feeds and NULs as given. The stream is a temporary, closed at the
        // end of this statement, so the file is complete before anything loads it.
        std::ofstream(m_Dir.File(name), std::ios::binary) << bytes;
    }

    std::string ReadBytes(std::string const& name) const
    {
        // Binary here too, as tests compare exact bytes. A file that can't be opened reads as an
        // empty string.
        std::ifstream in(m_Dir.File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A registered document, created and loaded from the test folder (a missing file is created empty).
    NoxXMLFile* Open(std::string const& name)
    {
        // Create comes before Load and gives the document an unnamed root, which remains when the
        // file turns out to be empty.
        auto* document = new NoxXMLFile;
        document->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(document);
        document->Load(NoxUnicode(name.c_str()), Folder());
        return document;
    }

    NoxXMLFile* OpenBytes(std::string const& name, std::string const& bytes)
    {
        WriteBytes(name, bytes);
        return Open(name);
    }

    // Saves the tree as a new document and reads it back.
    NoxXMLFile* RoundTrip(NoxXMLElement* root, NoxFile::SAVE_OPTION option = NoxFile::SAVE_PLAIN)
    {
        // Opening first ties the document to the test folder, since Save is given a bare name. If
        // the file is left from an earlier call, it is loaded and its tree is then replaced by the
        // one passed in, which the document takes over.
        NoxXMLFile* out = Open("RoundTrip.xml");
        out->SetXMLRoot(root);
        out->Save(NoxUnicode("RoundTrip.xml"), option);
        return Open("RoundTrip.xml");
    }

    // The caller owns the tree until it hands it to SetXMLRoot.
    static NoxXMLElement* ProfilesTree()
    {
        auto* root = new NoxXMLElement(NoxUnicode("Profiles"), NoxUnicode(""));
        root->AddChild(new NoxXMLElement(NoxUnicode("Name"), NoxUnicode("Bob")));
        return root;
    }

    static std::string Uncompress(std::string const& stored)
    {
        CZLibBuffer buffer;
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a string doesn't allow.
        EXPECT_EQ(buffer.Uncompress(reinterpret_cast<unsigned char const*>(stored.data()), stored.size()),
                  CZLibBuffer::RESULT_DONE);
        return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize());
    }

    // Declared before the manager, so it is destroyed after the manager and its documents.
    TestTempDir m_Dir;
    NoxFileManager m_Manager;
};
} // namespace

// A table of the tree's names, made from the root it is given; counts how many were made.
struct NameTable
{
    explicit NameTable(NoxXMLElement const* root)
    {
        ++made;
        // A null root gives an empty table, because a table can be asked for when the document has
        // no tree.
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            names.push_back(root->GetChild(i)->GetContent().ToUTF8());
    }
    std::vector<std::string> names;
    static int made;
};
int NameTable::made = 0;

// A table is made once for all who ask, and made again from the new tree once the tree is replaced.
TEST_F(NoxXMLFileTest, ATableOfTheTreeIsMadeOnceAndAgainWhenTheTreeIsReplaced)
{
    NameTable::made = 0;
    NoxXMLFile* document = OpenBytes("Names.xml", "<Names><Name>A</Name><Name>B</Name></Names>");
    // The first request makes the table. The next line compares addresses to show that later
    // requests get that same object, not an equal one.
    EXPECT_EQ(document->GetTable<NameTable>().names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(&document->GetTable<NameTable>(), &document->GetTable<NameTable>());
    EXPECT_EQ(NameTable::made, 1);
    WriteBytes("Names.xml", "<Names><Name>C</Name></Names>");
    document->Load(NoxUnicode("Names.xml"), Folder());
    EXPECT_EQ(document->GetTable<NameTable>().names, std::vector<std::string>{"C"});
    document->SetXMLRoot(new NoxXMLElement(NoxUnicode("Names"), NoxUnicode("")));
    EXPECT_TRUE(document->GetTable<NameTable>().names.empty());
    // ReleaseXMLRoot hands the tree to the caller, who deletes it; the table asked for next is
    // made from a null root.
    delete document->ReleaseXMLRoot();
    EXPECT_TRUE(document->GetTable<NameTable>().names.empty());
    // One for the first tree and one each for the reload, the new root and the released root.
    EXPECT_EQ(NameTable::made, 4);
}

TEST_F(NoxXMLFileTest, WritesThePlainFormOnePiecePerLine)
{
    NoxXMLFile* document = Open("Profiles.xml");
    document->SetXMLRoot(ProfilesTree());
    document->Save(NoxUnicode("Profiles.xml"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Profiles.xml"), kProfilesBytes);

    // A second document reads the saved bytes, so the checks below don't see the tree that was
    // written.
    NoxXMLFile* back = Open("Profiles.xml");
    NoxXMLElement* root = back->GetXMLRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Profiles");
    EXPECT_EQ(root->GetContent(), "\n"); // the line feed after its last child
    ASSERT_EQ(root->GetChildCount(), 1u);
    EXPECT_EQ(root->GetChild(0)->GetName(), "Name");
    EXPECT_EQ(root->GetChild(0)->GetContent(), "Bob");
    EXPECT_FALSE(back->GetLoadedCompressed());
    EXPECT_EQ(back->GetText(), kProfilesBytes.c_str());
}

TEST_F(NoxXMLFileTest, AContentOfOneLineFeedIsWrittenLikeAnEmptyOne)
{
    // The writer puts a line feed after the start tag of an element without text, and the reader
    // takes it as content. Were "\n" not written like an empty text, each load and save would add
    // another line.
    auto* root = new NoxXMLElement(NoxUnicode("R"), NoxUnicode("\n"));
    root->AddChild(new NoxXMLElement(NoxUnicode("A"), NoxUnicode("")));
    root->AddChild(new NoxXMLElement(NoxUnicode("B"), NoxUnicode("\n")));
    NoxXMLFile* back = RoundTrip(root);
    EXPECT_EQ(ReadBytes("RoundTrip.xml"), "<R>\n<A>\n</A>\n<B>\n</B>\n</R>\n");
    // A was written with empty content; the line feed after its start tag comes back as its text.
    EXPECT_EQ(back->GetXMLRoot()->GetChild(0)->GetContent(), "\n");

    // Read and written again, the document keeps its bytes.
    back->Save(NoxUnicode("RoundTrip.xml"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("RoundTrip.xml"), "<R>\n<A>\n</A>\n<B>\n</B>\n</R>\n");
}

TEST_F(NoxXMLFileTest, CompressedSaveHoldsThePlainBytesAndStaysCompressed)
{
    NoxXMLFile* document = Open("Profiles.xml");
    document->SetXMLRoot(ProfilesTree());
    document->Save(NoxUnicode("Profiles.xml"), NoxFile::SAVE_COMPRESSED);
    std::string stored = ReadBytes("Profiles.xml");
    // Eight bytes of header and at least one of packed data, so the reads at index 4 and below
    // stay in range.
    ASSERT_GE(stored.size(), 9u);
    EXPECT_EQ(stored.substr(0, 4), std::string("7z\0\0", 4));
    // The plain size is stored from byte 4 with the low byte first; 40 fits in that one byte.
    EXPECT_EQ(static_cast<unsigned char>(stored[4]), kProfilesBytes.size());
    EXPECT_EQ(Uncompress(stored), kProfilesBytes);

    // Loaded compressed and saved with no flag: still compressed.
    NoxXMLFile* back = Open("Profiles.xml");
    EXPECT_TRUE(back->GetLoadedCompressed());
    EXPECT_EQ(back->GetXMLRoot()->GetChild(0)->GetContent(), "Bob");
    // SAVE_PLAIN doesn't force the plain form: a document loaded compressed is written compressed
    // again.
    back->Save(NoxUnicode("Profiles.xml"), NoxFile::SAVE_PLAIN);
    stored = ReadBytes("Profiles.xml");
    EXPECT_EQ(stored.substr(0, 2), "7z");
    EXPECT_EQ(Uncompress(stored), kProfilesBytes);
}

TEST_F(NoxXMLFileTest, ContentsReadBackUnchanged)
{
    // Texts a reader or writer could damage: very long ones, letters outside ASCII, markup and
    // entity look-alikes, carriage returns, a surrogate without its partner and an embedded NUL.
    // The count 9 on the NUL text covers 5 letters, the NUL and 3 more, which a plain literal
    // would cut short.
    std::u16string const texts[] = {
        std::u16string(600, u'x'),
        std::u16string(100000, u'y') + u"end",
        u"\u00C9l\u00E8ve, \u00E7a o\u00F9, na\u00EFve c\u0153ur",    // French
        u"Stra\u00DFe \u00C4rger \u00D6l \u00DCbel",                     // German
        u"ni\u00F1o a\u00F1o \u00BFQu\u00E9? \u00A1S\u00ED!",             // Spanish
        u"perch\u00E9 pi\u00F9 citt\u00E0",                               // Italian
        u"a < b && c > d; </Name> <!-- x --> &amp; &#60; &",
        u"  spaces kept  \r\n\ttabs and lines\n",
        u"\u20AC \u2603 \U0001F600",                                    // euro, snowman, a pair of surrogates
        std::u16string(u"lone \xD800 surrogate"),
        std::u16string(u"inner\0nul", 9),
        u"?starts like a declaration",
    };
    // The plain form goes first. The second round opens the file left by the first, and a document
    // loaded compressed would stay compressed even under SAVE_PLAIN.
    for (auto option : {NoxFile::SAVE_PLAIN, NoxFile::SAVE_COMPRESSED})
    {
        auto* root = new NoxXMLElement(NoxUnicode("Texts"), NoxUnicode(""));
        for (auto const& text : texts)
            root->AddChild(new NoxXMLElement(NoxUnicode("T"), TextOf(text)));
        NoxXMLElement* read = RoundTrip(root, option)->GetXMLRoot();
        // Asserted because the loop below indexes a child for each of the texts.
        ASSERT_EQ(read->GetChildCount(), std::size(texts));
        for (unsigned int i = 0; i < std::size(texts); ++i)
            EXPECT_EQ(Units(read->GetChild(i)->GetContent()), texts[i]) << "text " << i;
    }
}

TEST_F(NoxXMLFileTest, NamesThatLookLikeOtherTagsReadBackUnchanged)
{
    // Written raw, these would be read as another kind of tag: "a/" as an empty element, "/a" as a
    // closing tag, "?xml" as a declaration and "!--" as a comment. The writer therefore has to
    // escape them, and an empty name must survive too.
    char const* const names[] = {"a/", "/a", "?xml", "!--", "<&>", "", "with space"};
    auto* root = new NoxXMLElement(NoxUnicode("Names"), NoxUnicode(""));
    for (char const* name : names)
        root->AddChild(new NoxXMLElement(NoxUnicode(name), NoxUnicode("v")));
    NoxXMLElement* read = RoundTrip(root)->GetXMLRoot();
    ASSERT_EQ(read->GetChildCount(), std::size(names));
    for (unsigned int i = 0; i < std::size(names); ++i)
    {
        EXPECT_EQ(read->GetChild(i)->GetName(), names[i]);
        EXPECT_EQ(read->GetChild(i)->GetContent(), "v");
    }
}

namespace
{
// One document that must read. The label becomes part of the test's name, so it needs to be unique
// and made of letters, digits or underscores. childCount counts direct children only, and
// rootContent is compared in 16-bit units.
struct ReadCase
{
    char const* label;
    std::string bytes;
    char const* rootName;
    unsigned int childCount;
    std::u16string rootContent;
};

// Joins the file helpers of the fixture with gtest's parameter, so a case can use OpenBytes like
// the other tests.
class NoxXMLFileReadTest : public NoxXMLFileTest, public ::testing::WithParamInterface<ReadCase>
{
};
} // namespace

TEST_P(NoxXMLFileReadTest, ReadsTheDocument)
{
    ReadCase const& c = GetParam();
    NoxXMLElement* root = OpenBytes("Case.xml", c.bytes)->GetXMLRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), c.rootName);
    EXPECT_EQ(root->GetChildCount(), c.childCount);
    EXPECT_EQ(Units(root->GetContent()), c.rootContent);
    // The elements read from the bytes are those the text builder makes from the decoded text.
    NoxXMLFile fromText;
    // Reads the same bytes without a file or manager; BuildTree then makes the tree from the
    // decoded text, giving a second result to compare with.
    fromText.LoadFromMemory(c.bytes.data(), c.bytes.size());
    fromText.BuildTree();
    // Holds pairs of elements from the two trees still to be compared. Each round takes one pair
    // and adds the pairs of its children, so whole trees are compared and not just the roots.
    std::vector<std::pair<NoxXMLElement const*, NoxXMLElement const*>> pending{{root, fromText.GetXMLRoot()}};
    while (!pending.empty())
    {
        auto const [read, built] = pending.back();
        pending.pop_back();
        EXPECT_EQ(read->GetName(), built->GetName());
        EXPECT_EQ(read->GetContent(), built->GetContent()) << read->GetName().ToUTF8();
        // Stops the test when the counts differ, since the loop below uses one index for both
        // child lists.
        ASSERT_EQ(read->GetChildCount(), built->GetChildCount()) << read->GetName().ToUTF8();
        for (unsigned int i = 0; i < read->GetChildCount(); ++i)
            pending.emplace_back(read->GetChild(i), built->GetChild(i));
    }
}

// Some rules the cases fix: the last text directly inside an element is its content, so "first"
// gives way to "last"; text after the root is ignored; attributes remain part of the name and the
// closing tag repeats them. Entities that name no character stay as written, such as &#0; or
// &#55296;, which is 0xD800, a surrogate. Bytes that aren't valid UTF-8 read as Latin-1, so \xE9
// becomes U+00E9.
INSTANTIATE_TEST_SUITE_P(
    NoxXMLFile, NoxXMLFileReadTest,
    ::testing::Values(
        ReadCase{"LastTextWins", "<a>first<b>x</b>last</a>", "a", 1, u"last"},
        ReadCase{"TextAfterTheRootIsIgnored", "<a>1</a>\ntrailing <b> text", "a", 0, u"1"},
        ReadCase{"EmptyElement", "<a></a>", "a", 0, u""},
        ReadCase{"OneLineFeed", "<a>\n</a>", "a", 0, u"\n"},
        ReadCase{"BlankBeforeTheRoot", " \r\n\t<a>1</a>", "a", 0, u"1"},
        ReadCase{"ByteOrderMarkDeclarationAndComments",
                 "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > b < c -->\n<a><!--x-->1</a>", "a", 0, u"1"},
        ReadCase{"Entities", "<a>&lt;&gt;&amp;&quot;&apos;&#233;&#xE9;&#x1F600;</a>", "a", 0,
                 u"<>&\"'\u00E9\u00E9\U0001F600"},
        ReadCase{"BareAmpersands", "<a>Tom & Jerry &unknown; &#xZZ; &#0; &#55296; &#; &</a>", "a", 0,
                 u"Tom & Jerry &unknown; &#xZZ; &#0; &#55296; &#; &"},
        ReadCase{"EmptyElementTags", "<a><b/><c>1</c><d/></a>", "a", 3, u""},
        ReadCase{"AnEmptyRootTag", "<a/>", "a", 0, u""},
        ReadCase{"Utf8Letters", "<a>\xC3\xA9t\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x98\x80</a>", "a", 0,
                 u"\u00E9t\u00E9 \u0416 \u20AC \U0001F600"},
        ReadCase{"Latin1BytesReadAsTheirCharacters", "<a>\xE9t\xE9 \xC3</a>", "a", 0, u"\u00E9t\u00E9 \u00C3"},
        ReadCase{"AttributesStayInTheName", "<a b=\"1\">x</a b=\"1\">", "a b=\"1\"", 0, u"x"},
        ReadCase{"EntitiesInNames", "<a><b&amp;c>1</b&amp;c><d&#x41;/></a>", "a", 2, u""},
        ReadCase{"ALatin1NameClosedInUtf8", "<a><\xE9>1</\xC3\xA9></a>", "a", 1, u""},
        ReadCase{"LongTextsAndNames",
                 "<a><NameLongerThanSixteenLetters>A content longer than sixteen letters &amp; one entity"
                 "</NameLongerThanSixteenLetters>\n</a>",
                 "a", 1, u"\n"},
        ReadCase{"NulBytesInText", std::string("<a>x\0y</a>", 11), "a", 0, std::u16string(u"x\0y", 3)},
        ReadCase{"CutSequencesBeforeTags", "<a>\xE2\x82<b>\xF0\x9F</b>\xC3</a>", "a", 1, u"\u00C3"}),
    [](::testing::TestParamInfo<ReadCase> const& info) { return std::string(info.param.label); });

// A loaded tree is edited as the editor and the catalogues do: texts changed, children added and deleted,
// parts moved to elements of the heap or taken out, the rest deleted; every part keeps reading and writing
// its texts, including those first read after the loaded root was deleted.
TEST_F(NoxXMLFileTest, ALoadedTreeCanBeEditedMovedAndDeletedInAnyOrder)
{
    std::string const bytes = "<Scene>\n<Enemy>\n<ID>1</ID>\n<Sprite>Anim_ScriptTrigger0302_Idle</Sprite>\n</Enemy>\n"
                              "<Trigger>\n<ID>2</ID>\n<Zone>\n<XPos>1</XPos>\n</Zone>\n</Trigger>\n"
                              "<Decoration>\n<ID>3</ID>\n<Type>Crate &amp; Barrel</Type>\n</Decoration>\n</Scene>\n";
    NoxXMLFile* document = OpenBytes("Edit.xml", bytes);
    NoxXMLElement* root = document->GetXMLRoot();
    NoxXMLElement* trigger = root->GetChild(1);
    // Child 1 of the trigger is Zone. Its loaded child XPos goes and a newly allocated YPos takes
    // its place, so loaded and new elements stand in one tree when it is saved.
    trigger->GetChild(1)->DeleteAllChildren();
    trigger->GetChild(1)->AddChild(new NoxXMLElement(NoxUnicode("YPos"), NoxUnicode("-4")));
    trigger->GetChild(0)->SetContent(NoxUnicode("20"));
    document->Save(NoxUnicode("Edit.xml"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Edit.xml"),
              "<Scene>\n<Enemy>\n<ID>1</ID>\n<Sprite>Anim_ScriptTrigger0302_Idle</Sprite>\n</Enemy>\n"
              "<Trigger>\n<ID>20</ID>\n<Zone>\n<YPos>-4</YPos>\n</Zone>\n</Trigger>\n"
              "<Decoration>\n<ID>3</ID>\n<Type>Crate &amp; Barrel</Type>\n</Decoration>\n</Scene>\n");

    // As the scene keeps its document: the root released, an object's children moved to a copy of it.
    NoxXMLFile* loaded = OpenBytes("Keep.xml", bytes);
    // From here the test owns the tree, and the document serves only to print an element further
    // down.
    std::unique_ptr<NoxXMLElement> kept(loaded->ReleaseXMLRoot());
    NoxXMLElement* enemy = kept->GetChild(0);
    std::unique_ptr<NoxXMLElement> copy(new NoxXMLElement(enemy->GetName(), NoxUnicode()));
    // Moves ID and Sprite into the copy. They no longer belong to the loaded tree and must outlive
    // it.
    copy->TakeChildren(*enemy);
    NoxXMLElement* decoration = kept->GetChild(2);
    // Detached before the tree is deleted; otherwise kept.reset() would delete it as well.
    kept->RemoveChild(decoration);
    std::unique_ptr<NoxXMLElement> taken(decoration);
    // Deletes the loaded root and what is left under it. The texts read below were not read before
    // this, so they must not depend on the deleted root.
    kept.reset();
    ASSERT_EQ(copy->GetChildCount(), 2u);
    EXPECT_EQ(copy->GetChild(1)->GetContent(), "Anim_ScriptTrigger0302_Idle");
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy.get());
    EXPECT_EQ(taken->GetChild(1)->GetContent(), "Crate & Barrel");
    CStdBuffer buffer;
    loaded->PrintElement(taken.get(), buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize()),
              "<Decoration>\n<ID>3</ID>\n<Type>Crate &amp; Barrel</Type>\n</Decoration>\n");
    // A moved child goes back under a loaded element of another document.
    NoxXMLElement* other = document->GetXMLRoot();
    // RemoveChild frees the element from its parent first, as AddChild refuses one that still has
    // another parent.
    NoxXMLElement* id = copy->GetChild(0);
    copy->RemoveChild(id);
    other->AddChild(id);
    // The other document's root already holds Enemy, Trigger and Decoration, so the added ID is at
    // index 3.
    EXPECT_EQ(other->GetChild(3)->GetContent(), "1");
    copy.reset();
    taken.reset();
    document->SetXMLRoot(nullptr);
}

// Elements of a loaded document with the same name or content bytes read one shared text: changing one
// element's text, whether read before or not, leaves the others' as loaded.
TEST_F(NoxXMLFileTest, ElementsWithTheSameTextsAreChangedOneByOne)
{
    std::string const sprite = "Anim_ScriptTrigger0302_Idle_Long_Enough_To_Leave_The_Object";
    // Children 0 to 2 are the b elements, 3 and 4 the c elements with the long text, 5 and 6 the
    // two spellings of an empty d.
    NoxXMLFile* document = OpenBytes("Same.xml", "<a><b>1</b><b>1</b><b>1</b><c>" + sprite + "</c><c>" + sprite +
                                                     "</c><d/><d></d></a>");
    NoxXMLElement* root = document->GetXMLRoot();
    NoxXMLElement* first = root->GetChild(0);
    NoxXMLElement* second = root->GetChild(1);
    // The reference is taken before the first element changes and read again afterwards, so a
    // change made in place to a shared text would show here.
    NoxUnicode const& secondContent = second->GetContent();
    EXPECT_EQ(secondContent, "1");
    first->SetName(NoxUnicode("x"));
    first->SetContent(NoxUnicode("2"));
    EXPECT_EQ(first->GetName(), "x");
    EXPECT_EQ(first->GetContent(), "2");
    EXPECT_EQ(secondContent, "1");
    EXPECT_EQ(second->GetName(), "b");
    EXPECT_EQ(root->GetChild(2)->GetContent(), "1");
    EXPECT_EQ(root->GetChild(2)->GetName(), "b");

    // The same check with a text that no element has read yet, and a long one.
    root->GetChild(3)->SetContent(NoxUnicode("y"));
    EXPECT_EQ(root->GetChild(4)->GetContent(), sprite.c_str());
    // Both d elements have an empty content and the same name; changing one must not reach the
    // other through the shared empty text.
    root->GetChild(5)->SetContent(NoxUnicode("z"));
    root->GetChild(5)->SetName(NoxUnicode(""));
    EXPECT_EQ(root->GetChild(5)->GetName(), "");
    EXPECT_EQ(root->GetChild(6)->GetContent(), "");
    EXPECT_EQ(root->GetChild(6)->GetName(), "d");

    // A default element's empty texts are its own to change too.
    NoxXMLElement fresh;
    NoxXMLElement other;
    fresh.SetContent(NoxUnicode("w"));
    EXPECT_EQ(other.GetContent(), "");
    EXPECT_EQ(other.GetName(), "");
}

TEST_F(NoxXMLFileTest, ReadsTheCompressedFormOfAnyPlainDocument)
{
    CZLibBuffer packed;
    // Packs with 9 where CompressedText passes 1, so reading isn't tied to the one setting used by
    // the other tests.
    ASSERT_EQ(packed.Compress(reinterpret_cast<unsigned char const*>(kProfilesBytes.data()), kProfilesBytes.size(),
                              9),
              CZLibBuffer::RESULT_DONE);
    NoxXMLFile* document =
        OpenBytes("Packed.xml", std::string(reinterpret_cast<char const*>(packed.GetData()), packed.GetSize()));
    EXPECT_TRUE(document->GetLoadedCompressed());
    EXPECT_EQ(document->GetXMLRoot()->GetChild(0)->GetContent(), "Bob");
}

namespace
{
// One document that must be refused. The problem is a part of the expected message, searched for
// anywhere in it.
struct BadCase
{
    char const* label;
    std::string bytes;
    char const* problem;
};

// Takes the file helpers from the fixture and the case from gtest, as the reading suite does.
class NoxXMLFileBadTest : public NoxXMLFileTest, public ::testing::WithParamInterface<BadCase>
{
};
} // namespace

TEST_P(NoxXMLFileBadTest, RaisesAFileErrorNamingTheFileAndKeepsTheDocument)
{
    BadCase const& c = GetParam();
    // A good document is loaded first, and the same object is then asked to load the bad bytes
    // under the same name.
    NoxXMLFile* document = OpenBytes("Bad.xml", kProfilesBytes);
    NoxXMLElement* before = document->GetXMLRoot();
    WriteBytes("Bad.xml", c.bytes);
    try
    {
        document->Load(NoxUnicode("Bad.xml"), Folder());
        // FAIL records the failure and returns; it doesn't end up in the catch block below.
        FAIL() << "no exception";
    }
    catch (NoxFileException const& e)
    {
        std::string const message = e.GetMessage();
        EXPECT_NE(message.find("Bad.xml"), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    // The pointer itself must be unchanged: the tree is replaced only once the new bytes have been
    // read without error.
    EXPECT_EQ(document->GetXMLRoot(), before);
    EXPECT_EQ(document->GetXMLRoot()->GetChild(0)->GetContent(), "Bob");
    // After the failed load, the document must not hold on to its system file.
    EXPECT_EQ(document->GetSystemFile(), nullptr);
}




// Some cases sit at a limit or fail late. 100000 open tags pass the depth of 256 long before the
// end is reached. HugeDeclaredSize claims 4294967295 bytes in front of a few bytes of text, and
// the cut stream keeps 8 header bytes and 12 more. CompressedMalformed unpacks well and then fails
// as XML, since </a> meets the open <b>.
INSTANTIATE_TEST_SUITE_P(
    NoxXMLFile, NoxXMLFileBadTest,
    ::testing::Values(
        BadCase{"BlankOnly", " \n\t\n", "holds no element"},
        BadCase{"TextWithoutTags", "hello", "Text stands before the root element at line 1"},
        BadCase{"TextBeforeTheRoot", "\nx<a>1</a>", "Text stands before the root element"},
        BadCase{"UnclosedElement", "<a>\n<b>1</b>\n", "<a> is not closed"},
        BadCase{"TruncatedTag", "<a>\n<b>1</b>\n</a", "cut off"},
        BadCase{"TruncatedInsideAName", "<Profiles>\n<Na", "cut off"},
        BadCase{"MismatchedClosingTag", "<a>\n<b>1</c>\n</a>", "</c> at line 2 does not match <b>"},
        BadCase{"ClosingTagFirst", "</a>", "no element to close"},
        BadCase{"LessThanInsideATag", "<a<b>1</a>", "holds a '<'"},
        BadCase{"UnclosedComment", "<a><!-- 1</a>", "comment is not closed"},
        BadCase{"DeepNesting", Repeat("<a>", 100000), "nested more than 256 deep"},
        BadCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "holds no element"},
        BadCase{"Utf16", std::string("\xFF\xFE<\0a\0>\0", 8), "UTF-16"},
        BadCase{"HugeDeclaredSize", Header(0xFFFFFFFFu) + " garbage", "damaged"},
        BadCase{"DamagedStream", Header(5) + " not a zlib stream", "damaged"},
        BadCase{"CutCompressedStream", CompressedText(kProfilesBytes).substr(0, 20), "damaged"},
        BadCase{"CompressedMalformed", CompressedText("<a><b></a>"), "does not match"}),
    [](::testing::TestParamInfo<BadCase> const& info) { return std::string(info.param.label); });

TEST_F(NoxXMLFileTest, AnEmptyFileKeepsTheRootMadeByCreate)
{
    NoxXMLFile* document = Open("Missing.xml"); // created empty in the folder
    ASSERT_NE(document->GetXMLRoot(), nullptr);
    EXPECT_EQ(document->GetXMLRoot()->GetName(), "");
    EXPECT_EQ(document->GetXMLRoot()->GetChildCount(), 0u);
    EXPECT_EQ(ReadBytes("Missing.xml"), "");
}

TEST_F(NoxXMLFileTest, ANewDocumentHasNoRootAndCannotBeSaved)
{
    // Neither Create nor Load has run, so there is no root at all, unlike a document that Create
    // has given an unnamed one.
    NoxXMLFile document;
    EXPECT_EQ(document.GetXMLRoot(), nullptr);
    EXPECT_EQ(document.GetText().GetSize(), 0u);
    NoxXMLFile* saved = Open("Keep.xml");
    saved->SetXMLRoot(ProfilesTree());
    saved->Save(NoxUnicode("Keep.xml"), NoxFile::SAVE_PLAIN);
    saved->SetXMLRoot(nullptr);
    // A null root makes the save throw before the file is touched, so the bytes of the earlier
    // save are still there.
    EXPECT_THROW(saved->Save(NoxUnicode("Keep.xml"), NoxFile::SAVE_PLAIN), NoxFileException);
    EXPECT_EQ(ReadBytes("Keep.xml"), kProfilesBytes);
}

// What stands before the root element of a loaded file (the comment that says what the file holds, a
// declaration) is written back before it when the document is saved, compressed or not; comments inside the
// tree are not kept. A document made by Create starts without it.
TEST_F(NoxXMLFileTest, ASaveKeepsTheCommentsAndDeclarationsBeforeTheRoot)
{
    struct Row
    {
        char const* what;
        std::string opening; // before the root, as the file has it and as it is written back
        bool compressed;
    } const rows[] = {
        {"nothing", "", false},
        {"a comment", "<!-- The props, by type text.\n     Two lines. -->\n", false},
        {"a declaration and two comments", "<?xml version=\"1.0\"?>\n<!-- a -->\n\n<!-- <b> -->\n", false},
        {"a comment, compressed", "<!-- packed -->\n", true},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The comment inside the root is there to be lost: the expected output below has the
        // opening but not this line.
        std::string const plain = row.opening + "<R>\n<!-- inside -->\n<A>1</A>\n</R>\n";
        NoxXMLFile* document = OpenBytes("Doc.xml", row.compressed ? CompressedText(plain) : plain);
        // A changed value proves that the elements are written from the tree and not copied from
        // the loaded text.
        document->GetXMLRoot()->GetChild(0)->SetContent(NoxUnicode("2"));
        document->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_PLAIN);
        // The row loaded from packed bytes is saved packed although SAVE_PLAIN is asked for, so it
        // has to be expanded before the comparison.
        std::string const written = row.compressed ? Uncompress(ReadBytes("Doc.xml")) : ReadBytes("Doc.xml");
        EXPECT_EQ(written, row.opening + "<R>\n<A>2</A>\n</R>\n");
        m_Manager.DeleteNoxFile(document);
    }
    NoxXMLFile* remade = OpenBytes("Doc.xml", "<!-- gone -->\n<R>\n</R>\n");
    // Calling Create on a loaded document makes it a new one: the comment read with the old file
    // must not reach the next save.
    remade->Create(&m_Manager, m_Manager.NewFileID());
    remade->SetXMLRoot(ProfilesTree());
    remade->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Doc.xml"), kProfilesBytes);
}

// Saved keeping its layout, a loaded document changes only where its tree changed: comments, spaces,
// entities and what stands on one line stay; children added are spaced as the last two of their parent, and
// an element the text does not hold is laid out like one of its name. A tree whose root the text does not
// hold, or a document made by Create, is written as a plain save writes it.
TEST_F(NoxXMLFileTest, ASaveKeepingTheLayoutChangesOnlyWhatTheTreeChanged)
{
    // The two E elements differ on purpose: the first stands on one line, the second is spread
    // over several, with a list L on one line inside it. The tests below depend on these
    // positions.
    std::string const text = "<!-- head -->\n"
                             "<R>\n"
                             "  <!-- inside -->\n"
                             "  <E><N>a &amp; b</N><V>1</V></E>\n"
                             "  <E>\n"
                             "    <N>c</N>\n"
                             "    <V>2</V>\n"
                             "    <L><P>1</P><P>2</P></L>\n"
                             "  </E>\n"
                             "  <Empty/>\n"
                             "</R>\n";
    // Changes the first place where the old text stands. That text must occur, because
    // std::string::replace throws when given the npos of a failed find.
    auto replaced = [&text](std::string const& from, std::string const& to)
    {
        std::string out = text;
        out.replace(out.find(from), from.size(), to);
        return out;
    };
    // Follows child indices down from an element: {1, 2} is the second E and then its third child,
    // the list L. Comments are not elements and take up no index.
    auto child = [](NoxXMLElement& parent, std::vector<unsigned int> const& path)
    {
        NoxXMLElement* at = &parent;
        for (unsigned int index : path)
            at = at->GetChild(index);
        return at;
    };
    // The parent owns the new element; the pointer is returned so that children can be added to
    // it.
    auto add = [](NoxXMLElement* parent, char const* name, char const* content)
    {
        auto* element = new NoxXMLElement(NoxUnicode(name), NoxUnicode(content));
        parent->AddChild(element);
        return element;
    };
    struct Row
    {
        char const* what;
        std::function<void(NoxXMLElement&)> edit;
        std::string expected; // empty: as a plain save writes the edited tree
    } const rows[] = {
        {"nothing changed", [](NoxXMLElement&) {}, text},
        {"a value on a line of its own",
         [&](NoxXMLElement& r) {
             // Path {1, 1} is the V of the second E.
             child(r, {1, 1})->SetContent(NoxUnicode("3"));
         },
         replaced("<V>2</V>", "<V>3</V>")},
        {"a value on a shared line, escaped",
         [&](NoxXMLElement& r) {
             // Path {0, 1} is the V of the first E. The new content holds angle brackets, which
             // must be written as entities.
             child(r, {0, 1})->SetContent(NoxUnicode("<4>"));
         },
         replaced("<V>1</V>", "<V>&lt;4&gt;</V>")},
        {"a child added to a list on one line",
         [&](NoxXMLElement& r) {
             // Nothing stands between the two P elements already in the list, so the new one
             // follows without a space or line feed.
             add(child(r, {1, 2}), "P", "3");
         },
         replaced("<P>2</P></L>", "<P>2</P><P>3</P></L>")},
        {"children dropped at the end",
         [&](NoxXMLElement& r)
         {
             NoxXMLElement* list = child(r, {1, 2});
             NoxXMLElement* last = list->GetChild(1);
             list->RemoveChild(last);
             // RemoveChild has only detached it, so it must be deleted here.
             delete last;
         },
         replaced("<P>1</P><P>2</P>", "<P>1</P>")},
        {"a leaf added under its siblings", [&](NoxXMLElement& r) { add(child(r, {1}), "W", "x"); },
         replaced("</L>\n  </E>", "</L>\n    <W>x</W>\n  </E>")},
        {"an element the text does not hold, like one of its name",
         [&](NoxXMLElement& r)
         {
             // The new E takes the shape of the first E in the text, which stands on one line, and
             // not that of the second, nearer one. Its own place, on a new line indented by two
             // spaces, follows the root's children.
             NoxXMLElement* entry = add(&r, "E", "");
             add(entry, "N", "d");
             add(add(entry, "L", ""), "P", "5");
         },
         replaced("<Empty/>\n", "<Empty/>\n  <E><N>d</N><L><P>5</P></L></E>\n")},
        {"an empty element given a content",
         [&](NoxXMLElement& r) { child(r, {2})->SetContent(NoxUnicode("z")); },
         replaced("<Empty/>", "<Empty>z</Empty>")},
        {"another root", [](NoxXMLElement& r) { r.SetName(NoxUnicode("S")); }, ""},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        NoxXMLFile* document = OpenBytes("Doc.xml", text);
        row.edit(*document->GetXMLRoot());
        // The plain save gives the expected bytes for a row without any. It also overwrites the
        // file, so the save that follows must take the layout from the text loaded earlier and not
        // from the file on disk.
        document->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_PLAIN);
        std::string const plain = ReadBytes("Doc.xml");
        document->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_KEEP_LAYOUT);
        EXPECT_EQ(ReadBytes("Doc.xml"), row.expected.empty() ? plain : row.expected);
        m_Manager.DeleteNoxFile(document);
    }
    NoxXMLFile* remade = OpenBytes("Doc.xml", text);
    // Create also drops the loaded text, so there is no layout left to keep and the plain form is
    // written.
    remade->Create(&m_Manager, m_Manager.NewFileID());
    remade->SetXMLRoot(ProfilesTree());
    remade->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_KEEP_LAYOUT);
    EXPECT_EQ(ReadBytes("Doc.xml"), kProfilesBytes);
}

// A new element saved keeping the layout takes its siblings' spacing, never their comments: one added after
// two siblings with a group comment between them, one laid out like an element holding a comment inside or at
// its end.
TEST_F(NoxXMLFileTest, ANewElementTakesItsSiblingsSpacingNotTheirComments)
{
    // Comments stand at the places a new element could copy from: between the N and V of the first
    // E, after its V, inside the list, and between the list and the last E, along with a blank
    // line.
    std::string const text = "<R>\n"
                             "  <!-- group A -->\n"
                             "  <E>\n"
                             "    <N>a</N>\n"
                             "    <!-- inner -->\n"
                             "    <V>1</V> <!-- end -->\n"
                             "  </E>\n"
                             "  <L><!-- first --><P>1</P><!-- second --><P>2</P></L>\n"
                             "\n"
                             "  <!-- group B -->\n"
                             "  <E><N>b</N></E>\n"
                             "</R>\n";
    auto add = [](NoxXMLElement* parent, char const* name, char const* content)
    {
        auto* element = new NoxXMLElement(NoxUnicode(name), NoxUnicode(content));
        parent->AddChild(element);
        return element;
    };
    // As above, the searched text must occur in the document.
    auto replaced = [&text](std::string const& from, std::string const& to)
    {
        std::string out = text;
        out.replace(out.find(from), from.size(), to);
        return out;
    };
    struct Row
    {
        char const* what;
        std::function<void(NoxXMLElement&)> edit;
        std::string expected;
    } const rows[] = {
        {"an entry appended after a group comment, laid out like one holding comments",
         [&](NoxXMLElement& r)
         {
             // The model is the first E, with its lines indented by four spaces. The comment
             // between N and V and the one after V are left out, and neither the blank line nor
             // "group B" is repeated in front of the new entry.
             NoxXMLElement* entry = add(&r, "E", "");
             add(entry, "N", "c");
             add(entry, "V", "2");
         },
         replaced("<E><N>b</N></E>\n", "<E><N>b</N></E>\n  <E>\n    <N>c</N>\n    <V>2</V>\n  </E>\n")},
        {"a child appended to a list on one line", [&](NoxXMLElement& r) { add(r.GetChild(1), "P", "3"); },
         replaced("<P>2</P></L>", "<P>2</P><P>3</P></L>")},
        {"an entry of one child appended", [&](NoxXMLElement& r) { add(add(&r, "E", ""), "N", "d"); },
         replaced("<E><N>b</N></E>\n", "<E><N>b</N></E>\n  <E>\n    <N>d</N>\n  </E>\n")},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        NoxXMLFile* document = OpenBytes("Doc.xml", text);
        // Comments don't count as children, so index 1 under the root is the list L in the row
        // that adds a P.
        row.edit(*document->GetXMLRoot());
        document->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_KEEP_LAYOUT);
        EXPECT_EQ(ReadBytes("Doc.xml"), row.expected);
        m_Manager.DeleteNoxFile(document);
    }
}

// A byte-order mark that starts the file is written back by both writers, and the file reads as before.
TEST_F(NoxXMLFileTest, AByteOrderMarkStaysAtTheStartOfTheFile)
{
    // The three bytes of the UTF-8 byte-order mark.
    std::string const mark = "\xEF\xBB\xBF";
    for (NoxFile::SAVE_OPTION option : {NoxFile::SAVE_PLAIN, NoxFile::SAVE_KEEP_LAYOUT})
    {
        SCOPED_TRACE(option);
        NoxXMLFile* document = OpenBytes("Doc.xml", mark + "<!-- head -->\n<R>\n<A>1</A>\n</R>\n");
        document->GetXMLRoot()->GetChild(0)->SetContent(NoxUnicode("2"));
        document->Save(NoxUnicode("Doc.xml"), option);
        // The loaded text already has the shape a plain save gives, so both options must produce
        // the same bytes.
        EXPECT_EQ(ReadBytes("Doc.xml"), mark + "<!-- head -->\n<R>\n<A>2</A>\n</R>\n");
        m_Manager.DeleteNoxFile(document);
    }
    // A document made anew has none.
    NoxXMLFile* remade = OpenBytes("Doc.xml", mark + "<R>\n</R>\n");
    // Create forgets the mark together with the old text.
    remade->Create(&m_Manager, m_Manager.NewFileID());
    remade->SetXMLRoot(ProfilesTree());
    remade->Save(NoxUnicode("Doc.xml"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Doc.xml"), kProfilesBytes);
}

// A tree nested deeper than the reader takes is refused by both writers, naming the file, and the file on
// disk stays; one as deep as the reader takes is written and reads back.
TEST_F(NoxXMLFileTest, ATreeDeeperThanTheReaderTakesIsNotSaved)
{
    for (NoxFile::SAVE_OPTION option : {NoxFile::SAVE_PLAIN, NoxFile::SAVE_KEEP_LAYOUT})
    {
        SCOPED_TRACE(option);
        NoxXMLFile* document = OpenBytes("Doc.xml", "<a>\n</a>\n");
        NoxXMLElement* leaf = document->GetXMLRoot();
        // Adds 255 elements under the root, which makes 256 levels, the deepest tree a document is
        // read with.
        for (int depth = 1; depth < 256; ++depth)
        {
            auto* child = new NoxXMLElement(NoxUnicode("a"), NoxUnicode(""));
            leaf->AddChild(child);
            leaf = child;
        }
        document->Save(NoxUnicode("Deep.xml"), option);
        NoxXMLFile* back = OpenBytes("Back.xml", ReadBytes("Deep.xml"));
        // Starts at 1 to count the root itself.
        unsigned int depth = 1;
        for (NoxXMLElement* at = back->GetXMLRoot(); at->GetChildCount() > 0; at = at->GetChild(0))
            ++depth;
        EXPECT_EQ(depth, 256u);

        std::string const before = ReadBytes("Deep.xml");
        // This makes level 257, the first one refused.
        leaf->AddChild(new NoxXMLElement(NoxUnicode("a"), NoxUnicode("")));
        EXPECT_EQ(
            testfiles::MessageOf<NoxFileException>([&] { document->Save(NoxUnicode("Deep.xml"), option); }),
            "The tree is nested 257 elements deep, more than the 256 a document is read with: it would not "
            "read back, and is not written (file \"Deep.xml\")");
        // The check for depth has to come before the file is opened for writing, or the good file
        // saved above would be lost.
        EXPECT_TRUE(ReadBytes("Deep.xml") == before) << "the file on disk changed";
        m_Manager.DeleteNoxFile(document);
        m_Manager.DeleteNoxFile(back);
    }
}

TEST_F(NoxXMLFileTest, ALoadReplacesTheTree)
{
    NoxXMLFile* document = OpenBytes("Doc.xml", "<a>1</a>");
    WriteBytes("Doc.xml", "<b><c>2</c></b>");
    document->Load(NoxUnicode("Doc.xml"), Folder());
    // The root is asked for again after the load, since the one from before has been replaced.
    EXPECT_EQ(document->GetXMLRoot()->GetName(), "b");
    EXPECT_EQ(document->GetXMLRoot()->GetChild(0)->GetContent(), "2");
}

TEST_F(NoxXMLFileTest, PrintElementAppendsToABuffer)
{
    NoxXMLFile document;
    NoxXMLElement* tree = ProfilesTree();
    CStdBuffer buffer;
    // Three bytes are already in the buffer; printing has to continue after them and not start
    // over.
    buffer.SetSize(3);
    buffer.MemCopy(0, "abc", 3);
    document.PrintElement(tree, buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetSize()), "abc" + kProfilesBytes);
    // The tree was passed for printing only and never given to the document, so the test deletes
    // it.
    delete tree;
}

TEST_F(NoxXMLFileTest, TokensAreTagsAndTheTextsBetweenThem)
{
    NoxXMLFile document;
    NoxTObjectArray<NoxUnicode> tokens;
    document.BuildXMLElementArray(NoxUnicode("<a>\n<b>x y</b><!-- c -->\n</a>\ntrailing"), tokens);
    // A comment is one token, even the line feeds between tags are tokens, and the text after the
    // last tag is dropped.
    std::vector<std::string> const expected = {"<a>", "\n", "<b>", "x y", "</b>", "<!-- c -->", "\n", "</a>"};
    ASSERT_EQ(tokens.GetSize(), expected.size());
    for (unsigned int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(tokens[i], expected[i].c_str()) << i;

    NoxTObjectArray<NoxUnicode> none;
    document.BuildXMLElementArray(NoxUnicode("  no tags at all "), none);
    // Without a tag there is no token, not even for the text.
    EXPECT_EQ(none.GetSize(), 0u);
}

TEST_F(NoxXMLFileTest, BuildElementFromTokensMovesPastTheElement)
{
    NoxXMLFile document;
    NoxTObjectArray<NoxUnicode> tokens;
    document.BuildXMLElementArray(NoxUnicode("<a>1</a><b>2</b>\n"), tokens);
    // The index is both input and output. Each element here takes three tokens (start tag, text,
    // end tag), so it goes from 0 to 3 and then to 6, the end, where the next call returns null.
    unsigned int index = 0;
    NoxXMLElement* a = document.BuildElement(tokens, index);
    EXPECT_EQ(index, 3u);
    NoxXMLElement* b = document.BuildElement(tokens, index);
    EXPECT_EQ(index, 6u);
    EXPECT_EQ(document.BuildElement(tokens, index), nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetContent(), "1");
    EXPECT_EQ(b->GetName(), "b");
    delete a;
    delete b;

    NoxTObjectArray<NoxUnicode> mismatched;
    // The tokens are put together by hand to give the builder an end tag that doesn't match.
    mismatched.Add(NoxUnicode("<a>"));
    mismatched.Add(NoxUnicode("</b>"));
    index = 0;
    EXPECT_THROW(document.BuildElement(mismatched, index), NoxFileException);
}

TEST_F(NoxXMLFileTest, BuildElementOverTheTextSearchesEndTags)
{
    NoxXMLFile document;
    unsigned int position = 0;
    NoxXMLElement* a = document.BuildElement(NoxUnicode("<a>x<b>y</b>z</a>tail"), position);
    // 17 is the length of "<a>x<b>y</b>z</a>", so the position stands at the "t" of "tail", just
    // past the element.
    EXPECT_EQ(position, 17u);
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_EQ(a->GetContent(), "z");
    ASSERT_EQ(a->GetChildCount(), 1u);
    EXPECT_EQ(a->GetChild(0)->GetContent(), "y");
    delete a;

    struct
    {
        char const* text;
        // In the last text, the inner element uses up the only end tag; what remains is "x", with
        // no '<' for the outer one.
        char const* message;
    } const failures[] = {
        {"<a", "Couldn't find a '>' while importing xml file"},
        {"<a>x", "Couldn't find an end tag while importing xml file"},
        {"<a><a></a>x", "Couldn't find a '<' while importing xml file"},
    };
    for (auto const& failure : failures)
    {
        // BuildElement moves the position, so it starts again at 0 for each text.
        position = 0;
        try
        {
            // Deletes the result in case the call wrongly succeeds.
            delete document.BuildElement(NoxUnicode(failure.text), position);
            ADD_FAILURE() << failure.text;
        }
        catch (NoxFileException const& e)
        {
            // Finding the text at 0 means that the message begins with it; what follows is left
            // open.
            EXPECT_EQ(std::string(e.GetMessage()).find(failure.message), 0u) << e.GetMessage();
        }
    }
    position = 0;
    // The tags are balanced, so the nesting of 1000 is what makes this throw.
    EXPECT_THROW(document.BuildElement(NoxUnicode((Repeat("<a>", 1000) + Repeat("</a>", 1000)).c_str()), position),
                 NoxFileException);
}

TEST_F(NoxXMLFileTest, LoadFromMemoryReadsBothForms)
{
    NoxXMLFile document;
    // No Create, manager or file is involved: the document is read straight from the bytes. The
    // second load shows that the form is recognised from the bytes and that the tree is replaced.
    document.LoadFromMemory(kProfilesBytes.data(), kProfilesBytes.size());
    EXPECT_EQ(document.GetXMLRoot()->GetName(), "Profiles");
    std::string const packed = CompressedText("<Other>1</Other>");
    document.LoadFromMemory(packed.data(), packed.size());
    EXPECT_EQ(document.GetXMLRoot()->GetName(), "Other");
    EXPECT_TRUE(document.GetLoadedCompressed());
}

TEST_F(NoxXMLFileTest, AVeryDeepTreeIsWrittenWithoutRecursionAndRefusedOnReading)
{
    auto* root = new NoxXMLElement(NoxUnicode("a"), NoxUnicode(""));
    NoxXMLElement* leaf = root;
    for (int i = 0; i < 100000; ++i)
    {
        auto* child = new NoxXMLElement(NoxUnicode("a"), NoxUnicode(""));
        leaf->AddChild(child);
        leaf = child;
    }
    NoxXMLFile document;
    // Gives the tree to the document, which frees it; PrintElement below needs just the element.
    document.SetXMLRoot(root);
    CStdBuffer buffer;
    document.PrintElement(root, buffer);
    // The root and 100000 descendants each write "<a>\n", 4 bytes, and "</a>\n", 5 bytes: 900009
    // in all.
    EXPECT_EQ(buffer.GetSize(), 100001u * (4 + 5));
    NoxXMLFile back;
    // The bytes are well formed but 100001 levels deep, far over the 256 that reading allows.
    EXPECT_THROW(back.LoadFromMemory(buffer.GetData(), buffer.GetSize()), NoxFileException);
}

// A document of a few kilobytes that expands a thousandfold, or a plain one as large, is refused by the limit
// its file manager sets for its name, before anything is expanded; one within the limit reads.
TEST_F(NoxXMLFileTest, ADocumentLargerThanItsLimitIsRefusedNamingFileAndLimit)
{
    // 2097152 spaces between tags of 10 and 11 bytes make 2097173 bytes, which lies between the
    // two limits set below.
    std::string const big = "<Profiles>" + std::string(2 << 20, ' ') + "</Profiles>";
    std::string const packed = CompressedText(big);
    ASSERT_LT(packed.size(), 16000u);
    // The limit depends on the file's name: 1048576 bytes for Small.xml and 4194304 for any other.
    m_Manager.SetDocumentLimit([](std::string const& name) { return name == "Small.xml" ? 1u << 20 : 4u << 20; });
    struct Case
    {
        char const* name;
        std::string bytes;
        std::string message; // empty when the document reads
    };
    std::string const size = std::to_string(big.size());
    // The same content is tried packed and plain under both names. The limit applies to the
    // expanded size, so the packed form is refused too, though it is under 16000 bytes itself, and
    // its message says "once expanded".
    Case const cases[] = {
        {"Small.xml", packed,
         "The document holds " + size + " bytes once expanded, more than the 1048576 bytes (1024 KiB) a file of "
         "its kind may hold (file \"Small.xml\")"},
        {"Small.xml", big,
         "The document holds " + size + " bytes, more than the 1048576 bytes (1024 KiB) a file of its kind may "
         "hold (file \"Small.xml\")"},
        {"Large.xml", packed, ""},
        {"Large.xml", big, ""},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name + std::string(c.bytes.size() == big.size() ? " plain" : " compressed"));
        WriteBytes(c.name, c.bytes);
        auto* document = new NoxXMLFile;
        document->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(document);
        // Stays empty when the load succeeds, which is what the reading cases expect.
        std::string message;
        try
        {
            document->Load(NoxUnicode(c.name), Folder());
        }
        catch (NoxFileException const& e)
        {
            message = e.GetMessage();
        }
        EXPECT_EQ(message, c.message);
        // A refused document still has the unnamed root made by Create.
        EXPECT_EQ(document->GetXMLRoot()->GetName(), c.message.empty() ? "Profiles" : "");
        m_Manager.DeleteNoxFile(document);
    }

    // Without a rule of the program's own, the engine's limit of 64 MiB holds.
    NoxFileManager plain;
    EXPECT_EQ(plain.GetDocumentLimit("Any.xml"), NoxFileManager::DEFAULT_DOCUMENT_LIMIT);
    EXPECT_EQ(NoxFileManager::DEFAULT_DOCUMENT_LIMIT, 64u << 20);
}
