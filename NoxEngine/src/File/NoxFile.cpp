#include "NoxFile.h"

#include "NoxFileManager.h"
#include "NoxFilePath.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr size_t kAsciiPiece = 512;

bool IsEmpty(const NoxUnicode& text)
{
    return text.Length() == 0;
}
} // namespace

NoxFile::NoxFile()
    : m_pManager(nullptr), m_ID(0), m_Size(0), m_pData(nullptr), m_pFile(nullptr), m_IsInBigFile(false),
      m_ReadFromArchive(false), m_WriteFailed(false)
{
}

NoxFile::~NoxFile()
{
    // A write still pending here was never finished: the old file is kept.
    CloseStream();
    std::free(m_pData);
}

void NoxFile::Create(NoxFileManager* manager, unsigned int id)
{
    if (m_ID != 0)
        return;
    m_pManager = manager;
    m_ID = id;
}

void NoxFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    const std::string name8 = ToPathText(name);
    CheckName(name8);
    m_Name = name;
    m_Path = folder;
    m_ReadFromArchive = false;
    m_HasSaved = false;
    m_TellPending = false;
    m_ToldShadowedCopy.clear();

    // A copy the game wrote (into the save folder, or one the manager knows it wrote) wins over the archive,
    // unless it can no longer be read: the archive's copy is read then, and that is told.
    const bool diskFirst =
        !IsEmpty(folder) || (m_pManager != nullptr && m_pManager->ReadsDiskCopyFirst(name8));
    std::string found;
    if (diskFirst && m_pManager != nullptr && m_ID != 0 && FindOnDisk(name8, found) &&
        (!IsEmpty(folder) || noxpath::WhyUnreadable(found).empty() ||
         m_pManager->GetFileSizeFromBigFile(name) <= 0))
    {
        Open(name, NOX_FILE_READ);
        // The game's own copy is what was read: a save replaces it only while it still holds that.
        if (IsEmpty(folder))
        {
            m_HasSaved = NoxFileFingerprint::OfFile(found, m_Saved);
            m_SavedPath = found;
            m_SavedWasRead = true;
        }
        return;
    }
    const int archived = m_pManager != nullptr ? m_pManager->GetFileSizeFromBigFile(name) : 0;
    if (archived > 0)
    {
        // A differing copy on disk is looked at when the archive's bytes are first read, not before.
        m_TellPending = IsEmpty(folder);
        m_Size = archived;
        m_IsInBigFile = true;
        m_ReadFromArchive = true;
        return;
    }
    Open(name, NOX_FILE_READ);
}

std::string NoxFile::FoldedName(const std::string& name)
{
    return noxpath::FoldName(name);
}

void NoxFile::LoadFromDisk(const NoxUnicode& name, const NoxUnicode& folder)
{
    CheckName(ToPathText(name));
    m_Name = name;
    m_Path = folder;
    m_ReadFromArchive = false;
    m_HasSaved = false;
    m_TellPending = false;
    m_ToldShadowedCopy.clear();
    Open(name, NOX_FILE_READ);
}

void NoxFile::CheckSaveReplacesWhatWasRead(const NoxUnicode& name) const
{
    if (m_pManager == nullptr || !IsEmpty(m_Path))
        return;
    const std::string unreadable = m_pManager->RefuseReplacingUnreadable(*this, name);
    if (!unreadable.empty())
        throw FileError(unreadable, ToPathText(name), __FILE__, __LINE__);
    const std::string writeProtected = m_pManager->RefuseReplacingWriteProtected(*this, name);
    if (!writeProtected.empty())
        throw FileError(writeProtected, ToPathText(name), __FILE__, __LINE__);
    if (m_HasSaved && name == m_Name)
    {
        std::string found;
        NoxFileFingerprint held;
        // The copy saved or read may be gone, another of the name standing where a load now finds it: that
        // one is judged as any other.
        const bool same = FindOnDisk(ToPathText(name), found) && found == m_SavedPath;
        if (same && NoxFileFingerprint::OfFile(found, held) && held != m_Saved)
            throw FileError(
                "The file \"" + found + "\" is not written over: it was changed since this run " +
                    (m_SavedWasRead ? "read" : "saved") +
                    " it, and the change would be lost. It is left as it is: to keep this run's changes "
                    "instead, move it out of that folder and save again; to read the change, start again "
                    "(this run's unsaved changes are then lost)",
                ToPathText(name), __FILE__, __LINE__);
        if (same || found.empty())
            return;
    }
    // A copy the game wrote is the game's to replace; any other of an archived name only when it holds what
    // the archive does.
    if (!m_ReadFromArchive && m_pManager->WasWritten(ToPathText(name)))
        return;
    const std::string refusal = m_pManager->RefuseReplacing(*this, name, m_ReadFromArchive && name == m_Name);
    if (!refusal.empty())
        throw FileError(refusal, ToPathText(name), __FILE__, __LINE__);
}

void NoxFile::StandFor(const NoxUnicode& name, const Provenance& provenance)
{
    m_Name = name;
    m_ReadFromArchive = provenance.m_ReadFromArchive;
    m_HasSaved = provenance.m_HasSaved;
    m_Saved = provenance.m_Saved;
    m_SavedPath = provenance.m_SavedPath;
    m_SavedWasRead = provenance.m_SavedWasRead;
}

void NoxFile::Save(const NoxUnicode& name, SAVE_OPTION)
{
    if (m_IsInBigFile)
        throw FileError("You tried to save a file that is still open in a Big File", __FILE__, __LINE__);
    CheckSaveReplacesWhatWasRead(name);
    Open(name, NOX_FILE_WRITE);
}

void NoxFile::Open(const NoxUnicode& name, NoxFileAcces mode)
{
    const std::string name8 = ToPathText(name);
    if (mode != NOX_FILE_READ && mode != NOX_FILE_WRITE)
        throw NoxFileException("You tried to open a file with an unhandled file access", __FILE__, __LINE__);
    if (m_pManager == nullptr)
        throw NoxFileException("File manager not defined so file can't be opened (call Create())", __FILE__,
                               __LINE__);
    if (m_ID == 0)
        throw NoxFileException("File ID is not defined so file can't be opened (call Create())", __FILE__,
                               __LINE__);
    const unsigned int extensionLength = m_Extension.Length();
    if (extensionLength != 0)
    {
        const unsigned int nameLength = name.Length();
        bool matches = nameLength >= extensionLength;
        for (unsigned int i = 0; matches && i < extensionLength; ++i)
            matches = *name[nameLength - extensionLength + i] == *m_Extension[i];
        if (!matches)
            throw NoxFileException("The given file name doesn't have the right file extension (file \"" +
                                       name8 + "\")",
                                   __FILE__, __LINE__);
    }
    CheckName(name8);

    if (m_pFile != nullptr)
    {
        // A file already open for reading stays as it is; any other stream is dropped and opened anew,
        // so that a write never lands in a stream left from an earlier, abandoned operation.
        if (mode == NOX_FILE_READ && m_WriteTarget.empty())
            return;
        CloseStream();
    }
    if (mode == NOX_FILE_READ)
        OpenForReading(name8);
    else
    {
        OpenForWriting(name8, name);
        m_WriteTitle = name;
    }
}

std::vector<std::string> NoxFile::Candidates(const std::string& name) const
{
    std::vector<std::string> candidates;
    if (!IsEmpty(m_Path))
    {
        candidates.push_back(ToPathText(m_Path) + name);
        return candidates;
    }
    if (m_pManager != nullptr)
        for (unsigned int i = 0; i < m_pManager->GetMediaPathCount(); ++i)
            candidates.push_back(ToPathText(m_pManager->GetMediaPath(i)) + name);
    candidates.push_back("./" + name);
    candidates.push_back(name);
    return candidates;
}

bool NoxFile::FindOnDisk(const std::string& name, std::string& path, struct stat* info) const
{
    const std::vector<std::string> candidates = Candidates(name);
    struct stat found;
    for (const std::string& candidate : candidates)
    {
        if (!candidate.empty() && ::stat(candidate.c_str(), &found) == 0 && S_ISREG(found.st_mode))
        {
            path = candidate;
            if (info != nullptr)
                *info = found;
            return true;
        }
    }
    // Names were written on a case-insensitive system: read '\' as '/' and ignore case, but only
    // below the folder each candidate names.
    const size_t nameLength = name.size();
    for (const std::string& candidate : candidates)
        if (noxpath::ResolveFolded(candidate, candidate.size() - nameLength, false, path))
            return info == nullptr || ::stat(path.c_str(), info) == 0;
    return false;
}

void NoxFile::OpenForReading(const std::string& name)
{
    std::string path;
    if (!FindOnDisk(name, path))
    {
        if (IsEmpty(m_Path))
        {
            // Something that is no file, or cannot be read, standing at the name is told as it is.
            const std::string why = NoxFileManager::UnreadableCopy(*this, name, path);
            if (!why.empty())
                throw FileError("The file \"" + path + "\" is " + why, name, __FILE__, __LINE__);
            throw FileError("Can't find the file in the media paths or the working folder", name, __FILE__,
                            __LINE__);
        }
        // Loading from an explicit folder a file that is not there makes it, empty, for the caller to fill.
        path = noxpath::NewFilePath(ToPathText(m_Path), name);
        if (!noxpath::CreateEmptyFile(path))
        {
            const std::string why = noxpath::WhyUnreadable(path);
            if (!why.empty())
                throw FileError("The file is " + why, name, __FILE__, __LINE__);
            throw FileError("Can't create the file in its folder", name, __FILE__, __LINE__);
        }
    }
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(path, length);
    if (stream == nullptr)
    {
        const std::string why = noxpath::WhyUnreadable(path);
        throw FileError("Can't open the file for reading" + (why.empty() ? std::string() : ": it is " + why),
                        name, __FILE__, __LINE__);
    }
    if (length > INT_MAX)
    {
        std::fclose(stream);
        throw FileError("The file is too large (2 GB at most)", name, __FILE__, __LINE__);
    }
    m_pFile = stream;
    m_Size = static_cast<int>(length);
}

void NoxFile::OpenForWriting(const std::string& name, const NoxUnicode& title)
{
    std::string target;
    // A new copy of an archived name is spelled as the archive spells it: the copy a load of the archived
    // name finds first, and the one the build would otherwise put beside it under the archive's spelling.
    if (!FindOnDisk(name, target))
        target = noxpath::NewFilePath(IsEmpty(m_Path) ? std::string() : ToPathText(m_Path),
                                      IsEmpty(m_Path) && m_pManager != nullptr
                                          ? ToPathText(m_pManager->ArchivedSpelling(title))
                                          : name);
    std::string temp;
    FILE* stream = noxpath::CreateTempBeside(target, temp);
    if (stream == nullptr)
    {
        const int error = errno;
        throw FileError(std::string("Can't open the file for writing (") + std::strerror(error) + ")", name,
                        __FILE__, __LINE__, error);
    }
    m_pFile = stream;
    m_WriteTarget = target;
    m_WriteTemp = temp;
    m_WriteName = name;
    m_WriteFailed = false;
    m_Writing.reset(m_HashesWrites ? new NoxFileFingerprint::Maker() : nullptr);
}

void NoxFile::Read(void* buffer, long elementSize, long count)
{
    if (elementSize < 0 || count < 0 || (elementSize != 0 && count > LONG_MAX / elementSize))
        throw FileError("You tried to read a negative or impossible amount of data", __FILE__, __LINE__);
    const long total = elementSize * count;
    if (m_IsInBigFile)
    {
        TellShadowedCopyOnce();
        const long read = m_pManager != nullptr
                              ? m_pManager->GetFileDataFromBigFile(m_Name, static_cast<char*>(buffer), total)
                              : 0;
        if (read != total)
            throw FileError("Can't read the file from the big file", __FILE__, __LINE__);
        return;
    }
    if (m_pFile == nullptr)
        throw FileError("You tried to read from a file that isn't open", __FILE__, __LINE__);
    if (total == 0)
        return;
    if (std::fread(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(count), m_pFile) <
        static_cast<size_t>(count))
        throw FileError("Can't read the file: it is shorter than expected", __FILE__, __LINE__);
}

void NoxFile::ReadFrom(long offset, void* buffer, long count)
{
    if (offset < 0 || count < 0 || offset > static_cast<long>(m_Size) ||
        count > static_cast<long>(m_Size) - offset)
        throw FileError("You tried to read past the end of the file", __FILE__, __LINE__);
    if (m_IsInBigFile)
    {
        TellShadowedCopyOnce();
        const long read =
            m_pManager != nullptr && count > 0
                ? m_pManager->GetFileDataFromBigFile(m_Name, static_cast<char*>(buffer), count, offset)
                : 0;
        if (read != count)
            throw FileError("Can't read the file from the big file", __FILE__, __LINE__);
        return;
    }
    if (m_pFile == nullptr)
        throw FileError("You tried to read from a file that isn't open", __FILE__, __LINE__);
    if (std::fseek(m_pFile, offset, SEEK_SET) != 0)
        throw FileError("Can't read the file: it is shorter than expected", __FILE__, __LINE__);
    Read(buffer, 1, count);
}

void NoxFile::TellShadowedCopyOnce()
{
    if (!m_TellPending || m_pManager == nullptr)
        return;
    m_TellPending = false;
    m_ToldShadowedCopy = m_pManager->TellShadowedCopy(*this, m_Name);
}

void NoxFile::Write(const void* buffer, unsigned long elementSize, unsigned long count)
{
    if (m_IsInBigFile)
        throw FileError("You tried to write to a file that is in a Big File", __FILE__, __LINE__);
    if (m_pFile == nullptr)
        throw FileError("You tried to write to a file that isn't open", __FILE__, __LINE__);
    if (elementSize == 0 || count == 0)
        return;
    if (std::fwrite(buffer, elementSize, count, m_pFile) < count)
    {
        m_WriteFailed = true;
        throw WriteError(__LINE__);
    }
    if (m_Writing)
        m_Writing->Add(buffer, elementSize * count);
}

void NoxFile::WriteUnicodeAsASCII(const NoxUnicode& text)
{
    if (m_IsInBigFile)
        throw NoxFileException("You tried to write to a file that is in a Big File", __FILE__, __LINE__);
    if (m_pFile == nullptr)
        throw NoxFileException("You tried to write to a file that isn't open", __FILE__, __LINE__);
    const unsigned int length = text.Length();
    char piece[kAsciiPiece];
    for (unsigned int start = 0; start < length; start += kAsciiPiece)
    {
        const size_t count = length - start < kAsciiPiece ? length - start : kAsciiPiece;
        for (size_t i = 0; i < count; ++i)
            piece[i] = static_cast<char>(*text[start + static_cast<unsigned int>(i)] & 0xFF);
        if (std::fwrite(piece, 1, count, m_pFile) != count)
        {
            m_WriteFailed = true;
            throw WriteError(__LINE__);
        }
        if (m_Writing)
            m_Writing->Add(piece, count);
    }
}

void NoxFile::Close()
{
    m_IsInBigFile = false;
    if (m_pFile == nullptr)
        return;
    if (m_WriteTarget.empty() || m_WriteFailed)
    {
        CloseStream();
        return;
    }
    FILE* stream = m_pFile;
    const std::string target = m_WriteTarget;
    const std::string temp = m_WriteTemp;
    const std::string name = m_WriteName;
    const NoxUnicode title = m_WriteTitle;
    m_pFile = nullptr;
    m_WriteTarget.clear();
    m_WriteTemp.clear();
    m_WriteName.clear();
    // A copy that stands for an archived one must win in later runs too; the root is the media path or
    // working folder the name was placed under. A kill at any step leaves what was read before or the save
    // read: the name is listed first as holding what is saved (a copy that stands there holds something else
    // and stays as it was read), then the copy is put in place, then the name is listed for good.
    const bool keep = m_pManager != nullptr && IsEmpty(m_Path) && target.size() >= name.size() &&
                      m_pManager->GetFileSizeFromBigFile(title) > 0;
    const std::string root = keep ? target.substr(0, target.size() - name.size()) : std::string();
    // Listed as the copy is spelled on disk, which may differ from the name asked in case.
    const std::string spelled = keep ? target.substr(root.size()) : std::string();
    const NoxFileFingerprint holding = m_Writing ? m_Writing->Get() : NoxFileFingerprint();
    if (keep && m_Writing)
    {
        try
        {
            m_pManager->KeepWrittenName(spelled, root, holding, false);
        }
        catch (...)
        {
            std::fclose(stream);
            ::unlink(temp.c_str());
            m_Writing.reset();
            throw;
        }
    }
    if (!noxpath::CommitTemp(stream, temp, target))
    {
        const int error = errno;
        m_Writing.reset();
        throw FileError(std::string("Can't write to file (") + std::strerror(error) + ")", target, __FILE__,
                        __LINE__, error);
    }
    if (keep && m_Writing)
        m_pManager->KeepWrittenName(spelled, root, holding, true);
    if (IsEmpty(m_Path) && title == m_Name)
    {
        // What was saved is what a load of the name reads from now on.
        m_HasSaved = m_Writing != nullptr;
        m_SavedWasRead = false;
        m_Saved = holding;
        m_SavedPath = target;
        m_ReadFromArchive = false;
    }
    // A name an archive holds is known by its list, the copy by what it holds.
    if (m_pManager != nullptr && !keep)
        m_pManager->NoteWrittenName(name);
    m_Writing.reset();
}

void NoxFile::AbortWrite()
{
    if (!m_WriteTarget.empty())
        CloseStream();
}

void NoxFile::CloseStream()
{
    if (m_pFile == nullptr)
        return;
    std::fclose(m_pFile);
    m_pFile = nullptr;
    if (!m_WriteTemp.empty())
        ::unlink(m_WriteTemp.c_str());
    m_WriteTarget.clear();
    m_WriteTemp.clear();
    m_WriteName.clear();
    m_WriteFailed = false;
    m_Writing.reset();
}

void NoxFile::Rewind()
{
    if (m_pFile != nullptr)
        std::rewind(m_pFile);
}

std::vector<unsigned char> NoxFile::ReadAllAndClose()
{
    std::vector<unsigned char> bytes;
    try
    {
        bytes.resize(m_Size > 0 ? static_cast<size_t>(m_Size) : 0);
        if (!bytes.empty())
            Read(bytes.data(), 1, static_cast<long>(bytes.size()));
    }
    catch (...)
    {
        Close();
        throw;
    }
    Close();
    return bytes;
}

NoxFile::Block NoxFile::ReadAllIntoBlockAndClose()
{
    Block block;
    try
    {
        if (m_Size > 0)
        {
            block.reset(static_cast<char*>(std::malloc(static_cast<size_t>(m_Size))));
            if (block == nullptr)
                throw FileError("Not enough memory to read the file", __FILE__, __LINE__);
            Read(block.get(), 1, static_cast<long>(m_Size));
        }
    }
    catch (...)
    {
        Close();
        throw;
    }
    Close();
    return block;
}

void NoxFile::SetData(char* block)
{
    if (block != m_pData)
        std::free(m_pData);
    m_pData = block;
}

std::string NoxFile::ToPathText(const NoxUnicode& text)
{
    std::string out;
    const unsigned int length = text.Length();
    out.reserve(length);
    for (unsigned int i = 0; i < length; ++i)
    {
        const unsigned int unit = *text[i];
        if (unit == 0)
            break; // what follows an inner NUL never reaches the file system
        if (unit < 0x80)
            out.push_back(static_cast<char>(unit));
        else if (unit >= 0xFF80)
            out.push_back(static_cast<char>(unit & 0xFF)); // an 8-bit byte widened by the text type
        else if (unit < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
        else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && *text[i + 1] >= 0xDC00 &&
                 *text[i + 1] <= 0xDFFF)
        {
            const unsigned int code = 0x10000 + ((unit - 0xD800) << 10) + (*text[i + 1] - 0xDC00u);
            ++i;
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            out.push_back('?');
        else
        {
            out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return out;
}

bool NoxFile::IsConfinedName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void NoxFile::CheckName(const std::string& name) const
{
    if (name.empty())
        throw NoxFileException("The file name is empty", __FILE__, __LINE__);
    if (!IsConfinedName(name))
        throw FileError("File names must stay inside the data and save folders: absolute names and '..' are "
                        "refused",
                        name, __FILE__, __LINE__);
}

NoxFileException NoxFile::FileError(const std::string& text, const std::string& name, const char* sourceFile,
                                    int line, int systemError)
{
    return NoxFileException(text + " (file \"" + name + "\")", sourceFile, line, systemError);
}

NoxFileException NoxFile::WriteError(int line) const
{
    const int error = errno;
    const std::string reason = error != 0 ? std::strerror(error) : "the stream refused the data";
    return FileError("Can't write to file (" + reason + ")",
                     m_WriteTarget.empty() ? NameText() : m_WriteTarget, __FILE__, line, error);
}

void NoxFile::RemoveStaleTemporaries(const std::string& target)
{
    noxpath::RemoveStaleTemps(target);
}

void NoxFile::RemoveStaleTemporariesIn(const std::string& folder)
{
    noxpath::RemoveStaleTempsIn(folder);
}

FILE* NoxFile::OpenPlainFile(const std::string& path, long long& length)
{
    return noxpath::OpenRegularForReading(path, length);
}

NoxFileException NoxFile::FileError(const std::string& text, const char* sourceFile, int line) const
{
    return FileError(text, NameText(), sourceFile, line);
}
