/*
 * Reads, checks and writes an archive made of a count, a table of record offsets, and records that
 * each hold a size, a name length, a name and the data; the last record lists the other entries
 * with their hashes. Load fills the entry list and its two name indexes, then the recorded hashes,
 * which run parallel to the list. Reads find an entry by name and hash each piece against the
 * record before the first use of it. AddFile only lists a disk file, and lookups by name throw
 * until Save has written the archive and taken over the new offsets and hashes.
 */
#include "NoxBigFile.h"

#include "../Core/NoxByteOrder.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxFilePath.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
// Offsets are stored in 4 bytes, so no record may end beyond what such a number can hold.
constexpr uint64_t kMaxArchiveSize = UINT32_MAX;
// A record's sizes and, for all but the longest names, its name are read in one piece of this size.
constexpr size_t kRecordPeek = 8 + 120;

// Reads at an offset without moving the stream (one call where a seek and a buffered read take two or three).
bool ReadAt(FILE* stream, uint64_t offset, void* buffer, size_t count)
{
    const int fd = fileno(stream);
    char* out = static_cast<char*>(buffer);
    // pread may return fewer bytes than asked for, so the loop goes on from where it stopped. A
    // count of 0 succeeds without touching the buffer, which an empty offset table relies on.
    while (count > 0)
    {
        const ssize_t got = ::pread(fd, out, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 is the end of the file: a short read counts as a failure, though the
        // buffer may be partly filled by then.
        if (got <= 0)
            return false;
        out += got;
        offset += static_cast<uint64_t>(got);
        count -= static_cast<size_t>(got);
    }
    return true;
}

std::u16string Units(const NoxUnicode& text)
{
    unsigned int bytes = 0;
    const char16_t* units = text.GetDatas(bytes);
    return units != nullptr ? std::u16string(units, text.Length()) : std::u16string();
}

// Gives the key of m_FoldedIndex: "Data\A.PNG" becomes "data/a.png". Only the letters A to Z are
// folded, so other letters that differ in case stay different names.
std::u16string Folded(std::u16string units)
{
    for (char16_t& unit : units)
    {
        if (unit == u'\\')
            unit = u'/';
        else if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return units;
}

// A source of the archive: always the disk file of that name, never a registered file or an entry
// of a loaded archive, so building an archive never disturbs another owner's file.
class SourceFile : public NoxFile
{
public:
    explicit SourceFile(NoxFileManager* manager)
    {
        Create(manager, manager != nullptr ? manager->NewFileID() : 0);
    }
    void OpenFromDisk(const NoxUnicode& name) { LoadFromDisk(name, NoxUnicode("")); }
};

// The same file, not changed in between: the same identity (NoxArchiveRecord::Copy) and size.
bool SameStatus(const struct stat& a, const struct stat& b)
{
    return NoxArchiveRecord::CopyOf(a) == NoxArchiveRecord::CopyOf(b) && a.st_size == b.st_size;
}

// Whether the plain file at the path holds the content, unchanged while it was read; its status then.
bool HoldsContent(const std::string& path, const NoxFileFingerprint& content, struct stat& status)
{
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(path, length);
    if (stream == nullptr)
        return false;
    struct stat before, after;
    NoxFileFingerprint read;
    // The order matters: the size is compared before the costly hashing, and the second status is
    // taken after it, so that a write during the reading shows up as a difference.
    const bool holds = ::fstat(fileno(stream), &before) == 0 &&
                       static_cast<uint64_t>(before.st_size) == content.GetSize() &&
                       NoxFileFingerprint::OfStream(stream, read) && read == content &&
                       ::fstat(fileno(stream), &after) == 0 && SameStatus(before, after);
    std::fclose(stream);
    // The caller's status is left as it was when the content does not match.
    if (holds)
        status = before;
    return holds;
}

bool IsRecordName(const unsigned char* name, size_t length)
{
    // The match is exact, with no folding of case or slashes.
    return length == std::strlen(NoxArchiveRecord::ENTRY_NAME) &&
           std::memcmp(name, NoxArchiveRecord::ENTRY_NAME, length) == 0;
}
} // namespace

// A copy beside the archive found to hold an entry's bytes, but changed too late to be vouched for when
// found.
struct NoxBigFile::LateCopy
{
    std::string path;
    std::string name;
    // The status under which the content was read; VouchForLateCopies accepts the copy only if it
    // still has this status.
    struct stat status;
};

NoxBigFile::NoxBigFile() : m_Unsaved(false), m_HeldOpen(false)
{
    m_Extension = ".vbf";
    m_HashesWrites = false; // written once by its packer, never saved over what was read
}

NoxBigFile::~NoxBigFile() = default;

void NoxBigFile::Create(NoxFileManager* manager, unsigned int id)
{
    NoxFile::Create(manager, id);
    m_Unsaved = false;
}

const NoxBigFile::NoxBigFileInfo& NoxBigFile::GetEntry(unsigned int index) const
{
    if (index >= m_Entries.size())
        throw NoxArrayException("The index at which you are trying to access an element is out of bounds", __FILE__,
                                __LINE__);
    return m_Entries[index];
}

// With adding set, as AddFile calls it, this refuses the record's own name, an exact duplicate and
// a name that differs only in case or slashes. Without it, as ReadTable calls it, only an exact
// duplicate is refused. It changes nothing, so it must run before AppendEntry.
void NoxBigFile::CheckNewName(const NoxUnicode& name, bool adding) const
{
    const std::u16string units = Units(name);
    if (adding && name == NoxUnicode(NoxArchiveRecord::ENTRY_NAME))
        throw FileError("Invalid entry in the archive, \"" + ToPathText(name) +
                            "\" is the name of the archive's record of its entries",
                        ToPathText(name), __FILE__, __LINE__);
    const auto found = m_ExactIndex.find(units);
    if (found == m_ExactIndex.end())
    {
        // A lookup finds the first of the names that differ only in case or slashes.
        const auto folded = adding ? m_FoldedIndex.find(Folded(units)) : m_FoldedIndex.end();
        // When a table is being read, folded is the end iterator, so an archive that holds both
        // "a.txt" and "A.txt" still loads; FindEntry can tell them apart by the exact name.
        if (folded == m_FoldedIndex.end())
            return;
        throw FileError("Invalid entry in the archive, \"" + ToPathText(name) +
                            "\" would be added as the entry " + std::to_string(m_Entries.size() + 1) +
                            ", and the entry " + std::to_string(folded->second + 1) + " is named \"" +
                            ToPathText(m_Entries[folded->second].m_Name) +
                            "\": names that differ only in case or slashes are one name to a lookup",
                        ToPathText(name), __FILE__, __LINE__);
    }
    // A lookup finds the first entry of a name; a second one could never be read.
    const std::string number = std::to_string(m_Entries.size() + 1);
    const std::string first = std::to_string(found->second + 1);
    const std::string text =
        adding ? "Invalid entry in the archive, \"" + ToPathText(name) + "\" would be added as the entry " +
                     number + ", and the entry " + first + " is named so: an archive holds one file of a name"
               : "Invalid entry in the archive, the entry " + number + " is named \"" + ToPathText(name) +
                     "\" as the entry " + first + " is: an archive holds one file of a name";
    if (adding)
        throw FileError(text, ToPathText(name), __FILE__, __LINE__);
    throw FileError(text, __FILE__, __LINE__);
}

// Keeps the list and both indexes in step, so entries must be added through here. The indexes
// store positions in m_Entries, which stay valid because entries are only appended.
void NoxBigFile::AppendEntry(const NoxBigFileInfo& entry)
{
    const uint32_t index = static_cast<uint32_t>(m_Entries.size());
    m_Entries.push_back(entry);
    const std::u16string key = Units(entry.m_Name);
    m_ExactIndex.emplace(key, index);
    m_FoldedIndex.emplace(Folded(key), index); // the first of the names that differ in case or slash only
}

// The exact name wins over the folded one. With "A.txt" as entry 0 and "a.txt" as entry 1, "a.txt"
// gives 1 and "A.TXT" gives 0, the first of the folded names. The result is -1 when neither index
// has it.
long NoxBigFile::FindEntry(const NoxUnicode& name) const
{
    const std::u16string key = Units(name);
    auto exact = m_ExactIndex.find(key);
    if (exact != m_ExactIndex.end())
        return exact->second;
    auto folded = m_FoldedIndex.find(Folded(key));
    if (folded != m_FoldedIndex.end())
        return folded->second;
    return -1;
}

void NoxBigFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    Close(); // a stream still held open belongs to the file loaded before
    // ReadTable takes a record offset of 0 to mean that no record was met yet, so the one of an
    // earlier load must be cleared first.
    m_RecordEntry = NoxBigFileInfo();
    LoadFromDisk(name, folder);
    try
    {
        // The inner try covers the table alone, whose errors do not say which archive they are
        // about.
        try
        {
            ReadTable();
        }
        catch (const NoxFileException& e)
        {
            // A table that gives more than the file holds: the archive was cut short or written over.
            throw NoxFileException("The archive \"" + ToPathText(m_Name) + "\" is damaged: " + e.GetMessage(),
                                   __FILE__, __LINE__);
        }
        // Needs the entries ReadTable has just filled in, since the record is compared with them
        // one by one.
        ReadRecordEntry();
    }
    catch (...)
    {
        Close();
        throw;
    }
    m_Unsaved = false;
    // The stream is not kept after loading; ReadBytes opens the archive again by m_Name when an
    // entry is read.
    Close();
}

void NoxBigFile::ReadTable()
{
    const uint64_t length = m_Size > 0 ? static_cast<uint64_t>(m_Size) : 0;
    unsigned char word[8];
    if (!ReadAt(m_pFile, 0, word, 4))
        throw FileError("Error reading file count from big file", __FILE__, __LINE__);
    // The count is widened to 64 bits, so 4 + 4 * count cannot wrap even for the largest 32-bit
    // value. The comparison with the length comes before the allocation, so a damaged count cannot
    // ask for more memory than the file's own size.
    const uint64_t count = noxbytes::ReadLE32(word);
    if (4 + 4 * count > length)
        throw FileError("Error reading start indexes from big file", __FILE__, __LINE__);
    std::vector<unsigned char> offsets(static_cast<size_t>(4 * count));
    if (!ReadAt(m_pFile, 4, offsets.data(), offsets.size()))
        throw FileError("Error reading start indexes from big file", __FILE__, __LINE__);

    m_Entries.reserve(m_Entries.size() + static_cast<size_t>(count));
    uint64_t recordSlot = 0;
    uint64_t nameBytes = 0;
    std::vector<unsigned char> nameBuffer;
    unsigned char record[kRecordPeek];
    for (uint64_t i = 0; i < count; ++i)
    {
        // From here on offsets and lengths are added in 64 bits, so the sums compared with the
        // file's length cannot wrap.
        const uint64_t offset = noxbytes::ReadLE32(offsets.data() + 4 * i);
        // Reads at most to the end of the file: with a length of 1000, an offset of 950 gives a
        // peek of 50. An offset that leaves no room for the 8 bytes of sizes gives 0, which is
        // refused below.
        const size_t peek =
            offset + 8 > length ? 0 : static_cast<size_t>(std::min<uint64_t>(kRecordPeek, length - offset));
        if (peek == 0 || !ReadAt(m_pFile, offset, record, peek))
            throw FileError("Error reading sizes from big file", __FILE__, __LINE__);
        const uint64_t size = noxbytes::ReadLE32(record);
        const uint64_t nameLength = noxbytes::ReadLE32(record + 4);
        // Names cannot take more room than the archive has, even when records are shared.
        nameBytes += nameLength;
        if (offset + 8 + nameLength > length || nameBytes > length)
            throw FileError("Error reading path from big file", __FILE__, __LINE__);
        // A name of up to 120 bytes is already in the peeked piece; a longer one costs a second
        // read.
        if (8 + nameLength <= peek)
            nameBuffer.assign(record + 8, record + 8 + nameLength);
        else
        {
            nameBuffer.resize(static_cast<size_t>(nameLength));
            if (!ReadAt(m_pFile, offset + 8, nameBuffer.data(), nameBuffer.size()))
                throw FileError("Error reading path from big file", __FILE__, __LINE__);
        }
        // An entry's size is kept in a signed 32-bit field, so a larger one is refused here rather
        // than turned negative by the cast.
        if (size > INT_MAX || offset + 8 + nameLength + size > length)
            throw FileError("Error reading data from big file: an entry runs past the end of the archive", __FILE__,
                            __LINE__);

        // The record is kept in m_RecordEntry and never joins m_Entries, so it cannot be found by
        // a lookup, and the entries' indexes match the order of the lines in the record.
        if (IsRecordName(nameBuffer.data(), nameBuffer.size()))
        {
            if (m_RecordEntry.m_RecordOffset != 0)
                throw FileError("Invalid entry in the archive, the entry " + std::to_string(i + 1) +
                                    " is a second record of the entries",
                                __FILE__, __LINE__);
            m_RecordEntry.m_Name = NoxUnicode(NoxArchiveRecord::ENTRY_NAME);
            m_RecordEntry.m_RecordOffset = static_cast<uint32_t>(offset);
            m_RecordEntry.m_Size = static_cast<int32_t>(size);
            recordSlot = i;
            continue;
        }
        NoxBigFileInfo entry;
        // One unit more than the name is long, for the terminating null set below.
        entry.m_Name.SetSize(static_cast<unsigned int>(nameLength + 1));
        // Each byte is widened with its sign: 0xE9 becomes the unit 0xFFE9. ReadRecord widens its
        // names in the same way to compare them, and WriteEntry keeps the low byte, which gives
        // 0xE9 back.
        for (size_t c = 0; c < nameBuffer.size(); ++c)
            *entry.m_Name[static_cast<unsigned int>(c)] =
                static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(nameBuffer[c])));
        *entry.m_Name[static_cast<unsigned int>(nameLength)] = 0;
        entry.m_RecordOffset = static_cast<uint32_t>(offset);
        entry.m_Size = static_cast<int32_t>(size);
        CheckNewName(entry.m_Name, false);
        AppendEntry(entry);
    }
    // The packer writes the record last: one elsewhere in the table was moved there.
    if (m_RecordEntry.m_RecordOffset != 0 && recordSlot + 1 != count)
        throw NoxArchiveRecord::Damaged(ToPathText(m_Name),
                                        "the table gives it as its entry " + std::to_string(recordSlot + 1) +
                                            " of " + std::to_string(count) + ", and a record is the last");
}

// A missing name gives 0, the same as an empty entry; FindRecorded tells the two apart by
// returning null.
int NoxBigFile::GetFileSize(const NoxUnicode& name) const
{
    // After AddFile the list has an entry without recorded hashes, so lookups are refused until
    // Save brings the two together.
    if (m_Unsaved)
        throw FileError("You tried to get a file size from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    return index < 0 ? 0 : m_Entries[static_cast<size_t>(index)].m_Size;
}

// Gives the name as the archive spells it, which may differ from the one asked for in case or
// slashes, or an empty name when there is no such entry.
NoxUnicode NoxBigFile::GetEntryName(const NoxUnicode& name) const
{
    if (m_Unsaved)
        throw FileError("You tried to get a file name from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    return index < 0 ? NoxUnicode() : m_Entries[static_cast<size_t>(index)].m_Name;
}

// Copies count bytes from the given offset within the entry and returns count, or 0 when the name
// is missing or nothing is asked for. A range that runs past the entry throws. Pieces not yet
// checked are hashed on the way, so a read may throw because of damage outside the bytes asked for
// but inside the same piece.
long NoxBigFile::GetFileData(const NoxUnicode& name, char* buffer, long count, long offset)
{
    if (m_Unsaved)
        throw FileError("You tried to get a file data from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    if (index < 0)
        return 0;
    const NoxBigFileInfo& entry = m_Entries[static_cast<size_t>(index)];
    // The offset is known to be within the entry before it is subtracted. A negative count passes
    // here and returns 0 below.
    if (offset < 0 || offset > entry.m_Size || count > entry.m_Size - offset)
        throw FileError("You tried to read to much data from a file in a big file (entry \"" +
                            ToPathText(entry.m_Name) + "\")",
                        __FILE__, __LINE__);
    if (count <= 0 || buffer == nullptr)
        return 0;
    // The data follows the two 4-byte sizes and the name.
    const uint64_t start = static_cast<uint64_t>(entry.m_RecordOffset) + 8 + entry.m_Name.Length();
    const uint64_t size = static_cast<uint64_t>(entry.m_Size);
    const uint64_t end = static_cast<uint64_t>(offset) + static_cast<uint64_t>(count);
    const size_t first = NoxArchiveRecord::PieceAt(static_cast<uint64_t>(offset));
    // The end is exclusive, so the last byte read is at end - 1; a read that stops exactly at a
    // piece's end does not draw in the next piece. The count is at least 1 by now.
    const size_t last = NoxArchiveRecord::PieceAt(end - 1);
    std::vector<bool>& checked = m_Checked[static_cast<size_t>(index)];
    // A piece the read takes in part is checked on its own before; one it takes whole, from the bytes read.
    for (size_t piece : {first, last})
    {
        // If pieces were 100 bytes, a read of 250 bytes from offset 50 would end at 300: piece 0
        // is taken in part and checked here, while piece 2 is taken whole and left to the loop
        // below, as is piece 1.
        if (checked[piece] || (NoxArchiveRecord::PieceStart(piece) >= static_cast<uint64_t>(offset) &&
                               NoxArchiveRecord::PieceEnd(size, piece) <= end))
            continue;
        CheckPiece(static_cast<size_t>(index), piece, nullptr);
        // CheckPiece has just left this whole piece in m_Piece, so the archive need not be read a
        // second time.
        if (first == last)
        {
            // The part asked for is in the piece just read (a header, most often).
            std::memcpy(buffer,
                        m_Piece.get() + (static_cast<uint64_t>(offset) - NoxArchiveRecord::PieceStart(piece)),
                        static_cast<size_t>(count));
            return count;
        }
    }
    // Every piece still unchecked lies wholly inside the requested range by now, so its bytes can
    // be hashed in the caller's buffer.
    ReadBytes(start + static_cast<uint64_t>(offset), buffer, static_cast<size_t>(count),
              ToPathText(entry.m_Name));
    // A mismatch throws after the buffer was filled, so its content must not be used when this
    // call fails.
    for (size_t piece = first; piece <= last; ++piece)
        if (!checked[piece])
            CheckPiece(static_cast<size_t>(index), piece,
                       reinterpret_cast<const unsigned char*>(buffer) +
                           (NoxArchiveRecord::PieceStart(piece) - static_cast<uint64_t>(offset)));
    return count;
}

// Reads at an offset of the whole archive, not of an entry, opening the archive when needed.
// Unless SetHeldOpen keeps the stream, it is closed again after each read.
void NoxBigFile::ReadBytes(uint64_t offset, void* buffer, size_t count, const std::string& what)
{
    if (m_pFile == nullptr)
        Open(m_Name, NOX_FILE_READ);
    if (!ReadAt(m_pFile, offset, buffer, count))
    {
        // Closes even a stream that is held open; the next read then starts with a fresh one.
        Close();
        throw FileError("Can't read the entry \"" + what + "\" from big file", __FILE__, __LINE__);
    }
    if (!m_HeldOpen)
        Close();
}

// The pointer leads into m_Recorded and is valid only until ReadRecord replaces that list, which
// both Load and Save do.
const NoxArchiveRecord::Entry* NoxBigFile::FindRecorded(const NoxUnicode& name) const
{
    if (m_Unsaved)
        throw FileError("You tried to get a file size from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    return index < 0 ? nullptr : &m_Recorded[static_cast<size_t>(index)];
}

void NoxBigFile::ReadRecordEntry()
{
    const std::string archive = ToPathText(m_Name);
    if (m_RecordEntry.m_RecordOffset == 0)
        throw NoxFileException(
            "The archive \"" + archive +
                "\" holds no record of its entries, which its entries are checked against: it "
                "is damaged, or was packed before the record was",
            __FILE__, __LINE__);
    // A line an entry: its name, its size, its hashes and a copy's identity; anything larger is no record of
    // these entries.
    uint64_t most = 32;
    // An upper bound for the text, formed before memory is set aside for it: an entry with a name
    // of 10 characters and one piece adds 10 + 128 + 16 = 154 bytes to the starting 32.
    for (const NoxBigFileInfo& entry : m_Entries)
        most += entry.m_Name.Length() + 128 +
                16 * static_cast<uint64_t>(NoxArchiveRecord::PieceCount(static_cast<uint64_t>(entry.m_Size)));
    const uint64_t size = static_cast<uint64_t>(m_RecordEntry.m_Size);
    if (size > most)
        throw NoxArchiveRecord::Damaged(archive, 0,
                                        "it holds " + std::to_string(size) + " bytes, more than one of " +
                                            std::to_string(m_Entries.size()) + " entries may");
    std::string text(static_cast<size_t>(size), '\0');
    if (!text.empty() &&
        !ReadAt(m_pFile,
                static_cast<uint64_t>(m_RecordEntry.m_RecordOffset) + 8 + m_RecordEntry.m_Name.Length(),
                &text[0], text.size()))
        throw FileError("Can't read the entry \"" + std::string(NoxArchiveRecord::ENTRY_NAME) +
                            "\" from big file",
                        __FILE__, __LINE__);
    ReadRecord(text);
}

void NoxBigFile::ReadRecord(const std::string& text)
{
    // Filled apart from m_Recorded and swapped in at the end, so a record that is refused leaves
    // the earlier state in place.
    std::vector<NoxArchiveRecord::Entry> recorded;
    recorded.reserve(m_Entries.size());
    const std::string archive = ToPathText(m_Name);
    unsigned int line = 1;
    // The record names the table's entries, each as the table does, in its order.
    NoxArchiveRecord::Read(
        text, archive,
        [&](const char* name, size_t length, const NoxArchiveRecord::Entry& entry)
        {
            ++line;
            const size_t index = recorded.size();
            const std::string quoted = "\"" + std::string(name, length) + "\"";
            // Must come before m_Entries is indexed, as a record may list more entries than the
            // table.
            if (index == m_Entries.size())
                throw NoxArchiveRecord::Damaged(archive, line,
                                                quoted + " is recorded, and the table holds " +
                                                    std::to_string(m_Entries.size()) + " entries");
            const NoxBigFileInfo& listed = m_Entries[index];
            bool same = listed.m_Name.Length() == length;
            for (size_t c = 0; same && c < length; ++c)
                same = *listed.m_Name[static_cast<unsigned int>(c)] ==
                       static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(name[c])));
            if (!same)
                throw NoxArchiveRecord::Damaged(archive, line,
                                                quoted + " is recorded where the table's entry " +
                                                    std::to_string(index + 1) + " is \"" +
                                                    ToPathText(listed.m_Name) + "\"");
            const uint64_t size = static_cast<uint64_t>(listed.m_Size);
            // GetFileData and CheckPiece split an entry by the table's size and compare with the
            // recorded hashes, so the two sizes have to agree.
            if (entry.m_Content.GetSize() != size)
                throw NoxArchiveRecord::Damaged(archive, line,
                                                quoted + " is recorded as " +
                                                    std::to_string(entry.m_Content.GetSize()) +
                                                    " bytes, and its entry holds " + std::to_string(size));
            recorded.push_back(entry);
        });
    // Entries beyond the table were refused above, so a difference here means the record ended
    // early; the first entry it lacks is named.
    if (recorded.size() != m_Entries.size())
        throw NoxArchiveRecord::Damaged(archive, line + 1,
                                        "the table's entry " + std::to_string(recorded.size() + 1) + " \"" +
                                            ToPathText(m_Entries[recorded.size()].m_Name) +
                                            "\" is not recorded");
    m_Recorded.swap(recorded);
    // One flag for each recorded piece, all false: whatever was checked before a load or a save is
    // hashed again on its next use.
    m_Checked.assign(m_Entries.size(), std::vector<bool>());
    for (size_t i = 0; i < m_Entries.size(); ++i)
        m_Checked[i].assign(m_Recorded[i].m_Pieces.size(), false);
}

// Checks a whole entry in advance, skipping the pieces that earlier reads have already verified. A
// missing name is passed over in silence. Each piece opens and closes the archive unless it is
// held open.
void NoxBigFile::CheckEntry(const NoxUnicode& name)
{
    if (m_Unsaved)
        throw FileError("You tried to get a file data from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    if (index < 0)
        return;
    for (size_t piece = 0; piece < m_Checked[static_cast<size_t>(index)].size(); ++piece)
        if (!m_Checked[static_cast<size_t>(index)][piece])
            CheckPiece(static_cast<size_t>(index), piece, nullptr);
}

namespace
{
char const* const kStampHeader = "NoxArchiveChecked 1";
// Archives of several builds may share one user folder: the latest few are remembered.
constexpr size_t kStampLines = 8;
// A longer file is taken as no stamp and is not parsed.
constexpr long long kStampMostBytes = 4096;

// Joins device, file number, size and change time with tabs. The nanoseconds are not padded, so 5
// seconds and 7 nanoseconds read "5.7"; that is enough because the lines are only compared for
// equality.
std::string IdentityLine(const struct stat& status)
{
    const NoxArchiveRecord::Copy copy = NoxArchiveRecord::CopyOf(status);
    return std::to_string(copy.m_Device) + "\t" + std::to_string(copy.m_Number) + "\t" +
           std::to_string(static_cast<long long>(status.st_size)) + "\t" +
           std::to_string(copy.m_ChangeSeconds) + "." + std::to_string(copy.m_ChangeNanoseconds);
}

// The identities the stamp remembers, latest last; none when it is missing or is no stamp.
std::vector<std::string> ReadStamp(const std::string& path)
{
    std::vector<std::string> lines;
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(path, length);
    if (stream == nullptr)
        return lines;
    std::string text(static_cast<size_t>(std::min(length, kStampMostBytes)), '\0');
    const bool read =
        length <= kStampMostBytes && std::fread(&text[0], 1, text.size(), stream) == text.size();
    std::fclose(stream);
    // The line break is part of the comparison, so a header that merely begins with the same text
    // does not match. A text shorter than the header does not match either.
    if (!read || text.compare(0, std::strlen(kStampHeader) + 1, std::string(kStampHeader) + "\n") != 0)
        return lines;
    size_t from = std::strlen(kStampHeader) + 1;
    // Only lines closed by a line break count; an unfinished last one is dropped.
    for (size_t end = text.find('\n', from); end != std::string::npos; end = text.find('\n', from))
    {
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

void WriteStamp(const std::string& path, std::vector<std::string> lines, const std::string& identity)
{
    // Removing the identity before appending it keeps it from standing twice and makes it the
    // latest, so the lines cut below are the ones confirmed longest ago.
    lines.erase(std::remove(lines.begin(), lines.end(), identity), lines.end());
    lines.push_back(identity);
    // With 9 lines the first is dropped and 8 remain.
    if (lines.size() > kStampLines)
        lines.erase(lines.begin(), lines.end() - kStampLines);
    std::string text = std::string(kStampHeader) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    std::string temp;
    FILE* stream = noxpath::CreateTempBeside(path, temp);
    // Failing to write the stamp is no error: it only spares work, and without it the next check
    // hashes the entries again.
    if (stream == nullptr)
        return;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size())
    {
        std::fclose(stream);
        ::unlink(temp.c_str());
        return;
    }
    noxpath::CommitTemp(stream, temp, path);
}
} // namespace

// Hashes every piece not yet checked, unless the stamp already lists the archive's present
// identity. In that case the flags in m_Checked stay false, so later reads still check the pieces
// they use. With an empty path no stamp is read or written.
void NoxBigFile::CheckAllEntries(const std::string& stampPath)
{
    if (m_Unsaved)
        throw FileError("You tried to get a file data from a unsaved big file", __FILE__, __LINE__);
    // Holding the stream open saves an open and a close for each piece, and lets both status calls
    // look at the same open file. The earlier setting is put back on success and on failure.
    const bool held = m_HeldOpen;
    SetHeldOpen(true);
    try
    {
        if (m_pFile == nullptr)
            Open(m_Name, NOX_FILE_READ);
        struct stat before;
        const bool known = ::fstat(::fileno(m_pFile), &before) == 0;
        // Taken before the hashing, so that it can be compared with the identity found afterwards.
        const std::string identity = known ? IdentityLine(before) : std::string();
        const std::vector<std::string> stamp =
            known && !stampPath.empty() ? ReadStamp(stampPath) : std::vector<std::string>();
        if (!known || std::find(stamp.begin(), stamp.end(), identity) == stamp.end())
        {
            for (size_t index = 0; index < m_Entries.size(); ++index)
                for (size_t piece = 0; piece < m_Checked[index].size(); ++piece)
                    if (!m_Checked[index][piece])
                        CheckPiece(index, piece, nullptr);
            struct stat after;
            // Written to while it was read: what was checked may not be what it holds now.
            if (known && !stampPath.empty() && ::fstat(::fileno(m_pFile), &after) == 0 &&
                IdentityLine(after) == identity)
                WriteStamp(stampPath, stamp, identity);
        }
    }
    catch (...)
    {
        SetHeldOpen(held);
        throw;
    }
    SetHeldOpen(held);
}

// Hashes one piece and throws when it differs from the record. The caller passes the bytes of the
// whole piece, or null to have them read into m_Piece, where they stay until the next call with
// null.
void NoxBigFile::CheckPiece(size_t index, size_t piece, const unsigned char* bytes)
{
    const NoxBigFileInfo& entry = m_Entries[index];
    const uint64_t from = NoxArchiveRecord::PieceStart(piece);
    // The last piece may be shorter, as it ends with the entry.
    const size_t count =
        static_cast<size_t>(NoxArchiveRecord::PieceEnd(static_cast<uint64_t>(entry.m_Size), piece) - from);
    if (bytes == nullptr)
    {
        // Allocated once at the full piece size and then reused, so any piece of any entry fits.
        if (m_Piece == nullptr)
            m_Piece.reset(new unsigned char[NoxArchiveRecord::PIECE]); // not zeroed: it is read into
        ReadBytes(static_cast<uint64_t>(entry.m_RecordOffset) + 8 + entry.m_Name.Length() + from,
                  m_Piece.get(), count, ToPathText(entry.m_Name));
        bytes = m_Piece.get();
    }
    if (NoxFileFingerprint::PieceHash(bytes, count) != m_Recorded[index].m_Pieces[piece])
        throw NoxFileException("The archive \"" + ToPathText(m_Name) + "\" is damaged: its entry \"" +
                                   ToPathText(entry.m_Name) +
                                   "\" does not hold the bytes its record says were packed",
                               __FILE__, __LINE__);
    // Set only after the hashes agree, so a piece that failed is read and hashed again the next
    // time.
    m_Checked[index][piece] = true;
}

void NoxBigFile::SetHeldOpen(bool held)
{
    // The flag is changed before closing and affects ReadBytes only; holding opens nothing by
    // itself, the first read does.
    m_HeldOpen = held;
    if (!held)
        Close(); // a save opens and closes its own stream, so what is open here is the one entries are read
                 // from
}

// Lists a file for the next Save. The file is opened here only to learn its size; its bytes are
// read when the archive is written, so it must still be on disk then.
void NoxBigFile::AddFile(const NoxUnicode& name)
{
    CheckNewName(name, true);
    SourceFile source(m_pManager);
    source.OpenFromDisk(name);
    const uint64_t size = static_cast<uint64_t>(source.GetSize());
    source.Close();

    // The offset table grows by one slot, which moves every record by 4 bytes.
    uint64_t offset = 8;
    if (!m_Entries.empty())
    {
        const NoxBigFileInfo& last = m_Entries.back();
        // The 4 is the shift the last record is about to get. A first entry at 8 with a name of 5
        // characters and 100 bytes moves to 12, and the next one starts at 8 + 4 + 8 + 5 + 100 =
        // 125.
        offset = static_cast<uint64_t>(last.m_RecordOffset) + 4 + 8 + last.m_Name.Length() +
                 static_cast<uint64_t>(last.m_Size);
    }
    // Checked before any offset is moved, so a file that does not fit leaves the list as it was.
    if (offset + 8 + name.Length() + size > kMaxArchiveSize)
        throw FileError("The big file would grow beyond 4 GB with \"" + ToPathText(name) + "\"", __FILE__, __LINE__);
    for (NoxBigFileInfo& entry : m_Entries)
        entry.m_RecordOffset += 4;

    NoxBigFileInfo entry;
    entry.m_Name = name;
    entry.m_Name.AppendNullCharIfMissing();
    // An offset given here is provisional: Save lays out all the records anew and replaces it.
    entry.m_RecordOffset = static_cast<uint32_t>(offset);
    entry.m_Size = static_cast<int32_t>(size);
    AppendEntry(entry);
    m_Unsaved = true;
}

// Writes the table, then each entry, then the record, in exactly the order the table's offsets
// assume. The offsets and hashes in memory are replaced only after all of it was written; an
// exception before that aborts the write. Each entry's bytes come from the disk file of its name,
// even when the entry was loaded from an archive.
void NoxBigFile::Save(const NoxUnicode& name, SAVE_OPTION option)
{
    NoxFile::Save(name, option);
    std::vector<uint32_t> offsets;
    NoxArchiveRecord record;
    try
    {
        const uint64_t recordOffset = WriteTable(offsets);
        // The copies beside the archive are those of the folder it is written to. One last changed before the
        // archive was begun, and found holding an entry's bytes, cannot change again without a later change
        // time (see NoxArchiveRecord).
        const std::string& target = GetWriteTarget();
        // Keeps the slash: "out/data.vbf" gives "out/". Without a slash, rfind returns npos, and
        // adding 1 wraps to 0, which gives an empty folder and so a path relative to the current
        // one.
        const std::string folder = target.substr(0, target.rfind('/') + 1);
        // Taken from the archive's own stream before any entry is packed, so copies are compared
        // with a time set by the file system rather than by the program's clock. It is filled and
        // used only when m_Recording is set.
        struct stat begun;
        if (m_Recording && ::fstat(fileno(m_pFile), &begun) != 0)
            throw FileError("Can't read the status of the archive being written", __FILE__, __LINE__);
        std::vector<LateCopy> late;
        // Shared by all entries, so memory is set aside again only for an entry larger than those
        // before it.
        EntryBuffer buffer;
        for (const NoxBigFileInfo& entry : m_Entries)
        {
            const PackedSource packed = WriteEntry(entry, buffer);
            const std::string entryName = ToPathText(entry.m_Name);
            // The callback runs inside the try, so an exception from it aborts the archive.
            if (m_PackedCheck)
                m_PackedCheck(entryName, packed.m_Content);
            NoxArchiveRecord::Entry noted;
            if (m_Recording)
                noted = NoteCopyBeside(folder + entryName, entryName, packed, begun, late);
            // Set after NoteCopyBeside, which returns a new entry that holds nothing but the
            // copy's identity.
            noted.m_Content = packed.m_Content;
            noted.m_Pieces = packed.m_Pieces;
            record.Add(entryName, noted);
        }
        // Has to wait until all entries are packed, since it relies on the time their writes have
        // left on the archive, and must precede WriteRecord, which fixes the text.
        if (m_Recording)
            VouchForLateCopies(late, record);
        WriteRecord(record, recordOffset);
    }
    catch (...)
    {
        AbortWrite();
        throw;
    }
    // The offsets cover the entries without the record, so the two lists have the same length.
    for (size_t i = 0; i < offsets.size(); ++i)
        m_Entries[i].m_RecordOffset = offsets[i];
    // Parses the text just written as Load would, which rebuilds m_Recorded and clears m_Checked
    // for the new archive.
    ReadRecord(record.ToText());
    m_Unsaved = false;
    Close();
}

// Lays out the archive from the entries' sizes alone, before any data is read, and returns where
// the record starts. WriteEntry must therefore write exactly the size listed here.
uint64_t NoxBigFile::WriteTable(std::vector<uint32_t>& offsets)
{
    const uint64_t count = m_Entries.size() + 1;
    std::vector<unsigned char> header(static_cast<size_t>(4 + 4 * count));
    noxbytes::WriteLE32(header.data(), count);
    // With 2 files the count is 3 and the first record starts at 4 + 12 = 16; if that file has a
    // name of 5 characters and 100 bytes, the second starts at 16 + 8 + 5 + 100 = 129.
    uint64_t offset = 4 + 4 * count;
    for (uint64_t i = 0; i < count; ++i)
    {
        noxbytes::WriteLE32(header.data() + 4 + 4 * i, offset);
        // The record's slot has been filled by now; only its size is open, and nothing follows
        // that would depend on it.
        if (i == m_Entries.size())
            break; // the record, whose size is known once it is made
        const NoxBigFileInfo& entry = m_Entries[static_cast<size_t>(i)];
        if (offset + 8 + entry.m_Name.Length() + static_cast<uint64_t>(entry.m_Size) > kMaxArchiveSize)
            throw FileError("The big file would grow beyond 4 GB", __FILE__, __LINE__);
        offsets.push_back(static_cast<uint32_t>(offset));
        offset += 8 + entry.m_Name.Length() + static_cast<uint64_t>(entry.m_Size);
    }
    Write(header.data(), 1, header.size());
    return offset;
}

// Grows but never shrinks. Growing drops the old content and makes earlier pointers invalid, so
// the room must be filled anew after each call.
unsigned char* NoxBigFile::EntryBuffer::Room(size_t count)
{
    if (count > size)
    {
        bytes.reset(new unsigned char[count]);
        size = count;
    }
    return bytes.get();
}

NoxBigFile::PackedSource NoxBigFile::WriteEntry(const NoxBigFileInfo& entry, EntryBuffer& buffer)
{
    const unsigned int nameLength = entry.m_Name.Length();
    const size_t size = static_cast<size_t>(entry.m_Size);
    SourceFile source(m_pManager);
    source.OpenFromDisk(entry.m_Name);
    // A file that has shrunk since it was listed would leave the later offsets wrong. One that has
    // grown is packed up to the listed size, but is not counted as steady below.
    if (source.GetSize() < entry.m_Size)
        throw NoxException("Failed to read a file while creating big file (file \"" + ToPathText(entry.m_Name) +
                               "\")",
                           __FILE__, __LINE__);
    struct stat before, after;
    // Taken before the reading and compared with a second status after it, both from the open
    // stream, so replacing the path in between does not mix up two files.
    const bool known = m_Recording && ::fstat(fileno(source.GetSystemFile()), &before) == 0;
    // The sizes, the name and the data are gathered in one buffer, so the record goes out in a
    // single write.
    const size_t count = 8 + nameLength + size;
    unsigned char* const bytes = buffer.Room(count);
    noxbytes::WriteLE32(bytes, size);
    noxbytes::WriteLE32(bytes + 4, nameLength);
    for (unsigned int c = 0; c < nameLength; ++c)
        bytes[8 + c] = static_cast<unsigned char>(*entry.m_Name[c] & 0xFF);
    source.Rewind();
    if (size != 0)
        source.Read(bytes + 8 + nameLength, 1, static_cast<long>(size));
    PackedSource packed;
    // True only when recording, with the same status before and after and a file no longer than
    // what was packed.
    packed.m_Steady = known && ::fstat(fileno(source.GetSystemFile()), &after) == 0 &&
                      SameStatus(before, after) && static_cast<uint64_t>(after.st_size) == size;
    if (known)
        packed.m_Identity = NoxArchiveRecord::CopyOf(before);
    source.Close();
    Write(bytes, 1, count);
    // The bytes are hashed once, as packed: the record and the packer's check both take these.
    packed.m_Content = NoxFileFingerprint::Of(bytes + 8 + nameLength, size, packed.m_Pieces);
    return packed;
}

// Looks for a plain file of the entry's name beside the archive. If it holds the packed bytes and
// was last changed before the archive was begun, its identity is noted at once; if it was changed
// later, it goes on the late list. A missing or different file is no error, and the entry simply
// has no copy.
NoxArchiveRecord::Entry NoxBigFile::NoteCopyBeside(const std::string& beside, const std::string& entryName,
                                                   const PackedSource& packed, const struct stat& begun,
                                                   std::vector<LateCopy>& late)
{
    NoxArchiveRecord::Entry noted;
    struct stat copy;
    bool holds = false;
    if (::stat(beside.c_str(), &copy) == 0 && S_ISREG(copy.st_mode))
    {
        // The source itself needs no second reading: unchanged while it was packed, it holds what was packed.
        if (copy.st_dev == packed.m_Identity.m_Device && copy.st_ino == packed.m_Identity.m_Number)
            holds = packed.m_Steady && NoxArchiveRecord::CopyOf(copy) == packed.m_Identity &&
                    static_cast<uint64_t>(copy.st_size) == packed.m_Content.GetSize();
        else
            holds = static_cast<uint64_t>(copy.st_size) == packed.m_Content.GetSize() &&
                    HoldsContent(beside, packed.m_Content, copy);
    }
    if (holds && NoxArchiveRecord::ChangedBefore(copy, begun))
    {
        noted.m_HasCopy = true;
        noted.m_Copy = NoxArchiveRecord::CopyOf(copy);
    }
    else if (holds)
        late.push_back({beside, entryName, copy});
    return noted;
}

void NoxBigFile::VouchForLateCopies(const std::vector<LateCopy>& late, NoxArchiveRecord& record)
{
    // A copy changed in the same tick of the clock as the archive was begun is read again once the clock has
    // passed its change: the packing's writes mark the time.
    struct stat written;
    // Buffered bytes are flushed first, so that the status reflects the writes made so far and its
    // time is as late as it can be.
    if (std::fflush(m_pFile) != 0 || ::fstat(fileno(m_pFile), &written) != 0)
        throw WriteError(__LINE__);
    for (const LateCopy& copy : late)
    {
        struct stat again;
        // Needs Save to have added every late entry to the record before this call, as the result
        // of Find is used without a test.
        NoxArchiveRecord::Entry noted = *record.Find(copy.name);
        // The change must now lie before the archive's time, and the file must still hold the
        // content under the very status seen at first. A copy that fails this stays unnoted, while
        // its entry keeps its hashes.
        if (NoxArchiveRecord::ChangedBefore(copy.status, written) &&
            HoldsContent(copy.path, noted.m_Content, again) && SameStatus(again, copy.status))
        {
            noted.m_HasCopy = true;
            noted.m_Copy = NoxArchiveRecord::CopyOf(again);
            record.Add(copy.name, noted);
        }
    }
}

// The offset must be the one WriteTable returned, because the table already points there. The
// stream stands at that place once each entry has been written at its listed size.
void NoxBigFile::WriteRecord(const NoxArchiveRecord& record, uint64_t offset)
{
    const std::string text = record.ToText();
    const size_t nameLength = std::strlen(NoxArchiveRecord::ENTRY_NAME);
    if (offset + 8 + nameLength + text.size() > kMaxArchiveSize)
        throw FileError("The big file would grow beyond 4 GB", __FILE__, __LINE__);
    std::vector<unsigned char> bytes(8 + nameLength);
    noxbytes::WriteLE32(bytes.data(), text.size());
    noxbytes::WriteLE32(bytes.data() + 4, nameLength);
    std::memcpy(bytes.data() + 8, NoxArchiveRecord::ENTRY_NAME, nameLength);
    bytes.insert(bytes.end(), text.begin(), text.end());
    Write(bytes.data(), 1, bytes.size());
    // Brings the record's place in memory into line with the file, as ReadTable would on loading
    // it.
    m_RecordEntry.m_Name = NoxUnicode(NoxArchiveRecord::ENTRY_NAME);
    m_RecordEntry.m_RecordOffset = static_cast<uint32_t>(offset);
    m_RecordEntry.m_Size = static_cast<int32_t>(text.size());
}
