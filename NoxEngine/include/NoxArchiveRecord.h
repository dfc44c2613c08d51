#pragma once

#include "NoxFileException.h"
#include "NoxFileFingerprint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct stat;

// What the packer of an archive recorded of its entries, kept in the archive as a last entry of a name no
// data file has (ENTRY_NAME): each entry's fingerprint (NoxFileFingerprint: its size and XXH3 hash; equal
// size and equal hash are taken as the same bytes) and, when the copy of its name in the folder the archive
// was written to held the same bytes then, that copy's identity: its device, its file number and its change
// time. Every write to a file, and every change of its status (a date set back included), moves its change
// time on, and nothing sets it back; the packer records only a copy last changed before the archive was
// begun. A copy that still has that identity holds what the entry holds, without being read. A reader
// compares identities, never which time is earlier, so a clock set back fools it only when a later change of
// the same file lands on its recorded change time to the nanosecond; at the packing, a clock set back makes a
// changed copy's change time look earlier than the archive's beginning, and such a copy is vouched for only
// once it was read and found to hold the entry's bytes. A copy taken, restored or linked anew has a new
// identity and is read.
//
// Each entry's pieces' hashes are kept too (the pieces of NoxFileFingerprint, whose hash of the whole is made
// of theirs). A read of part of an entry is checked through the pieces it touches, so reading a picture's
// header reads and hashes its first piece only.
//
// The text: a first line "NoxArchiveRecord 4", then a line an entry, in the order of the archive's table,
// "<name>\t<size>\t<hash>\t<pieces>" and, for a vouched copy, "\t<device>\t<file number>\t<seconds>.<nine
// digits>"; <pieces> is the hashes of the pieces one after the other, 16 digits each, and <hash> the one they
// give. A record of an earlier format (first line "NoxArchiveRecord 1", FNV-1a hashes, "NoxArchiveRecord 2",
// no pieces, or "NoxArchiveRecord 3", a hash of the whole made apart from the pieces') is damaged as one that
// is missing: its archive cannot be checked, and is refused until it is packed again. So is a record that
// contradicts itself (a hash its pieces' hashes do not give) or its archive (another name or size than its
// entry's, an entry it leaves out, a hash its entry's bytes do not have): the remedy is to pack the archive
// again (build).
class NoxArchiveRecord
{
public:
    static char const* const ENTRY_NAME;

    struct Copy
    {
        uint64_t m_Device = 0;
        uint64_t m_Number = 0;       // the file's number on its device
        int64_t m_ChangeSeconds = 0; // seconds since the epoch
        int64_t m_ChangeNanoseconds = 0;

        bool operator==(const Copy& other) const
        {
            return m_Device == other.m_Device && m_Number == other.m_Number &&
                   m_ChangeSeconds == other.m_ChangeSeconds &&
                   m_ChangeNanoseconds == other.m_ChangeNanoseconds;
        }
        bool operator!=(const Copy& other) const { return !(*this == other); }
    };
    static Copy CopyOf(const struct stat& status);
    // Whether the file of the first status was last changed before the time of the second's last change.
    static bool ChangedBefore(const struct stat& file, const struct stat& mark);

    // The pieces an entry is hashed in (NoxFileFingerprint's): their count and the bytes of the piece at an
    // index.
    static constexpr uint64_t HEAD_PIECE = NoxFileFingerprint::HEAD_PIECE;
    static constexpr uint64_t PIECE = NoxFileFingerprint::PIECE;
    static size_t PieceCount(uint64_t size) { return NoxFileFingerprint::PieceCount(size); }
    static uint64_t PieceStart(size_t index) { return NoxFileFingerprint::PieceStart(index); }
    static uint64_t PieceEnd(uint64_t size, size_t index)
    {
        return NoxFileFingerprint::PieceEnd(size, index);
    }
    // The index of the piece that holds the byte at that offset.
    static size_t PieceAt(uint64_t offset) { return NoxFileFingerprint::PieceAt(offset); }
    // The hashes of the pieces of an entry's bytes.
    static std::vector<uint64_t> PiecesOf(const void* bytes, size_t count);

    struct Entry
    {
        NoxFileFingerprint m_Content;
        std::vector<uint64_t> m_Pieces; // the hash of each piece
        bool m_HasCopy = false;
        Copy m_Copy;
    };

    // Names hold no tab, line break or other control character; one given twice replaces the first.
    void Add(const std::string& name, const Entry& entry);
    const Entry* Find(const std::string& name) const;
    std::string ToText() const;
    // Hands each line of a record's text to take (the name, its length, what is recorded of it), in their
    // order. Raises NoxFileException naming the archive for a text that is no record of this format, and take
    // may too.
    typedef std::function<void(const char* name, size_t length, const Entry& entry)> Taker;
    static void Read(const std::string& text, const std::string& archive, const Taker& take);
    // The same reason, for what take finds wrong with a line (the line's number), or with the record as a
    // whole.
    static NoxFileException Damaged(const std::string& archive, unsigned int line, const std::string& why);
    static NoxFileException Damaged(const std::string& archive, const std::string& why);

private:
    std::vector<std::string> m_Names; // in the order added
    std::unordered_map<std::string, Entry> m_Entries;
};
