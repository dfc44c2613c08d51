/*
 * Checks the record that lists an archive's entries with their fingerprints, the hashes of their
 * pieces and, for some, the identity of a copy on disk. Entries are added to a record, written as
 * text and read back through a callback, and must come out equal. Separate tests fix the
 * comparison of change times and the arithmetic that splits an entry into pieces.
 */
#include "NoxArchiveRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Every other field is zero, so a comparison can depend on the change time alone.
struct stat ChangedAt(long seconds, long nanoseconds)
{
    struct stat status
    {
    };
    status.st_ctim.tv_sec = seconds;
    status.st_ctim.tv_nsec = nanoseconds;
    return status;
}
} // namespace

// The packer vouches for a copy only when it was last changed before the archive was begun: to the
// nanosecond, for a change in the same second as the beginning is no earlier.
TEST(NoxArchiveRecord, AChangeIsBeforeAnotherByItsSecondsThenItsNanoseconds)
{
    const struct
    {
        long seconds, nanoseconds, markSeconds, markNanoseconds;
        bool before;
    } cases[] = {
        {10, 5, 10, 6, true},        {10, 6, 10, 6, false},        {10, 7, 10, 6, false},
        {9, 999999999, 10, 0, true}, {10, 0, 9, 999999999, false}, {11, 0, 10, 999999999, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoxArchiveRecord::ChangedBefore(ChangedAt(c.seconds, c.nanoseconds),
                                                  ChangedAt(c.markSeconds, c.markNanoseconds)),
                  c.before)
            << c.seconds << "." << c.nanoseconds << " against " << c.markSeconds << "." << c.markNanoseconds;
}

// What the packer writes is what the game reads back, a copy's change time to the nanosecond.
TEST(NoxArchiveRecord, ARecordIsReadBackAsItWasWritten)
{
    NoxArchiveRecord record;
    NoxArchiveRecord::Entry vouched;
    vouched.m_Content = NoxFileFingerprint::Of("abc", 3);
    vouched.m_Pieces = NoxArchiveRecord::PiecesOf("abc", 3);
    vouched.m_HasCopy = true;
    vouched.m_Copy.m_Device = 2049;
    // The largest 64-bit value, which would be lost if the number passed through a signed or
    // narrower type.
    vouched.m_Copy.m_Number = 18446744073709551615ull;
    vouched.m_Copy.m_ChangeSeconds = 1700000000;
    vouched.m_Copy.m_ChangeNanoseconds = 7;
    NoxArchiveRecord::Entry plain;
    // One byte more than the first two pieces hold, so this entry has three hashes to write and
    // read back.
    const std::string large(NoxArchiveRecord::HEAD_PIECE + NoxArchiveRecord::PIECE + 1, 'x');
    plain.m_Content = NoxFileFingerprint::Of(large.data(), large.size());
    plain.m_Pieces = NoxArchiveRecord::PiecesOf(large.data(), large.size());
    record.Add("a.txt", vouched);
    record.Add("Sub/b.tga", plain);
    // Names with a tab are refused, and the names read below show that the failed call added no
    // entry.
    EXPECT_THROW(record.Add("tab\tname", plain), NoxFileException);

    std::vector<std::string> names;
    std::vector<NoxArchiveRecord::Entry> read;
    NoxArchiveRecord::Read(record.ToText(), "Test.vbf",
                           [&](const char* name, size_t length, const NoxArchiveRecord::Entry& entry)
                           {
                               // The name comes with its length and is copied, so the test does
                               // not depend on a terminator or on the buffer lasting.
                               names.emplace_back(name, length);
                               read.push_back(entry);
                           });
    // Entries come back in the order they were added.
    ASSERT_EQ(names, (std::vector<std::string>{"a.txt", "Sub/b.tga"}));
    EXPECT_EQ(read[0].m_Content, vouched.m_Content);
    EXPECT_TRUE(read[0].m_HasCopy);
    EXPECT_EQ(read[0].m_Copy, vouched.m_Copy);
    NoxArchiveRecord::Copy later = vouched.m_Copy;
    later.m_ChangeNanoseconds = 8;
    EXPECT_NE(read[0].m_Copy, later) << "a nanosecond apart is another change";
    EXPECT_EQ(read[0].m_Pieces, vouched.m_Pieces);
    EXPECT_EQ(read[1].m_Content, plain.m_Content);
    EXPECT_EQ(read[1].m_Pieces, plain.m_Pieces);
    // An entry added without a copy must be read back without one, not with a zeroed copy.
    EXPECT_FALSE(read[1].m_HasCopy);
}

// An entry is hashed in a first piece that holds any header, then in larger pieces; each piece's hash is of
// its bytes alone.
TEST(NoxArchiveRecord, AnEntryIsHashedInAHeadPieceThenInLargerOnes)
{
    const uint64_t head = NoxArchiveRecord::HEAD_PIECE;
    const uint64_t piece = NoxArchiveRecord::PIECE;
    const struct
    {
        uint64_t size;
        // An empty entry still has one piece, and a size that exactly fills a piece does not open
        // another: head + piece gives 2, one byte more gives 3.
        size_t pieces;
    } cases[] = {{0, 1}, {1, 1}, {head, 1}, {head + 1, 2}, {head + piece, 2}, {head + piece + 1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(NoxArchiveRecord::PieceCount(c.size), c.pieces) << c.size;
    EXPECT_EQ(NoxArchiveRecord::PieceAt(head - 1), 0u);
    // A piece starts at its first offset and ends before the next one's, so offset head already
    // belongs to piece 1.
    EXPECT_EQ(NoxArchiveRecord::PieceAt(head), 1u);
    EXPECT_EQ(NoxArchiveRecord::PieceAt(head + piece), 2u);
    EXPECT_EQ(NoxArchiveRecord::PieceStart(2), head + piece);
    // The last piece ends at the entry's size, not at its full length: here it covers 7 bytes.
    EXPECT_EQ(NoxArchiveRecord::PieceEnd(head + piece + 7, 2), head + piece + 7);

    std::string bytes(static_cast<size_t>(head + piece + 7), 'y');
    // Makes the head piece differ from the uniform bytes that follow.
    bytes[0] = 'h';
    const std::vector<uint64_t> pieces = NoxArchiveRecord::PiecesOf(bytes.data(), bytes.size());
    ASSERT_EQ(pieces.size(), 3u);
    // Each piece is hashed again from its own offset and length, which shows that nothing carries
    // over from the piece before.
    EXPECT_EQ(pieces[0], NoxFileFingerprint::PieceHash(bytes.data(), head));
    EXPECT_EQ(pieces[1], NoxFileFingerprint::PieceHash(bytes.data() + head, piece));
    EXPECT_EQ(pieces[2], NoxFileFingerprint::PieceHash(bytes.data() + head + piece, 7));
}
