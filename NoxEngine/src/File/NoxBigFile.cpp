#include "NoxBigFile.h"

#include "../Core/NoxByteOrder.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxFilePath.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
constexpr uint64_t kMaxArchiveSize = UINT32_MAX;
// A record's sizes and, for all but the longest names, its name are read in one piece of this size.
constexpr size_t kRecordPeek = 8 + 120;

// Reads at an offset without moving the stream (one call where a seek and a buffered read take two or three).
bool ReadAt(FILE* stream, uint64_t offset, void* buffer, size_t count)
{
    const int fd = fileno(stream);
    char* out = static_cast<char*>(buffer);
    while (count > 0)
    {
        const ssize_t got = ::pread(fd, out, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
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
} // namespace

NoxBigFile::NoxBigFile() : m_Unsaved(false), m_HeldOpen(false)
{
    m_Extension = ".vbf";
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

void NoxBigFile::CheckNewName(const NoxUnicode& name, bool adding) const
{
    const auto found = m_ExactIndex.find(Units(name));
    if (found == m_ExactIndex.end())
        return;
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

void NoxBigFile::AppendEntry(const NoxBigFileInfo& entry)
{
    const uint32_t index = static_cast<uint32_t>(m_Entries.size());
    m_Entries.push_back(entry);
    const std::u16string key = Units(entry.m_Name);
    m_ExactIndex.emplace(key, index);
    m_FoldedIndex.emplace(Folded(key), index); // the first of the names that differ in case or slash only
}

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
    LoadFromDisk(name, folder);
    try
    {
        ReadTable();
    }
    catch (...)
    {
        Close();
        throw;
    }
    m_Unsaved = false;
    Close();
}

void NoxBigFile::ReadTable()
{
    const uint64_t length = m_Size > 0 ? static_cast<uint64_t>(m_Size) : 0;
    unsigned char word[8];
    if (!ReadAt(m_pFile, 0, word, 4))
        throw FileError("Error reading file count from big file", __FILE__, __LINE__);
    const uint64_t count = noxbytes::ReadLE32(word);
    if (4 + 4 * count > length)
        throw FileError("Error reading start indexes from big file", __FILE__, __LINE__);
    std::vector<unsigned char> offsets(static_cast<size_t>(4 * count));
    if (!ReadAt(m_pFile, 4, offsets.data(), offsets.size()))
        throw FileError("Error reading start indexes from big file", __FILE__, __LINE__);

    m_Entries.reserve(m_Entries.size() + static_cast<size_t>(count));
    uint64_t nameBytes = 0;
    std::vector<unsigned char> nameBuffer;
    unsigned char record[kRecordPeek];
    for (uint64_t i = 0; i < count; ++i)
    {
        const uint64_t offset = noxbytes::ReadLE32(offsets.data() + 4 * i);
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
        if (8 + nameLength <= peek)
            nameBuffer.assign(record + 8, record + 8 + nameLength);
        else
        {
            nameBuffer.resize(static_cast<size_t>(nameLength));
            if (!ReadAt(m_pFile, offset + 8, nameBuffer.data(), nameBuffer.size()))
                throw FileError("Error reading path from big file", __FILE__, __LINE__);
        }
        if (size > INT_MAX || offset + 8 + nameLength + size > length)
            throw FileError("Error reading data from big file: an entry runs past the end of the archive", __FILE__,
                            __LINE__);

        NoxBigFileInfo entry;
        entry.m_Name.SetSize(static_cast<unsigned int>(nameLength + 1));
        for (size_t c = 0; c < nameBuffer.size(); ++c)
            *entry.m_Name[static_cast<unsigned int>(c)] =
                static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(nameBuffer[c])));
        *entry.m_Name[static_cast<unsigned int>(nameLength)] = 0;
        entry.m_RecordOffset = static_cast<uint32_t>(offset);
        entry.m_Size = static_cast<int32_t>(size);
        CheckNewName(entry.m_Name, false);
        AppendEntry(entry);
    }
}

int NoxBigFile::GetFileSize(const NoxUnicode& name) const
{
    if (m_Unsaved)
        throw FileError("You tried to get a file size from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    return index < 0 ? 0 : m_Entries[static_cast<size_t>(index)].m_Size;
}

long NoxBigFile::GetFileData(const NoxUnicode& name, char* buffer, long count, long offset)
{
    if (m_Unsaved)
        throw FileError("You tried to get a file data from a unsaved big file", __FILE__, __LINE__);
    const long index = FindEntry(name);
    if (index < 0)
        return 0;
    const NoxBigFileInfo& entry = m_Entries[static_cast<size_t>(index)];
    if (offset < 0 || offset > entry.m_Size || count > entry.m_Size - offset)
        throw FileError("You tried to read to much data from a file in a big file (entry \"" +
                            ToPathText(entry.m_Name) + "\")",
                        __FILE__, __LINE__);
    if (count <= 0 || buffer == nullptr)
        return 0;

    if (m_pFile == nullptr)
        Open(m_Name, NOX_FILE_READ);
    const uint64_t start =
        static_cast<uint64_t>(entry.m_RecordOffset) + 8 + entry.m_Name.Length() + static_cast<uint64_t>(offset);
    if (!ReadAt(m_pFile, start, buffer, static_cast<size_t>(count)))
    {
        Close();
        throw FileError("Can't read the entry \"" + ToPathText(entry.m_Name) + "\" from big file", __FILE__, __LINE__);
    }
    if (!m_HeldOpen)
        Close();
    return count;
}

void NoxBigFile::SetHeldOpen(bool held)
{
    m_HeldOpen = held;
    if (!held)
        Close(); // a save opens and closes its own stream, so what is open here is the one entries are read
                 // from
}

bool NoxBigFile::GetDiskTime(struct timespec& time) const
{
    struct stat info;
    if (m_pFile != nullptr)
    {
        if (::fstat(fileno(m_pFile), &info) != 0)
            return false;
    }
    else
    {
        std::string path;
        if (!FindOnDisk(ToPathText(m_Name), path, &info))
            return false;
    }
    time = info.st_mtim;
    return true;
}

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
        offset = static_cast<uint64_t>(last.m_RecordOffset) + 4 + 8 + last.m_Name.Length() +
                 static_cast<uint64_t>(last.m_Size);
    }
    if (offset + 8 + name.Length() + size > kMaxArchiveSize)
        throw FileError("The big file would grow beyond 4 GB with \"" + ToPathText(name) + "\"", __FILE__, __LINE__);
    for (NoxBigFileInfo& entry : m_Entries)
        entry.m_RecordOffset += 4;

    NoxBigFileInfo entry;
    entry.m_Name = name;
    entry.m_Name.AppendNullCharIfMissing();
    entry.m_RecordOffset = static_cast<uint32_t>(offset);
    entry.m_Size = static_cast<int32_t>(size);
    AppendEntry(entry);
    m_Unsaved = true;
}

void NoxBigFile::Save(const NoxUnicode& name, SAVE_OPTION option)
{
    NoxFile::Save(name, option);
    try
    {
        const uint64_t count = m_Entries.size();
        std::vector<unsigned char> header(static_cast<size_t>(4 + 4 * count));
        noxbytes::WriteLE32(header.data(), count);
        uint64_t offset = 4 + 4 * count;
        for (uint64_t i = 0; i < count; ++i)
        {
            const NoxBigFileInfo& entry = m_Entries[static_cast<size_t>(i)];
            if (offset + 8 + entry.m_Name.Length() + static_cast<uint64_t>(entry.m_Size) > kMaxArchiveSize)
                throw FileError("The big file would grow beyond 4 GB", __FILE__, __LINE__);
            noxbytes::WriteLE32(header.data() + 4 + 4 * i, offset);
            offset += 8 + entry.m_Name.Length() + static_cast<uint64_t>(entry.m_Size);
        }
        Write(header.data(), 1, header.size());

        std::vector<unsigned char> record;
        for (const NoxBigFileInfo& entry : m_Entries)
        {
            const unsigned int nameLength = entry.m_Name.Length();
            const size_t size = static_cast<size_t>(entry.m_Size);
            SourceFile source(m_pManager);
            source.OpenFromDisk(entry.m_Name);
            if (source.GetSize() < entry.m_Size)
                throw NoxException("Failed to read a file while creating big file (file \"" +
                                       ToPathText(entry.m_Name) + "\")",
                                   __FILE__, __LINE__);
            record.resize(8 + nameLength + size);
            noxbytes::WriteLE32(record.data(), size);
            noxbytes::WriteLE32(record.data() + 4, nameLength);
            for (unsigned int c = 0; c < nameLength; ++c)
                record[8 + c] = static_cast<unsigned char>(*entry.m_Name[c] & 0xFF);
            source.Rewind();
            if (size != 0)
                source.Read(record.data() + 8 + nameLength, 1, static_cast<long>(size));
            source.Close();
            Write(record.data(), 1, record.size());
        }
    }
    catch (...)
    {
        AbortWrite();
        throw;
    }
    m_Unsaved = false;
    Close();
}
