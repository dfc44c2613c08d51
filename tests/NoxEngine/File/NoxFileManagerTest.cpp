/*
 * Checks how a NoxFileManager numbers, registers, finds and deletes files, and how it searches
 * media paths and archives. Files are made on the heap, given the manager and an identifier
 * through Create, then handed over with AddNoxFile, after which the manager deletes them. Objects
 * on the stack serve only where the manager must refuse them or must not delete them. Tests that
 * touch the disk first switch to a temporary working folder, because the names they use are
 * relative.
 */
#include "NoxArrayException.h"
#include "NoxBigFile.h"
#include "NoxFileManager.h"
#include "NoxTextFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testfiles::MessageOf;
using ::testing::HasSubstr;

namespace
{
// Counts its own destructions, to see which object the manager deletes.
class CountedFile : public NoxFile
{
public:
    explicit CountedFile(int* deletions) : m_Deletions(deletions) {}
    ~CountedFile() override { ++*m_Deletions; }

private:
    // Points at the test's own counter, which has to outlive the object; the tests therefore
    // declare it before the manager, so that it is destroyed after the manager's files.
    int* m_Deletions;
};

// Makes a text file that the manager owns; the caller must not delete it. Without a name the file
// is registered but not loaded. Create has to precede Load, since opening needs a manager and a
// nonzero identifier, and registering before Load leaves the manager to free the file if Load
// raises.
NoxTextFile* Registered(NoxFileManager& manager, const char* name = nullptr)
{
    NoxTextFile* file = new NoxTextFile();
    file->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(file);
    if (name != nullptr)
        file->Load(name, "");
    return file;
}
} // namespace

// Zero is left for a file without an identifier, which cannot be opened, so the first one given
// out is 1.
TEST(NoxFileManagerTest, IdentifiersStartAtOneAndAreNeverReused)
{
    NoxFileManager manager;
    EXPECT_EQ(manager.GetLastFileID(), 0u);
    EXPECT_EQ(manager.NewFileID(), 1u);
    EXPECT_EQ(manager.NewFileID(), 2u);
    EXPECT_EQ(manager.GetLastFileID(), 2u);
}

TEST(NoxFileManagerTest, RegisteringAnIdentifierTwiceRaises)
{
    NoxFileManager manager;
    NoxTextFile* first = Registered(manager);
    // On the stack on purpose: the refused file stays the test's, and the manager must not delete
    // it.
    NoxTextFile twin;
    twin.Create(&manager, first->GetID());
    EXPECT_EQ(MessageOf<NoxFileException>([&] { manager.AddNoxFile(&twin); }),
              "You tried to add a file that already exists");
    EXPECT_EQ(manager.GetFileCount(), 1u);
}

TEST(NoxFileManagerTest, GetFileReturnsTheFirstFileOfThatName)
{
    TestTempDir dir;
    testfiles::ScopedWorkingFolder working(dir.Path());
    testfiles::WriteText("same.txt", "x");
    NoxFileManager manager;
    NoxTextFile* first = Registered(manager, "same.txt");
    // Accepted although the name is taken: only identifiers have to differ between registered
    // files.
    Registered(manager, "same.txt");
    EXPECT_EQ(manager.GetFile("same.txt"), first);
    // This lookup respects case, unlike the search for a file on disk.
    EXPECT_EQ(manager.GetFile("SAME.txt"), nullptr);
    EXPECT_EQ(manager.GetFile("other.txt"), nullptr);
}

// Traced: 11 files need a second step of ten, giving 20. Back at 10 files the capacity is still
// 20; it falls to 10 only at 9 files, and an empty manager keeps 10.
TEST(NoxFileManagerTest, CapacityMovesInStepsOfTen)
{
    NoxFileManager manager;
    EXPECT_EQ(manager.GetFileCapacity(), 10u);
    std::vector<NoxFile*> files;
    for (int i = 0; i < 11; ++i)
        files.push_back(Registered(manager));
    EXPECT_EQ(manager.GetFileCapacity(), 20u);
    // The manager frees the object here, so this entry of the vector dangles and must not be used
    // again.
    manager.DeleteNoxFile(files[0]);
    EXPECT_EQ(manager.GetFileCapacity(), 20u);
    manager.DeleteNoxFile(files[1]);
    EXPECT_EQ(manager.GetFileCount(), 9u);
    EXPECT_EQ(manager.GetFileCapacity(), 10u);
    manager.DeleteAllFiles();
    EXPECT_EQ(manager.GetFileCount(), 0u);
    EXPECT_EQ(manager.GetFileCapacity(), 10u);
}

TEST(NoxFileManagerTest, DeleteRemovesTheRegisteredFileWithThatIdentifier)
{
    int deletions = 0;
    NoxFileManager manager;
    CountedFile* registered = new CountedFile(&deletions);
    registered->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(registered);

    CountedFile stranger(&deletions);
    // Only identifier 1 has been given out, so 99 matches no registered file.
    stranger.Create(&manager, 99);
    EXPECT_EQ(MessageOf<NoxFileException>([&] { manager.DeleteNoxFile(&stranger); }),
              "You tried to delete a file that doesn't exists");
    EXPECT_EQ(MessageOf<NoxFileException>([&] { manager.DeleteNoxFile(nullptr); }),
              "You tried to delete a file that doesn't exists");

    // Another object with the registered identifier stands for the registered one.
    CountedFile alias(&deletions);
    alias.Create(&manager, registered->GetID());
    manager.DeleteNoxFile(&alias);
    // The one deletion is the registered object's. The two stack objects are still alive and add
    // to the counter only when the test ends, after this check.
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(manager.GetFileCount(), 0u);
}

TEST(NoxFileManagerTest, DestructionDeletesEveryRegisteredFile)
{
    int deletions = 0;
    {
        // The inner scope ends the manager's life before the counter is read.
        NoxFileManager manager;
        for (int i = 0; i < 3; ++i)
        {
            CountedFile* file = new CountedFile(&deletions);
            file->Create(&manager, manager.NewFileID());
            manager.AddNoxFile(file);
        }
    }
    EXPECT_EQ(deletions, 3);
}

TEST(NoxFileManagerTest, MediaPathsGetASeparatorWhenTheyLackOne)
{
    NoxFileManager manager;
    const char* given[] = {"data", "more/", "back\\", ""};
    // Either slash counts as a separator already there. The empty path stays empty, since a slash
    // added to it would name the root folder, yet it still takes a place in the list.
    const char* stored[] = {"data/", "more/", "back\\", ""};
    for (const char* folder : given)
        manager.AddMediaPath(folder);
    ASSERT_EQ(manager.GetMediaPathCount(), 4u);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_TRUE(manager.GetMediaPath(i) == stored[i]) << stored[i];
    EXPECT_EQ(MessageOf<NoxArrayException>([&] { manager.GetMediaPath(4); }),
              "The index at which you are trying to access an element is out of bounds");
}

TEST(NoxFileManagerTest, AMissingOrDamagedArchiveIsNotKept)
{
    TestTempDir dir;
    testfiles::ScopedWorkingFolder working(dir.Path());
    NoxFileManager manager;
    EXPECT_THAT(MessageOf<NoxFileException>([&] { manager.AddBigFile("MyBigFile.vbf"); }),
                HasSubstr("MyBigFile.vbf"));
    // This archive is found but ends after four bytes, so it fails while being read rather than
    // while being searched for.
    testfiles::WriteBytes("Broken.vbf", {5, 0, 0, 0});
    EXPECT_THAT(MessageOf<NoxFileException>([&] { manager.AddBigFile("Broken.vbf"); }),
                HasSubstr("Error reading start indexes from big file"));
    EXPECT_EQ(manager.GetFileCount(), 0u);
    EXPECT_EQ(manager.GetBigFileCount(), 0u);
}

TEST(NoxFileManagerTest, AddBigFileTakesTheRegisteredArchiveOfThatName)
{
    TestTempDir dir;
    testfiles::ScopedWorkingFolder working(dir.Path());
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"a.txt", "abc"}}));
    NoxFileManager manager;
    NoxBigFile* archive = manager.AddBigFile("Data.vbf");
    EXPECT_EQ(manager.AddBigFile("Data.vbf"), archive);
    EXPECT_EQ(manager.GetFileCount(), 1u);
    // The second call made no new file object but did add a second entry to the archive list, so
    // this count is not one of distinct archives.
    EXPECT_EQ(manager.GetBigFileCount(), 2u);

    testfiles::WriteText("Text.vbf", "not an archive object");
    NoxFile* plain = new NoxFile();
    plain->Create(&manager, manager.NewFileID());
    manager.AddNoxFile(plain);
    plain->Load("Text.vbf", "");
    // Closing keeps the registered name, which is how the call below still finds this file and
    // sees that it is no archive.
    plain->Close();
    EXPECT_THAT(MessageOf<NoxFileException>([&] { manager.AddBigFile("Text.vbf"); }),
                HasSubstr("\"Text.vbf\" is registered as a file of another kind"));
}

TEST(NoxFileManagerTest, GetOrLoadFileReadsOnceAndLeavesNothingOfAFailedRead)
{
    TestTempDir dir;
    testfiles::ScopedWorkingFolder working(dir.Path());
    NoxFileManager manager;

    // Missing, then unreadable: nothing stays registered, and each call reads the file anew.
    EXPECT_THROW(manager.GetOrLoadFile<NoxXMLFile>("Doc.xml"), NoxFileException);
    EXPECT_EQ(manager.GetFileCount(), 0u);
    // The file now exists but Open is never closed, so the failure comes from parsing it.
    testfiles::WriteText("Doc.xml", "<Root><Open></Root>");
    EXPECT_THROW(manager.GetOrLoadFile<NoxXMLFile>("Doc.xml"), NoxException);
    EXPECT_EQ(manager.GetFileCount(), 0u);
    EXPECT_EQ(manager.GetFile("Doc.xml"), nullptr);

    // The same name loads after two failures; an object left behind by either would have been
    // found instead.
    testfiles::WriteText("Doc.xml", "<Root><Child>1</Child></Root>");
    NoxXMLFile* document = manager.GetOrLoadFile<NoxXMLFile>("Doc.xml");
    ASSERT_NE(document->GetXMLRoot(), nullptr);
    EXPECT_EQ(document->GetXMLRoot()->GetName(), "Root");
    EXPECT_EQ(manager.GetFile("Doc.xml"), document);

    // Found again by name, not read again.
    testfiles::WriteText("Doc.xml", "<Other/>");
    EXPECT_EQ(manager.GetOrLoadFile<NoxXMLFile>("Doc.xml"), document);
    // The disk now holds Other as root, so the old name shows that the document in memory was
    // kept.
    EXPECT_EQ(document->GetXMLRoot()->GetName(), "Root");
    EXPECT_EQ(manager.GetFileCount(), 1u);

    // A name registered to another kind of file is refused, naming the file.
    EXPECT_THAT(MessageOf<NoxFileException>([&] { manager.GetOrLoadFile<NoxTextFile>("Doc.xml"); }),
                HasSubstr("\"Doc.xml\" is registered as a file of another kind"));
    EXPECT_EQ(manager.GetFileCount(), 1u);
}

// Archives are asked in the order they were added: a.txt gives 3 bytes from the first, not the 4
// of the second. A name found in none gives 0 instead of raising.
TEST(NoxFileManagerTest, TheFirstArchiveHoldingANameWins)
{
    TestTempDir dir;
    testfiles::ScopedWorkingFolder working(dir.Path());
    testfiles::WriteBytes("One.vbf", testfiles::MakeArchive({{"a.txt", "one"}, {"z.txt", ""}}));
    testfiles::WriteBytes("Two.vbf", testfiles::MakeArchive({{"a.txt", "two!"}, {"b.txt", "bb"}, {"z.txt", "zz"}}));
    NoxFileManager manager;
    manager.AddBigFile("One.vbf");
    NoxBigFile* second = manager.AddBigFile("Two.vbf");

    char buffer[8] = {};
    EXPECT_EQ(manager.GetFileSizeFromBigFile("a.txt"), 3);
    EXPECT_EQ(manager.GetFileDataFromBigFile("a.txt", buffer, 3), 3);
    // The text is taken by its length because the buffer is reused and the read data carries no
    // terminator.
    EXPECT_EQ(std::string(buffer, 3), "one");
    EXPECT_EQ(manager.GetFileSizeFromBigFile("b.txt"), 2);
    EXPECT_EQ(manager.GetFileSizeFromBigFile("z.txt"), 2); // an empty entry counts as absent
    EXPECT_EQ(manager.GetFileDataFromBigFile("z.txt", buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "zz");
    EXPECT_EQ(manager.GetFileSizeFromBigFile("c.txt"), 0);
    EXPECT_EQ(manager.GetFileDataFromBigFile("c.txt", buffer, 1), 0);

    // A deleted archive leaves the lookups.
    manager.DeleteNoxFile(second);
    EXPECT_EQ(manager.GetBigFileCount(), 1u);
    EXPECT_EQ(manager.GetFileSizeFromBigFile("b.txt"), 0);
    manager.DeleteAllFiles();
    EXPECT_EQ(manager.GetBigFileCount(), 0u);
    EXPECT_EQ(manager.GetFileSizeFromBigFile("a.txt"), 0);
}
