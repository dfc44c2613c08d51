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
// data file has (ENTRY_NAME): each entry's fingerprint (NoxFileFingerprint: its size and XXH3 hash; equal size
// and equal hash are taken as the same bytes) and, when the copy of its name in the folder the archive was
// written to held the same bytes then, that copy's identity: its device, its file number and its change time.
// Every write to a file, and every change of its status (a date set back included), moves its change time on,
// and nothing sets it back; the packer records only a copy last changed before the archive was begun. A copy
// that still has that identity holds what the entry holds, without being read. A reader compares identities,
// never which time is earlier, so a clock set back fools it only when a later change of the same file lands on
// its recorded change time to the nanosecond; at the packing, a clock set back makes a changed copy's change
// time look earlier than the archive's beginning, and such a copy is vouched for only once it was read and
// found to hold the entry's bytes. A copy taken, restored or linked anew has a new identity and is read.
//
// The text: a first line "NoxArchiveRecord 2", then a line an entry, "<name>\t<size>\t<hash>" and, for a
// vouched copy, "\t<device>\t<file number>\t<seconds>.<nine digits>". A record of the earlier format (first
// line "NoxArchiveRecord 1", FNV-1a hashes) is read as no record: nothing is vouched for, and copies are
// compared with the archive's bytes, until the archive is packed again. A record that contradicts its archive
// (a size other than its entry's, a hash its entry's bytes do not have) is damaged: the archive is refused,
// and the remedy is to pack it again (build).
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

    struct Entry
    {
        NoxFileFingerprint m_Content;
        bool m_HasCopy = false;
        Copy m_Copy;
    };

    // Names hold no tab, line break or other control character; one given twice replaces the first.
    void Add(const std::string& name, const Entry& entry);
    const Entry* Find(const std::string& name) const;
    std::string ToText() const;
    // Hands each line of a record's text to take (the name, its length, what is recorded of it), in their
    // order. Raises NoxFileException naming the archive for a text that is no record, and take may too. False,
    // handing nothing, for a record of the earlier format.
    typedef std::function<void(const char* name, size_t length, const Entry& entry)> Taker;
    static bool Read(const std::string& text, const std::string& archive, const Taker& take);
    // The same reason, for what take finds wrong with a line (the line's number).
    static NoxFileException Damaged(const std::string& archive, unsigned int line, const std::string& why);

private:
    std::vector<std::string> m_Names; // in the order added
    std::unordered_map<std::string, Entry> m_Entries;
};
