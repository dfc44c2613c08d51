/*
 * Keeps the record of an archive's entries and turns it into text and back. After a first line
 * naming the format comes one line for each entry: name, size, hash and joined piece hashes,
 * parted by tabs, and for some entries the device, file number and change time of a copy. Add and
 * ToText make the record; Read checks such a text line by line and hands each entry to a callback.
 * The two directions must change together, since Read refuses any line that departs from the form
 * ToText writes.
 */
#include "NoxArchiveRecord.h"

#include "NoxFileException.h"

#include <cinttypes>
#include <cstring>
#include <sys/stat.h>

char const* const NoxArchiveRecord::ENTRY_NAME = ".NoxArchiveRecord";

namespace
{
char const* const kFirstLine = "NoxArchiveRecord 4";
// The first words of every format's first line; the earlier ones are followed by 1 (FNV-1a hashes), 2 (no
// pieces) or 3 (a hash of the whole made apart from the pieces').
char const* const kFormatWord = "NoxArchiveRecord ";
constexpr size_t kHashDigits = 16;

// "<seconds>.<nine digits>", the seconds possibly negative.
bool ReadTime(const char* text, size_t length, int64_t& seconds, int64_t& nanoseconds)
{
    const char* dot = static_cast<const char*>(std::memchr(text, '.', length));
    if (dot == nullptr || text + length != dot + 10)
        return false;
    const bool negative = text[0] == '-';
    const char* whole = text + (negative ? 1 : 0);
    uint64_t secondsRead = 0;
    uint64_t part = 0;
    if (!NoxFileFingerprint::ReadCount(whole, static_cast<size_t>(dot - whole), secondsRead) ||
        secondsRead > INT64_MAX || !NoxFileFingerprint::ReadCount(dot + 1, 9, part))
        return false;
    seconds = negative ? -static_cast<int64_t>(secondsRead) : static_cast<int64_t>(secondsRead);
    nanoseconds = static_cast<int64_t>(part);
    return true;
}
} // namespace

// Only the piece hashes are wanted; the fingerprint of the whole that Of returns is dropped.
std::vector<uint64_t> NoxArchiveRecord::PiecesOf(const void* bytes, size_t count)
{
    std::vector<uint64_t> pieces;
    NoxFileFingerprint::Of(bytes, count, pieces);
    return pieces;
}

// Device and file number tell which file it is, and the change time whether it was touched since.
// The system moves that time on a change of content or of attributes.
NoxArchiveRecord::Copy NoxArchiveRecord::CopyOf(const struct stat& status)
{
    Copy copy;
    copy.m_Device = static_cast<uint64_t>(status.st_dev);
    copy.m_Number = static_cast<uint64_t>(status.st_ino);
    copy.m_ChangeSeconds = static_cast<int64_t>(status.st_ctim.tv_sec);
    copy.m_ChangeNanoseconds = static_cast<int64_t>(status.st_ctim.tv_nsec);
    return copy;
}

// Strictly before: equal times give false, as a change within the same clock tick cannot be put in
// order.
bool NoxArchiveRecord::ChangedBefore(const struct stat& file, const struct stat& mark)
{
    return file.st_ctim.tv_sec < mark.st_ctim.tv_sec ||
           (file.st_ctim.tv_sec == mark.st_ctim.tv_sec && file.st_ctim.tv_nsec < mark.st_ctim.tv_nsec);
}

// Adding a name again replaces its entry but keeps its first place in the order that ToText
// writes.
void NoxArchiveRecord::Add(const std::string& name, const Entry& entry)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            throw NoxFileException("The name \"" + name +
                                       "\" holds a control character, which a record of an "
                                       "archive's entries cannot hold",
                                   __FILE__, __LINE__);
    if (m_Entries.count(name) == 0)
        m_Names.push_back(name);
    m_Entries[name] = entry;
}

const NoxArchiveRecord::Entry* NoxArchiveRecord::Find(const std::string& name) const
{
    const auto found = m_Entries.find(name);
    return found != m_Entries.end() ? &found->second : nullptr;
}

std::string NoxArchiveRecord::ToText() const
{
    std::string text = std::string(kFirstLine) + "\n";
    for (const std::string& name : m_Names)
    {
        const Entry& entry = m_Entries.at(name);
        text += name + "\t" + entry.m_Content.ToText() + "\t";
        for (uint64_t piece : entry.m_Pieces)
        {
            // Each hash takes exactly 16 digits with leading zeros, as the pieces are joined
            // without a separator and Read finds them by position.
            char hash[kHashDigits + 1];
            std::snprintf(hash, sizeof hash, "%016" PRIx64, piece);
            text.append(hash, kHashDigits);
        }
        if (entry.m_HasCopy)
        {
            // Three numbers of up to 20 characters, nine digits, three tabs and a point make 73,
            // so the line's end always fits.
            char copy[96];
            std::snprintf(copy, sizeof copy, "\t%" PRIu64 "\t%" PRIu64 "\t%" PRId64 ".%09" PRId64,
                          entry.m_Copy.m_Device, entry.m_Copy.m_Number, entry.m_Copy.m_ChangeSeconds,
                          entry.m_Copy.m_ChangeNanoseconds);
            text += copy;
        }
        text += "\n";
    }
    return text;
}

NoxFileException NoxArchiveRecord::Damaged(const std::string& archive, unsigned int line,
                                           const std::string& why)
{
    return Damaged(archive, "line " + std::to_string(line) + ": " + why);
}

NoxFileException NoxArchiveRecord::Damaged(const std::string& archive, const std::string& why)
{
    return NoxFileException("The archive \"" + archive + "\" holds a damaged record of its entries (" + why +
                                ")",
                            __FILE__, __LINE__);
}

// Entries are handed over as soon as their own line has passed, so a caller may already hold some
// when a later line throws. It should discard them if it needs the whole record or nothing.
void NoxArchiveRecord::Read(const std::string& text, const std::string& archive, const Taker& take)
{
    unsigned int number = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at == end)
        throw Damaged(archive, number, "it is empty");
    while (at < end)
    {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        ++number;
        // Each line ends in a newline, the last one too, so a missing one shows that the text was
        // cut.
        if (lineEnd == nullptr)
            throw Damaged(archive, number, "the last line is cut short");
        // One slot more than the seven fields a line may have, so that a line with too many is
        // counted as 8 and refused.
        const char* fields[8];
        size_t count = 0;
        for (const char* field = at; count < 8;)
        {
            fields[count++] = field;
            const char* tab =
                static_cast<const char*>(std::memchr(field, '\t', static_cast<size_t>(lineEnd - field)));
            if (tab == nullptr)
                break;
            field = tab + 1;
        }
        // A field ends one before the start of the next, where the tab stands; the last one ends
        // at the newline.
        auto length = [&](size_t i)
        { return static_cast<size_t>((i + 1 < count ? fields[i + 1] - 1 : lineEnd) - fields[i]); };
        at = lineEnd + 1;
        if (number == 1)
        {
            const size_t word = std::strlen(kFormatWord);
            // Tested before the general check, so that a record of an earlier format gets a
            // message saying so and not one about a wrong start.
            if (count == 1 && length(0) == word + 1 && std::memcmp(fields[0], kFormatWord, word) == 0 &&
                fields[0][word] >= '1' && fields[0][word] <= '3')
                throw Damaged(
                    archive, number,
                    fields[0][word] == '3'
                        ? "it is of an earlier format, whose hash of an entry its pieces' hashes do "
                          "not give"
                        : "it is of an earlier format, which does not let the entries be checked as "
                          "they are read");
            if (count != 1 || length(0) != std::strlen(kFirstLine) ||
                std::memcmp(fields[0], kFirstLine, length(0)))
                throw Damaged(archive, number, "it does not start as a record does");
            continue;
        }
        Entry entry;
        // Size and hash are read in one call, with the tab between them, which is why 1 is added
        // to the two lengths. Four fields mean an entry without a copy, seven one with it.
        if ((count != 4 && count != 7) || length(0) == 0 ||
            !NoxFileFingerprint::FromText(fields[1], length(1) + 1 + length(2), entry.m_Content))
            throw Damaged(archive, number, "no name, size, hash and pieces");
        // A size past any archive's is refused before its pieces are counted.
        const uint64_t size = entry.m_Content.GetSize();
        if (size > UINT32_MAX || length(3) != kHashDigits * PieceCount(size))
            throw Damaged(archive, number,
                          "the hashes of its pieces are not those of " + std::to_string(size) + " bytes");
        entry.m_Pieces.resize(PieceCount(size));
        // The length was checked above, so each step of 16 digits stays inside the field.
        for (size_t i = 0; i < entry.m_Pieces.size(); ++i)
            if (!NoxFileFingerprint::ReadHash(fields[3] + i * kHashDigits, entry.m_Pieces[i]))
                throw Damaged(archive, number,
                              "the hashes of its pieces are not those of " + std::to_string(size) + " bytes");
        if (count == 7)
        {
            entry.m_HasCopy = true;
            if (!NoxFileFingerprint::ReadCount(fields[4], length(4), entry.m_Copy.m_Device) ||
                !NoxFileFingerprint::ReadCount(fields[5], length(5), entry.m_Copy.m_Number) ||
                !ReadTime(fields[6], length(6), entry.m_Copy.m_ChangeSeconds,
                          entry.m_Copy.m_ChangeNanoseconds))
                throw Damaged(archive, number, "no device, file number and change time");
        }
        // The line agrees with itself, so that the hash of the whole, which copies beside the archive are
        // judged by, is true of the entry whose pieces are checked as they are read.
        if (NoxFileFingerprint::OfPieces(size, entry.m_Pieces) != entry.m_Content)
            throw Damaged(archive, number,
                          "\"" + std::string(fields[0], length(0)) +
                              "\" is recorded with a hash that its pieces' hashes do not give");
        // The name is passed as a pointer into the text with its length, without a closing NUL; a
        // taker that keeps it must copy it.
        take(fields[0], length(0), entry);
    }
}
