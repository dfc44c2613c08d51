/*
 * Exercises archives from both sides: tables and entries read from bytes built by hand, and
 * archives packed from loose files and compared byte for byte. An archive is a count, one offset
 * for each slot, then the entries, each a data size, a name length, the name and the data; the
 * last slot may hold a record with hashes of the others. Loading checks the table and the record,
 * a read checks the entry's bytes against the hashes, and a whole check remembers archives that
 * passed. Each test has its own temporary working folder and file manager.
 */
#include "NoxBigFile.h"
#include "NoxArchiveHold.h"
#include "NoxFileManager.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <utility>

using testfiles::MakeArchive;
using testfiles::MakeBareArchive;
using testfiles::MessageOf;
using testfiles::PutLE32;
using testfiles::PutText;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using testfiles::WriteText;
using ::testing::HasSubstr;
using ::testing::Not;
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

    // Gives the message of a load that must fail, so that a test can compare it whole. The
    // exception must leave no stream open, and the archive is deleted here, so a loop over many
    // damaged files gets a new object each time.
    std::string LoadError(const std::vector<unsigned char>& bytes)
    {
        WriteBytes("Bad.vbf", bytes);
        NoxBigFile* archive = NewArchive();
        const std::string message = MessageOf<NoxFileException>([&] { archive->Load("Bad.vbf", ""); });
        EXPECT_EQ(archive->GetSystemFile(), nullptr);
        m_Manager.DeleteNoxFile(archive);
        return message;
    }

    // The folder is made first and entered second. Destruction runs in reverse, so the manager
    // goes while the folder its files came from still exists.
    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxBigFileTest, AnArchiveWithoutEntriesHoldsItsRecordAlone)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({}));
    EXPECT_EQ(archive->GetEntryCount(), 0u);
    EXPECT_EQ(archive->GetFileSize("a.txt"), 0);
    EXPECT_EQ(archive->GetSystemFile(), nullptr);

    NoxBigFile* written = NewArchive();
    written->Save("Empty.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Empty.vbf"), MakeArchive({}));
}

TEST_F(NoxBigFileTest, OneEntryIsWrittenBeforeTheRecord)
{
    WriteText("a.txt", "abc");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    // The count is 2, for a.txt and the record, and the offsets are 12 and 28. The entry at 12 has
    // the data size 3, the name length 5, the name and the data: 12 + 8 + 5 + 3 = 28, where the
    // record begins.
    const std::vector<unsigned char> entry = {2, 0, 0, 0, 12, 0, 0,   0,   28,  0,   0,   0,   3,   0,
                                              0, 0, 5, 0, 0,  0, 'a', '.', 't', 'x', 't', 'a', 'b', 'c'};
    const std::vector<unsigned char> written = ReadBytes("Out.vbf");
    EXPECT_EQ(std::vector<unsigned char>(written.begin(), written.begin() + 28), entry);
    EXPECT_EQ(written, MakeArchive({{"a.txt", "abc"}}));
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
    // The second slot pushes the first entry back by 4 bytes, so an offset read before the last
    // AddFile call is out of date.
    EXPECT_EQ(archive->GetEntry(0).m_RecordOffset, 12u);
    // The first entry takes 8 bytes of sizes, 9 of its name first.xml and 5 of data, so the second
    // starts at 34.
    EXPECT_EQ(archive->GetEntry(1).m_RecordOffset, 12u + 8 + 9 + 5);
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);

    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"first.xml", "12345"}, {"b.txt", "xy"}}));
    NoxBigFile* reread = LoadArchive(ReadBytes("Out.vbf"), "Reread.vbf");
    ASSERT_EQ(reread->GetEntryCount(), 2u);
    // In the file the record has a slot in the table too, which moves the entry from 34 to 38; the
    // offsets above, taken before the save, didn't count it.
    EXPECT_EQ(reread->GetEntry(1).m_RecordOffset, 38u) << "after the table's three slots and the first entry";
    EXPECT_EQ(reread->GetFileSize("b.txt"), 2);
}

// Reads by name start at the entry's data, not at its sizes and name. An unknown name gives 0
// bytes, but asking for more than the entry holds, 7 of 6 here, raises instead of reading into the
// next entry or returning a short count. No stream stays open after these calls.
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
    // Each name is a run of n closed by the last digit of its length, and its data is that length
    // as text: the name of 121 characters ends in 1 and holds 121. A name cut at a fixed size
    // would miss its lookup or bring up another entry's data.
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

// The table loaded first puts the data at 12 + 8 + 5 = 25, and the file written over it is 22
// bytes long, so the read finds nothing there. It must raise with the entry's name, since the
// caller's buffer wasn't filled, and close the stream it opened.
TEST_F(NoxBigFileTest, EntryDataStaysOnDiskUntilAsked)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"a.txt", "abc"}}));
    // The archive changes under the table: the read notices the missing bytes.
    WriteBytes("Test.vbf", {1, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 'a', '.', 't', 'x', 't', 'a'});
    char buffer[4];
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileData("a.txt", buffer, 3); }), HasSubstr("a.txt"));
    EXPECT_EQ(archive->GetSystemFile(), nullptr);
}

// Holding changes how long a stream lives, not what a read returns. The setting reaches archives
// added before it, as the first one, and after it, as the other two, and the stream is opened at
// the first read rather than when the hold begins.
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
    // Two bytes from the offset 1 of xyz give yz: the offset counts from the start of the entry's
    // data, wherever the last read left the stream.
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

    // Releasing closes the streams at once, without waiting for another read. Reads go on working
    // after it, opening the file and closing it again.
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
    // The exception leaves the block while the hold is alive, so unwinding runs its destructor;
    // the statements after it see the hold gone, the stream closed and the next read closing its
    // file.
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
        // The inner hold finds the archives held already, and its destructor must put that state
        // back. If it released outright, a nested scope would close the streams of the code around
        // it.
        NoxArchiveHold const inner(m_Manager);
    }
    EXPECT_TRUE(m_Manager.GetArchivesHeldOpen());
    EXPECT_TRUE(readStaysOpen());
    m_Manager.HoldArchivesOpen(false);
}

// An exact match wins even when a name differing only in case comes earlier: b.txt finds the
// fourth entry, not B.txt, the third. Without an exact match the comparison ignores case and takes
// a backslash for a slash, but the folder part still counts, so data/a.txt doesn't find a.txt.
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
    // Both upper and exact are five bytes long, so the size above couldn't show which entry was
    // found; the data does.
    EXPECT_EQ(archive->GetFileData("b.txt", buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), "exact");
}

// A name stands for one file: an archive holding one twice (whose second copy no lookup would reach) is
// refused by the reader, and the packer adds no name twice; the archive on disk stays as it was.
TEST_F(NoxBigFileTest, ANameGivenTwiceIsRefusedByTheReaderAndThePacker)
{
    EXPECT_EQ(
        LoadError(MakeArchive({{"a.txt", "first"}, {"b.txt", "b"}, {"a.txt", "second"}})),
        "The archive \"Bad.vbf\" is damaged: Invalid entry in the archive, the entry 3 is named \"a.txt\" as "
        "the entry 1 is: an archive holds one file of a name (file \"Bad.vbf\")");

    WriteBytes("Out.vbf", MakeArchive({{"old.txt", "old"}}));
    WriteText("a.txt", "abc");
    WriteText("b.txt", "b");
    NoxBigFile* archive = NewArchive();
    archive->AddFile("a.txt");
    archive->AddFile("b.txt");
    // The packer refuses at AddFile, before anything is written, and the refused name isn't kept:
    // Sub/c.txt, added next, becomes the entry 3.
    EXPECT_EQ(
        MessageOf<NoxFileException>([&] { archive->AddFile("a.txt"); }),
        "Invalid entry in the archive, \"a.txt\" would be added as the entry 3, and the entry 1 is named so: "
        "an archive holds one file of a name (file \"a.txt\")");
    // A lookup finds the first of two names that differ only in case or slashes: the second is never added.
    std::filesystem::create_directories("Sub");
    WriteText("A.TXT", "upper");
    WriteText("Sub/c.txt", "c");
    WriteText("sub\\C.txt", "other c");
    archive->AddFile("Sub/c.txt");
    EXPECT_EQ(
        MessageOf<NoxFileException>([&] { archive->AddFile("A.TXT"); }),
        "Invalid entry in the archive, \"A.TXT\" would be added as the entry 4, and the entry 1 is named "
        "\"a.txt\": names that differ only in case or slashes are one name to a lookup (file \"A.TXT\")");
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->AddFile("sub\\C.txt"); }),
                HasSubstr("the entry 3 is named \"Sub/c.txt\""));
    ASSERT_EQ(archive->GetEntryCount(), 3u);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"old.txt", "old"}}));
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("Out.vbf"), MakeArchive({{"a.txt", "abc"}, {"b.txt", "b"}, {"Sub/c.txt", "c"}}));
}

// A packer's archive ends with the record of what each entry holds and of the copy of its name beside the
// archive that held the same: an entry no lookup, count or packer's name reaches.
TEST_F(NoxBigFileTest, APackersArchiveEndsWithTheRecordOfItsEntries)
{
    WriteText("a.txt", "abc");
    WriteText("b.txt", "b");
    NoxBigFile* archive = NewArchive();
    archive->SetRecording(true);
    archive->AddFile("a.txt");
    archive->AddFile("b.txt");
    // No file of this name exists in the folder, so the name alone decides. Accepted, it would put
    // a second entry beside the record that a reader takes for one.
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->AddFile(NoxArchiveRecord::ENTRY_NAME); }),
                HasSubstr("is the name of the archive's record of its entries"));
    archive->Save("Out.vbf", NoxFile::SAVE_PLAIN);

    const std::vector<unsigned char> bytes = ReadBytes("Out.vbf");
    const std::vector<unsigned char> entries = MakeBareArchive({{"a.txt", "abc"}, {"b.txt", "b"}});
    ASSERT_GT(bytes.size(), entries.size() + 4);
    EXPECT_EQ(bytes[0], 3) << "two entries and the record";
    NoxBigFile* reread = LoadArchive(bytes, "Reread.vbf");
    // The raw count of 3 includes the record, while GetEntryCount leaves it out and a lookup by
    // its name gives 0, as for a missing file.
    EXPECT_EQ(reread->GetEntryCount(), 2u);
    EXPECT_EQ(reread->GetFileSize(NoxArchiveRecord::ENTRY_NAME), 0);
    char buffer[4] = {};
    ASSERT_EQ(reread->GetFileData("b.txt", buffer, 1), 1);
    EXPECT_EQ(buffer[0], 'b');
    const NoxFileFingerprint abc = NoxFileFingerprint::Of("abc", 3);
    const NoxArchiveRecord::Entry* a = reread->FindRecorded("A.TXT");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_Content, abc);
    EXPECT_EQ(a->m_Pieces, std::vector<uint64_t>{NoxFileFingerprint::PieceHash("abc", 3)})
        << "three bytes are one piece";
    EXPECT_EQ(reread->FindRecorded("c.txt"), nullptr);
}

// A record that cannot be read as one, or does not name the table's entries with their sizes, is refused when
// the archive is loaded, naming the archive and the remedy.
TEST_F(NoxBigFileTest, ADamagedRecordIsRefusedNamingTheArchive)
{
    // A record is a first line, then one line for each entry: name, size, hash of the whole and
    // the hashes of the pieces run together, 16 digits each, with tabs between the fields. A line
    // may go on with the device, file number and change time of a loose copy, which must then be
    // given together.
    const std::string head = "NoxArchiveRecord 4\n";
    const std::string hash = "0123456789abcdef"; // a piece's
    // The hash that piece gives the whole.
    const std::string whole = NoxFileFingerprint::OfPieces(3, {0x0123456789abcdefull}).ToText().substr(2);
    // This line is well formed: its first hash is the one the piece's hash gives, though the
    // piece's is made up and not worked out from abc. Loading doesn't hold it against the entry's
    // data, so each case below is refused for the defect it adds.
    const std::string line = "a.txt\t3\t" + whole + "\t" + hash;
    const struct
    {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"empty", "", "line 0: it is empty"},
        {"another first line", "Record 3\n" + line + "\n", "line 1: it does not start as a record does"},
        {"a short hash", head + "a.txt\t3\t0123\t" + hash + "\n", "line 2: no name, size, hash and pieces"},
        {"no size", head + "a.txt\t\t" + hash + "\t" + hash + "\n", "line 2: no name, size, hash and pieces"},
        {"no pieces", head + "a.txt\t3\t" + hash + "\n", "line 2: no name, size, hash and pieces"},
        {"two pieces of 3 bytes", head + line + hash + "\n",
         "line 2: the hashes of its pieces are not those of 3 bytes"},
        {"a piece's hash not hexadecimal", head + "a.txt\t3\t" + hash + "\t0123456789abcdeg\n",
         "line 2: the hashes of its pieces are not those of 3 bytes"},
        {"five fields", head + line + "\t7\n", "line 2: no name, size, hash and pieces"},
        {"a copy without its time", head + line + "\t1\t2\t3\n",
         "line 2: no device, file number and change time"},
        {"a file number past 64 bits", head + line + "\t2049\t18446744073709551616\t3.000000000\n",
         "line 2: no device, file number and change time"},
        {"a name twice", head + line + "\n" + line + "\n",
         "line 3: \"a.txt\" is recorded, and the table holds 1 entries"},
        {"another size than the entry's", head + "a.txt\t4\t" + whole + "\t" + hash + "\n",
         "line 2: \"a.txt\" is recorded as 4 bytes, and its entry holds 3"},
        {"a size past every archive's", head + "a.txt\t18446744073709551615\t" + hash + "\t" + hash + "\n",
         "line 2: the hashes of its pieces are not those of 18446744073709551615 bytes"},
        {"a cut last line", head + line, "line 2: the last line is cut short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadError(MakeArchive({{"a.txt", "abc"}, {NoxArchiveRecord::ENTRY_NAME, c.text}})),
                  std::string("The archive \"Bad.vbf\" holds a damaged record of its entries (") + c.why +
                      ")")
            << c.what;
    EXPECT_THAT(LoadError(MakeArchive(
                    {{"a.txt", "abc"}, {NoxArchiveRecord::ENTRY_NAME, head + std::string(1100, 'x')}})),
                HasSubstr("(line 0: it holds 1119 bytes, more than one of 1 entries may)"));
    EXPECT_EQ(
        LoadError(MakeArchive({{NoxArchiveRecord::ENTRY_NAME, head}, {NoxArchiveRecord::ENTRY_NAME, head}})),
        "The archive \"Bad.vbf\" is damaged: Invalid entry in the archive, the entry 2 is a second record of "
        "the entries (file \"Bad.vbf\")");
}

namespace
{
// The bytes of a packer's archive of those files, made beside it.
std::vector<unsigned char> PackRecorded(NoxBigFile* archive, const std::vector<std::pair<std::string, std::string>>& files)
{
    // The files stay in the working folder, so a test that calls this also has a loose copy of
    // each entry beside the archive, with the packed content. The tests that load a loose file by
    // name rely on that.
    archive->SetRecording(true);
    for (const auto& file : files)
    {
        WriteText(file.first, file.second);
        archive->AddFile(file.first.c_str());
    }
    archive->Save("Packed.vbf", NoxFile::SAVE_PLAIN);
    return ReadBytes("Packed.vbf");
}

// The bytes with the first run of `from` changed to `to` (as long), in place.
std::vector<unsigned char> Replaced(std::vector<unsigned char> bytes, const std::string& from, const std::string& to)
{
    // The length must stay the same because the table's offsets and sizes aren't adjusted. The
    // entries come before the record, so a text found in both is changed in the entry.
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end()) << from;
    if (at != bytes.end())
        std::copy(to.begin(), to.end(), at);
    return bytes;
}
} // namespace

// An entry whose bytes are not those the record gives was damaged after the packing: it is refused, naming
// the archive, the entry and the remedy, when it is read, whole or in part, and however the archive is
// opened; the other entries read as ever.
TEST_F(NoxBigFileTest, AnEntryThatDiffersFromItsRecordIsRefusedWhenRead)
{
    // The change from 10 to 90 touches one byte and no length, so the archive loads and only the
    // hashes can tell. The whole entry is 25 bytes, and the second read takes the 4 bytes at 11,
    // the changed digit among them.
    const std::vector<unsigned char> packed =
        PackRecorded(NewArchive(), {{"Obstacles.xml", "<HitPoints>10</HitPoints>"}, {"b.txt", "bee"}});
    const std::string refusal =
        "The archive \"Damaged.vbf\" is damaged: its entry \"Obstacles.xml\" does not "
        "hold the bytes its record says were packed";
    for (bool held : {false, true})
    {
        NoxBigFile* archive = LoadArchive(Replaced(packed, "10<", "90<"), "Damaged.vbf");
        archive->SetHeldOpen(held);
        char buffer[32] = {};
        ASSERT_EQ(archive->GetFileData("b.txt", buffer, 3), 3);
        EXPECT_EQ(std::string(buffer, 3), "bee");
        EXPECT_EQ(MessageOf<NoxFileException>([&] { archive->GetFileData("Obstacles.xml", buffer, 25); }), refusal)
            << (held ? "held" : "whole");
        // The name is asked for in lower case, yet the message gives it as the table does.
        EXPECT_EQ(MessageOf<NoxFileException>([&] { archive->GetFileData("obstacles.xml", buffer, 4, 11); }),
                  refusal)
            << "a part, and again";
        archive->SetHeldOpen(false);
        m_Manager.DeleteNoxFile(archive);
    }
    // Through the file layer, a loose copy beside it holding what the record gives.
    WriteBytes("Damaged.vbf", Replaced(packed, "10<", "90<"));
    m_Manager.AddBigFile("Damaged.vbf");
    NoxFile* file = new NoxFile();
    file->Create(&m_Manager, m_Manager.NewFileID());
    m_Manager.AddNoxFile(file);
    // PackRecorded left an unchanged Obstacles.xml in the folder. The read must raise all the
    // same: falling back to the loose copy would hide that the archive is damaged.
    file->Load("Obstacles.xml", "");
    char buffer[32] = {};
    EXPECT_EQ(MessageOf<NoxFileException>([&] { file->Read(buffer, 1, 25); }), refusal);
}

// A read checks the pieces it touches (NoxArchiveRecord), not the whole entry: a header is read without the
// rest of a picture, yet no byte read is used unchecked, and a piece the read takes only in part is checked
// whole.
TEST_F(NoxBigFileTest, AReadChecksThePiecesItTouchesAndNoMore)
{
    // The picture spans four pieces: one of HEAD_PIECE bytes, two of PIECE and a last one of 100.
    // The offsets in the cases are built from these sizes, so they follow the constants if those
    // change, as long as the first piece still covers the byte 100.
    const uint64_t head = NoxArchiveRecord::HEAD_PIECE;
    const uint64_t piece = NoxArchiveRecord::PIECE;
    std::string picture(static_cast<size_t>(head + 2 * piece + 100), '\0');
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>('a' + i % 26);
    const std::vector<unsigned char> packed = PackRecorded(NewArchive(), {{"Sheet.tga", picture}});
    const auto at = std::search(packed.begin(), packed.end(), picture.begin(), picture.begin() + 64);
    ASSERT_NE(at, packed.end());
    const size_t entryStart = static_cast<size_t>(at - packed.begin());
    // Each case starts from the packed bytes anew, so damage doesn't add up. Flipping the lowest
    // bit always changes the byte.
    auto damagedAt = [&](uint64_t offset)
    {
        std::vector<unsigned char> bytes = packed;
        bytes[entryStart + static_cast<size_t>(offset)] ^= 1;
        return bytes;
    };
    const std::string refusal =
        "The archive \"Damaged.vbf\" is damaged: its entry \"Sheet.tga\" does not hold "
        "the bytes its record says were packed";
    // A read is refused when the damaged byte lies in a piece it touches, even if the byte itself
    // isn't asked for. Reading 20 bytes from head + piece - 10 takes 10 from the second piece and
    // 10 from the third, so damage at head + piece + 5 refuses it. The read from head + piece on
    // doesn't touch the second piece, so damage at that one's last byte, head + piece - 1, goes
    // unnoticed.
    const struct
    {
        const char* what;
        uint64_t damage; // the byte changed
        uint64_t offset; // the read
        uint64_t count;
        bool refused;
    } cases[] = {
        {"a header, the rest damaged", head + piece + 5, 0, 18, false},
        {"past the header, in the first piece", head + piece + 5, 18, 4096, false},
        {"a header, its piece damaged past it", 100, 0, 18, true},
        {"a piece taken whole", head + 5, head, piece, true},
        {"a piece taken in part, past the change", head + 5, head + 10, 20, true},
        {"across two pieces, the damage in the second", head + piece + 5, head + piece - 10, 20, true},
        {"the last byte, the damage in its piece", head + 2 * piece + 5, head + 2 * piece + 99, 1, true},
        {"the whole entry", head + 2 * piece + 99, 0, picture.size(), true},
        {"the last piece, the damage in the one before", head + piece - 1, head + piece, piece + 100, false},
    };
    for (const auto& c : cases)
    {
        NoxBigFile* archive = LoadArchive(damagedAt(c.damage), "Damaged.vbf");
        std::vector<char> buffer(static_cast<size_t>(c.count));
        if (c.refused)
            EXPECT_EQ(MessageOf<NoxFileException>(
                          [&]
                          {
                              archive->GetFileData("Sheet.tga", buffer.data(), static_cast<long>(c.count),
                                                   static_cast<long>(c.offset));
                          }),
                      refusal)
                << c.what;
        else
        {
            ASSERT_EQ(archive->GetFileData("Sheet.tga", buffer.data(), static_cast<long>(c.count),
                                           static_cast<long>(c.offset)),
                      static_cast<long>(c.count))
                << c.what;
            EXPECT_EQ(std::string(buffer.data(), buffer.size()),
                      picture.substr(static_cast<size_t>(c.offset), static_cast<size_t>(c.count)))
                << c.what;
        }
        m_Manager.DeleteNoxFile(archive);
    }
    // Sound, every piece reads as packed, in parts and again.
    NoxBigFile* archive = LoadArchive(packed, "Sound.vbf");
    std::vector<char> buffer(picture.size());
    ASSERT_EQ(archive->GetFileData("Sheet.tga", buffer.data(), 18), 18);
    ASSERT_EQ(
        archive->GetFileData("Sheet.tga", buffer.data() + 18, static_cast<long>(picture.size() - 18), 18),
        static_cast<long>(picture.size() - 18));
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), picture);
}

// The whole check: damage anywhere (a header, a middle piece, the last byte; a first or a later entry) is
// refused before any read; a pass is remembered by the archive's identity, and an archive written since is
// checked again.
TEST_F(NoxBigFileTest, TheWholeCheckRefusesAnyDamagedByteAndRemembersAPassByTheArchivesIdentity)
{
    const uint64_t head = NoxArchiveRecord::HEAD_PIECE;
    const uint64_t piece = NoxArchiveRecord::PIECE;
    std::string picture(static_cast<size_t>(head + 2 * piece + 100), '\0');
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>('a' + i % 26);
    const std::string sound(3000, 's');
    const std::vector<unsigned char> packed =
        PackRecorded(NewArchive(), {{"Sheet.tga", picture}, {"Hit.wav", sound}, {"List.xml", "<List/>"}});
    // Finds where an entry's data starts by its first 6 bytes, searching from the end of the data
    // before it, so that equal bytes earlier in the archive aren't taken. The contents must be at
    // least 6 bytes long; the shortest, <List/>, has 7.
    auto startOf = [&](const std::string& content, size_t from)
    {
        return static_cast<size_t>(std::search(packed.begin() + static_cast<long>(from), packed.end(),
                                               content.begin(), content.begin() + 6) -
                                   packed.begin());
    };
    const size_t sheet = startOf(picture, 0);
    const size_t hit = startOf(sound, sheet + picture.size());
    const size_t list = startOf("<List/>", hit + sound.size());
    ASSERT_LT(list, packed.size());
    const struct
    {
        const char* what;
        size_t at;
        const char* entry;
    } cases[] = {
        {"a picture's header", sheet + 12, "Sheet.tga"},
        {"a picture's middle piece", sheet + static_cast<size_t>(head + piece + 7), "Sheet.tga"},
        {"a picture's last byte", sheet + picture.size() - 1, "Sheet.tga"},
        {"a sound's header", hit + 1, "Hit.wav"},
        {"a sound's middle", hit + 1500, "Hit.wav"},
        {"a document", list + 3, "List.xml"},
    };
    for (const auto& c : cases)
    {
        std::vector<unsigned char> bytes = packed;
        bytes[c.at] ^= 0x55;
        NoxBigFile* archive = LoadArchive(bytes, "Damaged.vbf");
        EXPECT_EQ(MessageOf<NoxFileException>([&] { archive->CheckAllEntries("Checked.txt"); }),
                  "The archive \"Damaged.vbf\" is damaged: its entry \"" + std::string(c.entry) +
                      "\" does not hold the bytes its record says were packed")
            << c.what;
        EXPECT_EQ(archive->GetSystemFile(), nullptr) << c.what << ": closed again";
        m_Manager.DeleteNoxFile(archive);
        EXPECT_TRUE(testfiles::ReadText("Checked.txt").empty()) << c.what << ": nothing remembered";
    }

    // A pass is remembered; the archive's copy with the same bytes, of another identity, is checked again.
    NoxBigFile* whole = LoadArchive(packed, "Sound.vbf");
    whole->CheckAllEntries("Checked.txt");
    const std::string once = testfiles::ReadText("Checked.txt");
    EXPECT_THAT(once, StartsWith("NoxArchiveChecked 1\n"));
    EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 2) << once;
    m_Manager.DeleteNoxFile(whole);

    NoxBigFile* again = NewArchive();
    again->Load("Sound.vbf", "");
    again->CheckAllEntries("Checked.txt");
    // The same file loaded by a new object has the same identity, so the text doesn't grow; the
    // memory lies in the text file, not in the archive object.
    EXPECT_EQ(testfiles::ReadText("Checked.txt"), once) << "the same archive: nothing new to remember";
    m_Manager.DeleteNoxFile(again);
    NoxBigFile* copy = LoadArchive(packed, "Copy.vbf");
    copy->CheckAllEntries("Checked.txt");
    const std::string twice = testfiles::ReadText("Checked.txt");
    EXPECT_EQ(std::count(twice.begin(), twice.end(), '\n'), 3) << twice;
    m_Manager.DeleteNoxFile(copy);

    // Damaged under a stamp that names it (a disk's fault, no write): the check is not made again, and the
    // read still refuses what it reads.
    std::vector<unsigned char> damaged = packed;
    damaged[sheet + static_cast<size_t>(head + 5)] ^= 0x55;
    WriteBytes("Later.vbf", damaged);
    struct stat status;
    // The status must be taken after the last write, as writing changes the file's change time and
    // the line below would then name another state of it.
    ASSERT_EQ(::stat("Later.vbf", &status), 0);
    // The line holds the device, file number, size and change time, the last as seconds, a point
    // and nanoseconds without leading zeros. It must match what the archive works out for itself,
    // or the check would run and find the damage.
    WriteText("Later.txt", "NoxArchiveChecked 1\n" + std::to_string(status.st_dev) + "\t" +
                               std::to_string(status.st_ino) + "\t" + std::to_string(status.st_size) + "\t" +
                               std::to_string(status.st_ctim.tv_sec) + "." +
                               std::to_string(status.st_ctim.tv_nsec) + "\n");
    NoxBigFile* later = NewArchive();
    later->Load("Later.vbf", "");
    EXPECT_NO_THROW(later->CheckAllEntries("Later.txt"));
    // The read takes exactly the second piece, with the changed byte at head + 5. A remembered
    // pass spares the whole check, not the check of a read.
    std::vector<char> buffer(static_cast<size_t>(piece));
    EXPECT_THAT(MessageOf<NoxFileException>(
                    [&] { later->GetFileData("Sheet.tga", buffer.data(), static_cast<long>(piece), head); }),
                HasSubstr("its entry \"Sheet.tga\" does not hold the bytes"));
    m_Manager.DeleteNoxFile(later);
}

// Each way of making the archive's record miss a damaged entry is itself a damaged archive: refused when the
// archive is added, naming it and the remedy, before any entry is read or a loose copy beside it is chosen.
TEST_F(NoxBigFileTest, AnArchiveWhoseRecordDoesNotMatchItsTableIsRefused)
{
    const std::vector<std::pair<std::string, std::string>> packed = {
        {"Obstacles.xml", "<HitPoints>10</HitPoints>"}, {"Characters.xml", "<Characters/>"}};
    const std::string record = testfiles::RecordOf(packed);
    std::vector<std::pair<std::string, std::string>> damaged = packed;
    damaged[0].second = "<HitPoints>90</HitPoints>";
    auto with = [&](std::vector<std::pair<std::string, std::string>> entries, const std::string& text)
    {
        entries.emplace_back(NoxArchiveRecord::ENTRY_NAME, text);
        return MakeBareArchive(entries);
    };
    // The search wants a line break before the name and a tab after it, so it meets the whole
    // field and not a part of another name. Adding 1 steps over that line break, and the result
    // includes the line's own, so erasing it leaves no empty line.
    auto lineOf = [&](const std::string& name)
    {
        const size_t from = record.find("\n" + name + "\t") + 1;
        return record.substr(from, record.find('\n', from) + 1 - from);
    };
    std::string withoutLine = record;
    withoutLine.erase(withoutLine.find(lineOf("Obstacles.xml")), lineOf("Obstacles.xml").size());
    std::string lowered = record;
    lowered[lowered.find("Obstacles.xml")] = 'o';
    std::vector<std::pair<std::string, std::string>> renamed = damaged;
    renamed[0].first = "obstacles.xml";
    std::vector<std::pair<std::string, std::string>> charactersRenamed = packed;
    charactersRenamed[1].first = "Characters.xmk";
    std::vector<unsigned char> countLowered = with(damaged, record);
    countLowered[0] -= 1; // the record's slot, the last, drops out of the table
    const std::string damagedRecord = "holds a damaged record of its entries (line ";
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        std::string says;
    } cases[] = {
        {"the table's count lowered by one", countLowered, "holds no record of its entries"},
        {"no record", MakeBareArchive(damaged), "holds no record of its entries"},
        {"the entry's name lowered in the table", with(renamed, record),
         damagedRecord + "2: \"Obstacles.xml\" is recorded where the table's entry 1 is \"obstacles.xml\")"},
        {"the entry's line lowered in the record", with(damaged, lowered),
         damagedRecord + "2: \"obstacles.xml\" is recorded where the table's entry 1 is \"Obstacles.xml\")"},
        {"the entry's line removed", with(damaged, withoutLine),
         damagedRecord + "2: \"Characters.xml\" is recorded where the table's entry 1 is \"Obstacles.xml\")"},
        {"a record of its first line alone", with(damaged, "NoxArchiveRecord 4\n"),
         damagedRecord + "2: the table's entry 1 \"Obstacles.xml\" is not recorded)"},
        {"an empty record", with(damaged, ""), damagedRecord + "0: it is empty)"},
        {"the record's slot moved first in the table", testfiles::WithLastSlotFirst(with(damaged, record)),
         "holds a damaged record of its entries (the table gives it as its entry 1 of 3, and a record is the "
         "last)"},
        {"a byte of another entry's name changed in the table", with(charactersRenamed, record),
         damagedRecord +
             "3: \"Characters.xml\" is recorded where the table's entry 2 is \"Characters.xmk\")"},
        {"a record of the format without pieces", with(damaged, "NoxArchiveRecord 2\n"),
         damagedRecord +
             "1: it is of an earlier format, which does not let the entries be checked as they are "
             "read)"},
        {"a record of the format whose hash of an entry is made apart from its pieces'",
         with(damaged, "NoxArchiveRecord 3\n"),
         damagedRecord +
             "1: it is of an earlier format, whose hash of an entry its pieces' hashes do not give)"},
        {"a record of the FNV-1a format", with(damaged, "NoxArchiveRecord 1\n"),
         damagedRecord +
             "1: it is of an earlier format, which does not let the entries be checked as they are "
             "read)"},
    };
    for (const auto& c : cases)
    {
        WriteText("Obstacles.xml", "<HitPoints>10</HitPoints>"); // a loose copy beside, as packed
        WriteBytes("Damaged.vbf", c.bytes);
        NoxFileManager game;
        const std::string message = MessageOf<NoxFileException>([&] { game.AddBigFile("Damaged.vbf"); });
        EXPECT_THAT(message, StartsWith("The archive \"Damaged.vbf\" ")) << c.what;
        EXPECT_THAT(message, HasSubstr(c.says)) << c.what;
        // The game gives the remedy (remove the archive and build): a build alone does not pack it again.
        EXPECT_THAT(message, Not(HasSubstr("ack it again"))) << c.what;
        // A refused archive must not stay registered, or lookups would go on to search it.
        EXPECT_EQ(game.GetBigFileCount(), 0u) << c.what;
    }
    // The same damage with the record intact is refused when the entry is read.
    WriteBytes("Damaged.vbf", with(damaged, record));
    NoxFileManager game;
    // Loading reads the table and the record but doesn't check the entries' data, so the archive
    // is added without complaint and the damage shows when the entry is read.
    game.AddBigFile("Damaged.vbf");
    std::vector<char> buffer(64);
    EXPECT_THAT(
        MessageOf<NoxFileException>([&] { game.GetFileDataFromBigFile("Obstacles.xml", buffer.data(), 25); }),
        HasSubstr("its entry \"Obstacles.xml\" does not hold the bytes its record says were packed"));
}

// A record whose hashes its entries do not have (every piece's zero, the whole's the one they give) is
// damaged: an entry is refused when read, and a loose copy that holds the entry's bytes is not told as
// another copy.
TEST_F(NoxBigFileTest, ARecordOfHashesItsEntriesDoNotHaveIsDamaged)
{
    const std::vector<unsigned char> packed = PackRecorded(NewArchive(), {{"a.txt", "abc"}});
    std::vector<uint64_t> pieces;
    // The packed line holds the hash of the whole and that of its one piece. Both are replaced
    // below, and the new whole is worked out from the zero piece, so the line agrees with itself
    // and the archive loads. With only the piece changed it would be refused while loading.
    const std::string whole = NoxFileFingerprint::Of("abc", 3, pieces).ToText().substr(2);
    char piece[17];
    std::snprintf(piece, sizeof piece, "%016llx", static_cast<unsigned long long>(pieces[0]));
    // The whole entry's hash and its one piece's.
    const std::vector<unsigned char> zeroed =
        Replaced(Replaced(packed, whole, NoxFileFingerprint::OfPieces(3, {0}).ToText().substr(2)), piece,
                 std::string(16, '0'));
    NoxBigFile* archive = LoadArchive(zeroed, "Zeroed.vbf");
    char buffer[4] = {};
    EXPECT_THAT(MessageOf<NoxFileException>([&] { archive->GetFileData("a.txt", buffer, 3); }),
                StartsWith("The archive \"Zeroed.vbf\" is damaged: its entry \"a.txt\""));
    m_Manager.DeleteNoxFile(archive);

    NoxFileManager game;
    game.AddBigFile("Zeroed.vbf");
    NoxFile* file = new NoxFile();
    file->Create(&game, game.NewFileID());
    game.AddNoxFile(file);
    file->Load("a.txt", "");
    ::testing::internal::CaptureStderr();
    const std::string message = MessageOf<NoxFileException>([&] { file->Read(buffer, 1, 3); });
    // PackRecorded left a loose a.txt with the bytes abc. Held against the replaced hash it would
    // look like a different file, and a notice about it would blame the copy for the record's
    // damage.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no copy is told as another";
    EXPECT_THAT(message, StartsWith("The archive \"Zeroed.vbf\" is damaged: its entry \"a.txt\""));
}

// A record's line agrees with itself: the entry's hash is the one its pieces' hashes give. A digit changed in
// either is a damaged record, refused when the archive is added, so that no copy beside the archive is judged
// by a hash no entry has.
TEST_F(NoxBigFileTest, ARecordLineWhoseHashesDisagreeIsDamaged)
{
    const std::string picture(static_cast<size_t>(NoxArchiveRecord::HEAD_PIECE + 100), 'p');
    const std::vector<unsigned char> packed =
        PackRecorded(NewArchive(), {{"a.txt", "abc"}, {"Sheet.tga", picture}});
    const std::string text(packed.begin(), packed.end());
    // The bytes with the hexadecimal digit `at` digits after the start of the hashes of that line changed.
    auto changedDigit = [&](const std::string& name, size_t at)
    {
        const std::string line = name + "\t" + std::to_string(name == "a.txt" ? 3 : picture.size()) + "\t";
        const size_t start = text.rfind(line);
        EXPECT_NE(start, std::string::npos) << line;
        std::vector<unsigned char> bytes = packed;
        // The digits 0 to 15 are the whole hash, 16 to 31 the first piece's and 32 to 47 the
        // second's. The tab after the whole hash shifts the later ones by 1: the digit 19 is 20
        // bytes after the start of the hashes.
        const size_t digit = start + line.size() + at + (at >= 16 ? 1 : 0); // a tab after the whole hash
        // The new digit differs from the old one and is still hexadecimal, so the line keeps its
        // form and only the hashes disagree.
        bytes[digit] = bytes[digit] == '0' ? '1' : '0';
        return bytes;
    };
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* line;
    } cases[] = {
        {"the whole hash's last digit", changedDigit("a.txt", 15), "2: \"a.txt\""},
        {"the whole hash's first digit", changedDigit("Sheet.tga", 0), "3: \"Sheet.tga\""},
        {"the only piece's hash", changedDigit("a.txt", 16 + 3), "2: \"a.txt\""},
        {"the second piece's hash", changedDigit("Sheet.tga", 16 + 16 + 7), "3: \"Sheet.tga\""},
    };
    for (const auto& c : cases)
    {
        WriteText("a.txt", "abc"); // a copy beside, as packed
        WriteBytes("Damaged.vbf", c.bytes);
        NoxFileManager game;
        ::testing::internal::CaptureStderr();
        const std::string message = MessageOf<NoxFileException>([&] { game.AddBigFile("Damaged.vbf"); });
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(message,
                  std::string("The archive \"Damaged.vbf\" holds a damaged record of its entries (line ") +
                      c.line +
                      " is recorded with a hash that its pieces' hashes do not give)")
            << c.what;
    }
    // As packed, the copy beside is the entry's.
    WriteBytes("Packed.vbf", packed);
    NoxFileManager game;
    game.AddBigFile("Packed.vbf");
    NoxFile* file = new NoxFile();
    file->Create(&game, game.NewFileID());
    game.AddNoxFile(file);
    ::testing::internal::CaptureStderr();
    file->Load("a.txt", "");
    char buffer[4] = {};
    file->Read(buffer, 1, 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

// Until Save has written it, an archive made by AddFile has no data on disk to read from, so
// lookups raise rather than give 0, which would look like a missing file. Saving turns the same
// object into one that can be read.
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

// The extension is compared with its case, so Out.VBF is refused. A source that doesn't exist is
// refused when it is added, not when the archive is saved.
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

// The media folder and a loaded archive both offer an a.txt. Packing takes the one from the media
// path; otherwise a new archive could be built from the content of an old one.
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
    // In these 24 bytes the count is at 0, the offset 8 at 4, the data size at 8, the name length
    // at 12, the name at 16 and the data at 21. The cases built from it change one of the two
    // lengths or cut the end off.
    const std::vector<unsigned char> good = MakeBareArchive({{"a.txt", "abc"}});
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
    // Byte 11 is the top byte of the data size, which becomes 0xFF000003. In 32 bits that is
    // negative when signed and can wrap when added to an offset, and the load must raise
    // nonetheless.
    hugeData[11] = 0xFF;
    std::vector<unsigned char> sharedRecords; // many offsets to one record whose name fills the file
    PutLE32(sharedRecords, 3);
    // All three slots point at 16, right behind the table. Each record fits on its own, 16 + 8 +
    // 30 = 54 being the whole file, but the names come to 90 bytes together. Refusing by the sum
    // keeps a small file from asking for far more memory than its own size.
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
    // The message tells how far the reader got: count, offsets, sizes, name or data. These
    // archives have no record either, yet that isn't what is reported, so the table is checked
    // first.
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
        // Told as a damaged archive, which the game knows the remedy of.
        const std::string message = LoadError(c.bytes);
        EXPECT_THAT(message, StartsWith("The archive \"Bad.vbf\" is damaged: " + std::string(c.message)))
            << c.what;
    }
}

// The byte 0xE9 is -23 as a signed char, and widened to 16 bits it is 0xFFE9, not 0x00E9. The
// lookup must widen the given name in the same way, or the entry wouldn't be found.
TEST_F(NoxBigFileTest, NameBytesAreWidenedAsSignedBytes)
{
    NoxBigFile* archive = LoadArchive(MakeArchive({{"caf\xE9.txt", "x"}}));
    EXPECT_EQ(*archive->GetEntry(0).m_Name[3], 0xFFE9);
    EXPECT_EQ(archive->GetFileSize("caf\xE9.txt"), 1);
}
