/*
 * Checks how a text file object holds, replaces and saves its bytes: the content is followed by
 * one NUL that the reported size leaves out. The tests write their input into a temporary folder,
 * take an object registered with the fixture's manager from NewText, then load by bare file name,
 * which the scoped working folder resolves.
 */
#include "NoxFileManager.h"
#include "NoxTextFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class NoxTextFileTest : public ::testing::Test
{
protected:
    // Create gives the object its manager and ID before it is registered; callers use the returned
    // pointer and don't delete it.
    NoxTextFile* NewText()
    {
        NoxTextFile* text = new NoxTextFile();
        text->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(text);
        return text;
    }

    // Declared first because m_WorkingFolder needs its path; members are destroyed in reverse
    // order, so the folder outlives the manager and the working folder change.
    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxTextFileTest, ContentIsFollowedByOneNul)
{
    testfiles::WriteText("shader.txt", "0123456789");
    NoxTextFile* text = NewText();
    text->Load("shader.txt", "");
    EXPECT_EQ(text->GetSize(), 10);
    // Comparing 11 bytes takes in the literal's own terminator, so the NUL just past GetSize() is
    // checked too.
    EXPECT_EQ(std::memcmp(text->GetData(), "0123456789", 11), 0);
    EXPECT_EQ(text->GetSystemFile(), nullptr);

    // Loading again replaces the block.
    testfiles::WriteText("other.txt", "abc");
    text->Load("other.txt", "");
    EXPECT_STREQ(text->GetData(), "abc");
}

TEST_F(NoxTextFileTest, EmptyFileIsASingleNul)
{
    testfiles::WriteText("empty.txt", "");
    NoxTextFile* text = NewText();
    text->Load("empty.txt", "");
    EXPECT_EQ(text->GetSize(), 0);
    ASSERT_NE(text->GetData(), nullptr);
    EXPECT_EQ(text->GetData()[0], '\0');
}

TEST_F(NoxTextFileTest, ArchivedTextIsReadWhole)
{
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"ColorShader.txt", "void main() {}"}}));
    m_Manager.AddBigFile("Data.vbf");
    NoxTextFile* text = NewText();
    text->Load("ColorShader.txt", "");
    EXPECT_STREQ(text->GetData(), "void main() {}");
    EXPECT_FALSE(text->GetIsInBigFile());
}

TEST_F(NoxTextFileTest, SaveWritesTheBytesWithoutTheNul)
{
    testfiles::WriteText("a.txt", "some text");
    NoxTextFile* text = NewText();
    text->Load("a.txt", "");
    text->Save("b.txt", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(testfiles::ReadText("b.txt"), "some text");
    // Saving under another name leaves the loaded object's name alone.
    EXPECT_EQ(text->GetName(), NoxUnicode("a.txt"));
    EXPECT_EQ(text->GetSystemFile(), nullptr);
}
