#include "NoxArchiveHold.h"
#include "NoxBigFile.h"
#include "NoxFileManager.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using testfiles::MakeArchive;
using testfiles::MessageOf;
using testfiles::PutLE32;
using testfiles::PutText;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using testfiles::WriteText;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
class NoxBigFileTest : public ::testing::Test
{
protected:
    NoxBigFile* NewArchive()
    {
        NoxBigFile* archive = new NoxBigFile();
        archive->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(archive);
        return archive;
    }

    NoxBigFile* LoadArchive(const std::vector<unsigned char>& bytes, const char* name = "Test.vbf")
    {
        WriteBytes(name, bytes);
        NoxBigFile* archive = NewArchive();
        archive->Load(name, "");
        return archive;
    }

    std::string LoadError(const std::vector<unsigned char>& bytes)
    {
        WriteBytes("Bad.vbf", bytes);
        NoxBigFile* archive = NewArchive();
        const std::string message = MessageOf<NoxFileException>([&] { archive->Load("Bad.vbf", ""); });
        EXPECT_EQ(archive->GetSystemFile(), nullptr);
        m_Manager.DeleteNoxFile(archive);
        return message;
    }

    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxBigFileTest, EmptyArchiveIsFourZeroBytes)
{
    NoxBigFile* archive = LoadArchive({0, 0, 0, 0});
    EXPECT_EQ(archive->GetEntryCount(), 0u);
    EXPECT_EQ(archive->GetFileSize("a.txt"), 0);
    EXPECT_EQ(archive->GetSystemFile(), nullptr);

    NoxBigFile* written = NewArchive();
    written->Save("Empty.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Empty.vbf"), (std::vector<unsigned char>{0, 0, 0, 0}));
}

TEST_F(NoxBigFileTest, OneEntryIsWrittenAsTwentyFourBytes)
{
    WriteText("a.txt", "abc");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    const std::vector<unsigned char> expected = {1, 0, 0, 0, 8, 0, 0, 0, 3,   0,   0,   0,   5,   0,   0,   0,
                                                 'a', '.', 't', 'x', 't', 'a', 'b', 'c'};
    EXPECT_EQ(ReadBytes("Out.vbf"), expected);
    EXPECT_EQ(testfiles::ListFolder(m_Dir.Path()), (std::vector<std::string>{"Out.vbf", "a.txt"}));
}

TEST_F(NoxBigFileTest, RecordOffsetsFollowTheEntries)
{
    WriteText("first.xml", "12345");
    WriteText("b.txt", "xy");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("first.xml");
    EXPECT_EQ(archive->GetEntry(0).m_RecordOffset, 8u);
    archive->AddFile("b.txt");
    EXPECT_EQ(archive->GetEntry(0).m_RecordOffset, 12u);
    EXPECT_EQ(archive->GetEntry(1).m_RecordOffset, 12u + 8 + 9 + 5);
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);

    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"first.xml", "12345"}, {"b.txt", "xy"}}));
    NoxBigFile* reread = LoadArchive(ReadBytes("Out.vbf"), "Reread.vbf");
    ASSERT_EQ(reread->GetEntryCount(), 2u);
    EXPECT_EQ(reread->GetEntry(1).m_RecordOffset, 34u);
    EXPECT_EQ(reread->GetFileSize("b.txt"), 2);
}

TEST_F(NoxBigFileTest, DataIsReadFromTheStartOfTheEntry)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"a.txt", "abcdef"}, {"b.txt", "xyz"}}));
    char buffer[8] = {};
    EXPECT_EQ(archive->GetFileData("a.txt", buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    EXPECT_EQ(archive->GetFileData("b.txt", buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "xyz");
    EXPECT_EQ(archive->GetFileData("c.txt", buffer, 3), 0);
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileData("a.txt", buffer, 7); }),
                StartsWith("You tried to read to much data from a file in a big file"));
    EXPECT_EQ(archive->GetSystemFile(), nullptr);
}

TEST_F(NoxBigFileTest, NamesOfAnyLengthAreReadWhole)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t length : {1u, 119u, 120u, 121u, 300u})
        entries.emplace_back(std::string(length - 1, 'n') + std::to_string(length % 10),
                             std::to_string(length));
    NoxBigFile* archive = LoadArchive(MakeArchive(entries));
    ASSERT_EQ(archive->GetEntryCount(), entries.size());
    for (const auto& entry : entries)
    {
        char buffer[4] = {};
        const long size = static_cast<long>(entry.second.size());
        EXPECT_EQ(archive->GetFileData(entry.first.c_str(), buffer, size), size) << entry.first.size();
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(size)), entry.second) << entry.first.size();
    }
}

TEST_F(NoxBigFileTest, EntryDataStaysOnDiskUntilAsked)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"a.txt", "abc"}}));
    // The archive changes under the table: the read notices the missing bytes.
    WriteBytes("Test.vbf", {1, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 'a', '.', 't', 'x', 't', 'a'});
    char buffer[4];
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileData("a.txt", buffer, 3); }), HasSubstr("a.txt"));
    EXPECT_EQ(archive->GetSystemFile(), nullptr);
}

TEST_F(NoxBigFileTest, HeldArchivesStayOpenBetweenReadsUntilReleased)
{
    WriteBytes("First.vbf", MakeArchive({{"a.txt", "abc"}, {"b.txt", "xyz"}}));
    WriteBytes("Second.vbf", MakeArchive({{"c.txt", "123"}}));
    WriteBytes("Short.vbf", MakeArchive({{"d.txt", "456"}}));
    NoxBigFile* first = m_Manager.AddBigFile("First.vbf");
    m_Manager.HoldArchivesOpen(true);
    NoxBigFile* second = m_Manager.AddBigFile("Second.vbf");
    NoxBigFile* shortened = m_Manager.AddBigFile("Short.vbf");
    char buffer[4] = {};
    EXPECT_EQ(first->GetSystemFile(), nullptr);
    ASSERT_EQ(m_Manager.GetFileDataFromBigFile("a.txt", buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    FILE* const stream = first->GetSystemFile();
    EXPECT_NE(stream, nullptr);
    ASSERT_EQ(m_Manager.GetFileDataFromBigFile("b.txt", buffer, 2, 1), 2);
    EXPECT_EQ(std::string(buffer, 2), "yz");
    EXPECT_EQ(first->GetSystemFile(), stream);
    ASSERT_EQ(m_Manager.GetFileDataFromBigFile("c.txt", buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "123");
    EXPECT_NE(second->GetSystemFile(), nullptr);
    // A read that fails still raises, and drops the stream.
    WriteBytes("Short.vbf", {1, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 'd', '.', 't', 'x', 't', '4'});
    EXPECT_THAT(MessageOf<NoxFileException>([&] { m_Manager.GetFileDataFromBigFile("d.txt", buffer, 3); }),
                HasSubstr("d.txt"));
    EXPECT_EQ(shortened->GetSystemFile(), nullptr);

    m_Manager.HoldArchivesOpen(false);
    EXPECT_EQ(first->GetSystemFile(), nullptr);
    EXPECT_EQ(second->GetSystemFile(), nullptr);
    ASSERT_EQ(m_Manager.GetFileDataFromBigFile("b.txt", buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "xyz");
    EXPECT_EQ(first->GetSystemFile(), nullptr);
}

// A hold taken for a scope ends with it, left by an exception too, and gives back a hold it found.
TEST_F(NoxBigFileTest, AnArchiveHoldEndsWithItsScope)
{
    WriteBytes("First.vbf", MakeArchive({{"a.txt", "abc"}}));
    NoxBigFile* archive = m_Manager.AddBigFile("First.vbf");
    // Whether the archive's file stays open after a read.
    auto readStaysOpen = [&]
    {
        char buffer[4] = {};
        EXPECT_EQ(m_Manager.GetFileDataFromBigFile("a.txt", buffer, 3), 3);
        return archive->GetSystemFile() != nullptr;
    };
    EXPECT_THROW(
        {
            NoxArchiveHold const hold(m_Manager);
            EXPECT_TRUE(readStaysOpen());
            throw std::runtime_error("the scene could not be made");
        },
        std::runtime_error);
    EXPECT_FALSE(m_Manager.GetArchivesHeldOpen());
    EXPECT_EQ(archive->GetSystemFile(), nullptr);
    EXPECT_FALSE(readStaysOpen());

    m_Manager.HoldArchivesOpen(true);
    {
        NoxArchiveHold const inner(m_Manager);
    }
    EXPECT_TRUE(m_Manager.GetArchivesHeldOpen());
    EXPECT_TRUE(readStaysOpen());
    m_Manager.HoldArchivesOpen(false);
}

TEST_F(NoxBigFileTest, NamesAreMatchedExactlyFirstThenWithoutCase)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"a.txt", "lower"},
                                                   {"Sprites/Hero.tga", "hero"},
                                                   {"B.txt", "upper"},
                                                   {"b.txt", "exact"},
                                                   {"empty.txt", ""}}));
    EXPECT_EQ(archive->GetFileSize("a.txt"), 5);
    EXPECT_EQ(archive->GetFileSize("data/a.txt"), 0);
    EXPECT_EQ(archive->GetFileSize("A.TXT"), 5);
    EXPECT_EQ(archive->GetFileSize("sprites\\hero.TGA"), 4);
    EXPECT_EQ(archive->GetFileSize("b.txt"), 5);
    EXPECT_EQ(archive->GetFileSize("empty.txt"), 0);
    char buffer[8] = {};
    EXPECT_EQ(archive->GetFileData("b.txt", buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), "exact");
}

// A name stands for one file: an archive holding one twice (whose second copy no lookup would reach) is
// refused by the reader, and the packer adds no name twice; the archive on disk stays as it was.
TEST_F(NoxBigFileTest, ANameGivenTwiceIsRefusedByTheReaderAndThePacker)
{
    EXPECT_EQ(
        LoadError(MakeArchive({{"a.txt", "first"}, {"b.txt", "b"}, {"a.txt", "second"}})),
        "Invalid entry in the archive, the entry 3 is named \"a.txt\" as the entry 1 is: an archive holds "
        "one file of a name (file \"Bad.vbf\")");

    WriteBytes("Out.vbf", MakeArchive({{"old.txt", "old"}}));
    WriteText("a.txt", "abc");
    WriteText("b.txt", "b");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    archive->AddFile("b.txt");
    EXPECT_EQ(
        MessageOf<NoxFileException>([&] { archive->AddFile("a.txt"); }),
        "Invalid entry in the archive, \"a.txt\" would be added as the entry 3, and the entry 1 is named so: "
        "an archive holds one file of a name (file \"a.txt\")");
    ASSERT_EQ(archive->GetEntryCount(), 2u);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"old.txt", "old"}}));
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"a.txt", "abc"}, {"b.txt", "b"}}));
}

TEST_F(NoxBigFileTest, UnsavedArchiveRefusesLookups)
{
    WriteText("a.txt", "abc");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    char buffer[4];
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileSize("a.txt"); }),
                StartsWith("You tried to get a file size from a unsaved big file"));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileData("a.txt", buffer, 1); }),
                StartsWith("You tried to get a file data from a unsaved big file"));
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_FALSE(archive->GetIsUnsaved());
    EXPECT_EQ(archive->GetFileSize("a.txt"), 3);
}

TEST_F(NoxBigFileTest, SaveNeedsTheVbfExtensionAndEverySource)
{
    NoxBigFile* archive = NewArchive();
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->Save("Out.VBF", NoxFile::SAVE_PLAIN); }),
                StartsWith("The given file name doesn't have the right file extension"));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->AddFile("missing.txt"); }), HasSubstr("missing.txt"));
}

TEST_F(NoxBigFileTest, AFailedSaveLeavesTheOldArchive)
{
    WriteBytes("Out.vbf", MakeArchive({{"old.txt", "old"}}));
    WriteText("a.txt", "abcdef");
    WriteText("b.txt", "b");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("b.txt");
    archive->AddFile("a.txt");
    WriteText("a.txt", "abc"); // shrank since it was added
    EXPECT_THAT(MessageOf<NoxException>([&] { archive->Save("Out.vbf", NoxFile::SAVE_PLAIN); }),
                StartsWith("Failed to read a file while creating big file"));
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"old.txt", "old"}}));
    EXPECT_EQ(testfiles::ListFolder(m_Dir.Path()), (std::vector<std::string>{"Out.vbf", "a.txt", "b.txt"}));

    // A file that grew is cut to the size measured when it was added.
    WriteText("a.txt", "abcdefgh");
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"b.txt", "b"}, {"a.txt", "abcdef"}}));
}

TEST_F(NoxBigFileTest, SourcesComeFromTheMediaPathsNotFromLoadedArchives)
{
    std::filesystem::create_directories("media");
    WriteText("media/a.txt", "from media");
    m_Manager.AddMediaPath("media");
    WriteBytes("Loaded.vbf", MakeArchive({{"a.txt", "archived"}}));
    m_Manager.AddBigFile("Loaded.vbf");

    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"a.txt", "from media"}}));
}

TEST_F(NoxBigFileTest, DamagedTablesRaiseNamingTheArchive)
{
    const std::vector<unsigned char> good = MakeArchive({{"a.txt", "abc"}});
    std::vector<unsigned char> hugeCount;
    PutLE32(hugeCount, 0xFFFFFFFFul);
    std::vector<unsigned char> offsetPastEnd;
    PutLE32(offsetPastEnd, 1);
    PutLE32(offsetPastEnd, 1000);
    std::vector<unsigned char> nameTooLong = good;
    nameTooLong[12] = 200;
    std::vector<unsigned char> dataTooLong = good;
    dataTooLong[8] = 4;
    std::vector<unsigned char> hugeData = good;
    hugeData[11] = 0xFF;
    std::vector<unsigned char> sharedRecords; // many offsets to one record whose name fills the file
    PutLE32(sharedRecords, 3);
    for (int i = 0; i < 3; ++i)
        PutLE32(sharedRecords, 16);
    PutLE32(sharedRecords, 0);
    PutLE32(sharedRecords, 30);
    PutText(sharedRecords, "abcdefghijklmnopqrstuvwxyz0123");

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", {}, "Error reading file count from big file"},
        {"cut count", {1, 0}, "Error reading file count from big file"},
        {"count beyond the offsets", {2, 0, 0, 0, 8, 0, 0, 0}, "Error reading start indexes from big file"},
        {"huge count", hugeCount, "Error reading start indexes from big file"},
        {"offset past the end", offsetPastEnd, "Error reading sizes from big file"},
        {"cut record head", std::vector<unsigned char>(good.begin(), good.begin() + 14),
         "Error reading sizes from big file"},
        {"name past the end", nameTooLong, "Error reading path from big file"},
        {"names larger than the archive", sharedRecords, "Error reading path from big file"},
        {"data past the end", dataTooLong, "Error reading data from big file"},
        {"huge data size", hugeData, "Error reading data from big file"},
        {"cut data", std::vector<unsigned char>(good.begin(), good.end() - 1), "Error reading data from big file"},
    };
    for (const Case& c : cases)
    {
        const std::string message = LoadError(c.bytes);
        EXPECT_THAT(message, StartsWith(c.message)) << c.what;
        EXPECT_THAT(message, HasSubstr("Bad.vbf")) << c.what;
    }
}

TEST_F(NoxBigFileTest, NameBytesAreWidenedAsSignedBytes)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"caf\xE9.txt", "x"}}));
    EXPECT_EQ(*archive->GetEntry(0).m_Name[3], 0xFFE9);
    EXPECT_EQ(archive->GetFileSize("caf\xE9.txt"), 1);
}
