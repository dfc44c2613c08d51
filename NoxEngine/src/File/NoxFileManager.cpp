/*
 * Owns the registered file objects and decides between a loose copy on disk and the copy in an
 * archive. Archives are searched in the order they were added, passing over empty entries. What
 * the game writes is remembered as folded names for this run, and in a list on disk per root that
 * pairs names with content fingerprints. WasWritten draws on both, so a later run knows a saved
 * copy by what it holds. Other methods compare copies and word the messages that warn of a copy
 * passed over or refuse to replace one.
 */
#include "NoxFileManager.h"

#include "NoxBigFile.h"
#include "NoxFile.h"
#include "NoxFileFingerprint.h"
#include "NoxFilePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The name is appended directly to a root. Its leading dot also keeps the list out of the search
// for case twins, which skips such names.
char const* const NoxFileManager::kWrittenList = ".NoxWrittenFiles";

namespace
{
// The list is a handful of names; anything far larger is not one the game wrote.
constexpr long long kWrittenListLimit = 1 << 20;

// Compared in pieces this large: each piece read from an archive opens it again.
constexpr long kComparePiece = 1 << 20;

// "./" and "" both name the working folder.
std::string RootKey(const std::string& root)
{
    // Both spellings must give one key, or the working folder would get two separate lists in
    // m_KeptNames. The key is also the prefix put before a name to form its path.
    return root == "./" ? std::string() : root;
}
} // namespace

NoxFileManager::NoxFileManager() : m_FileCapacity(kFileStep), m_NextID(0)
{
    m_Files.reserve(kFileStep);
}

NoxFileManager::~NoxFileManager()
{
    // Registered files belong to the manager from AddNoxFile on, archives included; m_BigFiles
    // only points at some of them.
    for (NoxFile* file : m_Files)
        delete file;
}

void NoxFileManager::AddNoxFile(NoxFile* file)
{
    // Both refusals come before the file is stored, so after an exception the manager does not own
    // it.
    if (file == nullptr)
        throw NoxFileException("You tried to add a null file", __FILE__, __LINE__);
    for (const NoxFile* registered : m_Files)
        if (registered->GetID() == file->GetID())
            throw NoxFileException("You tried to add a file that already exists", __FILE__, __LINE__);
    // The reserved room grows by a fixed step, and m_FileCapacity is the manager's own count of
    // it, which DeleteNoxFile and DeleteAllFiles lower again.
    if (m_Files.size() == m_FileCapacity)
    {
        m_FileCapacity += kFileStep;
        m_Files.reserve(m_FileCapacity);
    }
    m_Files.push_back(file);
}

void NoxFileManager::DeleteNoxFile(NoxFile* file)
{
    auto found = m_Files.end();
    // Matched by ID, not by address: the object deleted below is the registered one, which need
    // not be the pointer passed in.
    if (file != nullptr)
        found =
            std::find_if(m_Files.begin(), m_Files.end(),
                         [file](const NoxFile* registered) { return registered->GetID() == file->GetID(); });
    if (found == m_Files.end())
        throw NoxFileException("You tried to delete a file that doesn't exists", __FILE__, __LINE__);
    NoxFile* victim = *found;
    m_Files.erase(found);
    // An archive deleted here must not stay in the lookups.
    unsigned int index = 0;
    // The cast needs a living object, so it comes before the delete. The loop goes on until Find
    // reports no further occurrence, so an archive entered more than once leaves no dangling
    // pointer.
    NoxBigFile* asArchive = dynamic_cast<NoxBigFile*>(victim);
    while (asArchive != nullptr && m_BigFiles.Find(asArchive, index))
        m_BigFiles.RemoveIndex(index);
    delete victim;
    // Takes off one step once more than a step is unused: with a capacity of two steps that
    // happens when fewer than one step of files remain. The vector's memory is not given back
    // here.
    if (m_FileCapacity - m_Files.size() > kFileStep)
        m_FileCapacity -= kFileStep;
}

void NoxFileManager::DeleteAllFiles()
{
    std::vector<NoxFile*> files;
    // The lists are emptied before the first delete, so the manager refers to none of the files
    // while they are being destroyed.
    files.swap(m_Files);
    m_BigFiles.Clear();
    for (NoxFile* file : files)
        delete file;
    if (m_FileCapacity > kFileStep)
        m_FileCapacity = kFileStep;
}

NoxFile* NoxFileManager::GetFile(const NoxUnicode& name) const
{
    // With several files of the same name, the one registered first is returned; null means that
    // none has it.
    for (NoxFile* file : m_Files)
        if (file->m_Name == name)
            return file;
    return nullptr;
}

void NoxFileManager::AddMediaPath(const NoxUnicode& folder)
{
    const unsigned int length = folder.Length();
    // Roots are joined to names by plain concatenation, so a folder must end in a separator;
    // without one, "Data" and "a.txt" would become "Dataa.txt". An empty folder is stored
    // unchanged, since a slash would turn it into the root of the file system.
    if (length != 0)
    {
        const char16_t last = *folder[length - 1];
        if (last != u'\\' && last != u'/')
        {
            NoxUnicode withSlash = folder;
            withSlash.AppendNullCharIfMissing();
            withSlash += "/";
            m_MediaPaths.Add(withSlash);
            return;
        }
    }
    m_MediaPaths.Add(folder);
}

NoxUnicode NoxFileManager::GetMediaPath(unsigned int index) const
{
    return m_MediaPaths[index];
}

NoxBigFile* NoxFileManager::AddBigFile(const NoxUnicode& name)
{
    NoxBigFile* archive = GetOrLoadFile<NoxBigFile>(name);
    m_BigFiles.Add(archive);
    // An archive added after HoldArchivesOpen takes on the setting then in force, so the order of
    // the two calls does not matter.
    archive->SetHeldOpen(m_ArchivesHeld);
    return archive;
}

void NoxFileManager::HoldArchivesOpen(bool held)
{
    m_ArchivesHeld = held;
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
        m_BigFiles[i]->SetHeldOpen(held);
}

int NoxFileManager::GetFileSizeFromBigFile(const NoxUnicode& name) const
{
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
    {
        const int size = m_BigFiles[i]->GetFileSize(name);
        // An empty entry counts as absent, so a later archive may still answer, and 0 stands for
        // both "empty" and "not found".
        if (size > 0)
            return size;
    }
    return 0;
}

// Gives the name as the archive writes it, or the name passed in when no archive holds it with
// content or the archive gives an empty spelling.
NoxUnicode NoxFileManager::ArchivedSpelling(const NoxUnicode& name) const
{
    const NoxBigFile* archive = ArchiveHolding(name);
    const NoxUnicode spelled = archive != nullptr ? archive->GetEntryName(name) : NoxUnicode();
    return spelled.Length() != 0 ? spelled : name;
}

long NoxFileManager::GetFileDataFromBigFile(const NoxUnicode& name, char* buffer, long count,
                                            long offset) const
{
    // The archive that answers is the one GetFileSizeFromBigFile names: an empty entry in an earlier
    // archive is passed over rather than refusing the read.
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
    {
        if (m_BigFiles[i]->GetFileSize(name) <= 0)
            continue;
        const long read = m_BigFiles[i]->GetFileData(name, buffer, count, offset);
        // An archive that lists the name but delivers nothing for this offset does not end the
        // search; 0 is returned once the archives are used up.
        if (read > 0)
            return read;
    }
    return 0;
}

void NoxFileManager::NoteWrittenName(const std::string& name)
{
    // Lasts for this run only and is stored folded, so a later question in another case finds it.
    // KeepWrittenName is what carries a name over to the next run.
    m_WrittenNames.insert(noxpath::FoldName(name));
}

// Records on disk what a written copy holds, in two steps around putting it in place. If the list
// says A and B is being saved, a call with placed false makes it A and B, and a call with placed
// true leaves B alone. Should the run end between the two, the copy is recognised whichever
// content it has.
void NoxFileManager::KeepWrittenName(const std::string& name, const std::string& root,
                                     const NoxFileFingerprint& holding, bool placed)
{
    KeptList& kept = KeptNames(root);
    std::vector<NoxFileFingerprint>& held = kept.names[name];
    // Nothing is saved when the list already says this. A placed copy needs to be the sole entry;
    // a coming one needs only to be among them.
    if (placed ? held.size() == 1 && held.front() == holding
               : std::find(held.begin(), held.end(), holding) != held.end())
        return;
    const KeptList before = kept;
    // A copy in place holds what it was last written with; while it is put in place, what it held before
    // stays too.
    if (placed)
        held.assign(1, holding);
    else
        held.push_back(holding);
    try
    {
        SaveKeptNames(root);
    }
    catch (...)
    {
        kept = before; // not on disk, so the next save tries again
        throw;
    }
}

// The path must begin with the root's key, which is cut off to get the name as listed. The name is
// looked up in its exact case, and the file is read and hashed only when it is listed. A copy that
// was changed since, or that cannot be read, is not recognised.
bool NoxFileManager::KeptUnder(const std::string& root, const std::string& path) const
{
    const std::string key = RootKey(root);
    const KeptList& kept = KeptNames(root);
    const auto found = kept.names.find(path.substr(key.size()));
    NoxFileFingerprint held;
    return found != kept.names.end() && NoxFileFingerprint::OfFile(path, held) &&
           std::find(found->second.begin(), found->second.end(), held) != found->second.end();
}

// A linear search over the folded names, since the list is keyed by exact spelling. It looks at
// names alone and reads none of the copies.
bool NoxFileManager::ListsFolded(const std::string& root, const std::string& folded) const
{
    const KeptList& kept = KeptNames(root);
    return std::any_of(kept.names.begin(), kept.names.end(),
                       [&folded](const std::pair<const std::string, std::vector<NoxFileFingerprint>>& entry)
                       { return noxpath::FoldName(entry.first) == folded; });
}

// Asks whether a list of the working folder or of a media path has the name in exactly this case,
// whatever its copy holds now and even if that copy cannot be read.
bool NoxFileManager::ListsSpelled(const std::string& name) const
{
    if (KeptNames(std::string()).names.count(name) != 0)
        return true;
    for (unsigned int i = 0; i < m_MediaPaths.GetSize(); ++i)
        if (KeptNames(NoxFile::ToPathText(m_MediaPaths[i])).names.count(name) != 0)
            return true;
    return false;
}

bool NoxFileManager::WasWritten(const std::string& name) const
{
    const std::string folded = noxpath::FoldName(name);
    // A name noted in this run is answered at once, without looking at the disk.
    if (m_WrittenNames.count(folded) != 0)
        return true;
    // The roots in the order a load looks in them; the copy judged is the one it finds, the name as it is
    // spelled first, then in any case.
    std::vector<std::string> roots;
    for (unsigned int i = 0; i < m_MediaPaths.GetSize(); ++i)
        roots.push_back(NoxFile::ToPathText(m_MediaPaths[i]));
    roots.push_back(std::string());
    // Spares the disk for names that no list mentions in any case, before the searches below.
    if (std::none_of(roots.begin(), roots.end(),
                     [this, &folded](const std::string& root) { return ListsFolded(root, folded); }))
        return false;
    // The first copy found settles the answer. If the first root has an unlisted copy and the
    // second a listed one, the result is false, because a load would take the first.
    for (const std::string& root : roots)
    {
        const std::string path = RootKey(root) + name;
        if (noxpath::IsRegularFile(path))
            return KeptUnder(root, path);
    }
    // Entered only when no root has the exact spelling, so an exact match in the last root wins
    // over a folded one in the first.
    for (const std::string& root : roots)
    {
        const std::string key = RootKey(root);
        std::string path;
        if (noxpath::ResolveFolded(key + name, key.size(), false, path))
            return KeptUnder(root, path);
    }
    return false;
}

bool NoxFileManager::ReadsDiskCopyFirst(const std::string& name) const
{
    return WasWritten(name);
}

NoxBigFile* NoxFileManager::ArchiveHolding(const NoxUnicode& name) const
{
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
        if (m_BigFiles[i]->GetFileSize(name) > 0)
            return m_BigFiles[i];
    return nullptr;
}

// Returns why the copy on disk cannot be read and sets path to that copy; an empty result means
// nothing stands in the way. When the disk search finds no file, the candidate paths are tried in
// turn, which brings to light things such as a link that leads nowhere.
std::string NoxFileManager::UnreadableCopy(const NoxFile& file, const std::string& name, std::string& path)
{
    if (file.FindOnDisk(name, path))
        return noxpath::WhyUnreadable(path);
    for (const std::string& candidate : file.Candidates(name))
    {
        const std::string why = noxpath::WhyUnreadable(candidate);
        if (!why.empty())
        {
            path = candidate;
            return why;
        }
    }
    return std::string();
}

// Returns the archive whose entry differs from the loose copy, or null when they agree or there is
// nothing to compare. The checks run from cheap to costly: sizes, the record of the copy, then the
// content. trustRecordedCopy allows an answer from the record without reading the copy;
// RefuseReplacing passes false, so the content is read before a file is replaced.
const NoxBigFile* NoxFileManager::DifferingLooseCopy(const NoxFile& file, const NoxUnicode& name,
                                                     std::string& loose, bool trustRecordedCopy) const
{
    const std::string name8 = NoxFile::ToPathText(name);
    struct stat looseStat;
    if (!file.FindOnDisk(name8, loose, &looseStat))
        return nullptr;
    NoxBigFile* archive = ArchiveHolding(name);
    if (archive == nullptr)
        return nullptr;
    const long size = archive->GetFileSize(name);
    // Different sizes already prove different content, so neither copy is read.
    if (looseStat.st_size != size)
        return archive;
    // What the copy holds decides, never its size or date. The record of what the archive holds spares
    // reading the archive, and reading a copy it vouches for that has not been changed since.
    const NoxArchiveRecord::Entry* recorded = archive->FindRecorded(name);
    if (recorded != nullptr && trustRecordedCopy && recorded->m_HasCopy &&
        recorded->m_Copy == NoxArchiveRecord::CopyOf(looseStat))
        return nullptr;
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(loose, length);
    if (stream == nullptr)
        return nullptr;
    // The size is compared again, because the file opened now may no longer be the one the earlier
    // stat described.
    bool differs = length != size;
    if (!differs && recorded != nullptr)
    {
        NoxFileFingerprint held;
        // A copy that fails while being read counts as differing, as a short read does in the
        // comparison further down.
        differs = !NoxFileFingerprint::OfStream(stream, held) || held != recorded->m_Content;
        // A copy is told as differing from the archive only when the record is true of the archive's entry.
        if (differs)
        {
            try
            {
                archive->CheckEntry(name);
            }
            catch (...)
            {
                // CheckEntry may throw, and the stream is a plain pointer, so it has to be closed
                // before the exception goes on.
                std::fclose(stream);
                throw;
            }
        }
    }
    else if (!differs)
    {
        // Without a record both copies are compared piece by piece, which bounds the memory used.
        // An entry of 2621440 bytes takes three rounds, of 1048576, 1048576 and 524288 bytes. The
        // size is above 0 here, since ArchiveHolding passes over empty entries.
        std::vector<char> onDisk(static_cast<size_t>(std::min<long>(size, kComparePiece)));
        std::vector<char> archived(onDisk.size());
        for (long offset = 0; offset < size && !differs; offset += kComparePiece)
        {
            const long count = std::min<long>(size - offset, kComparePiece);
            differs = std::fread(onDisk.data(), 1, static_cast<size_t>(count), stream) !=
                          static_cast<size_t>(count) ||
                      GetFileDataFromBigFile(name, archived.data(), count, offset) != count ||
                      std::memcmp(onDisk.data(), archived.data(), static_cast<size_t>(count)) != 0;
        }
    }
    std::fclose(stream);
    return differs ? archive : nullptr;
}

std::string NoxFileManager::TellShadowedCopy(const NoxFile& file, const NoxUnicode& name)
{
    const std::string name8 = NoxFile::ToPathText(name);
    // The name is marked before anything is checked, so one name is looked into once per run, in
    // whatever case it comes and whether or not there was something to tell.
    if (!m_ShadowChecked.insert(noxpath::FoldName(name8)).second)
        return std::string();
    std::string loose;
    std::string text;
    const std::string unreadable = UnreadableCopy(file, name8, loose);
    if (!unreadable.empty())
    {
        const NoxBigFile* archive = ArchiveHolding(name);
        // With no archive copy nothing is read in place of the unreadable file, so this message
        // would not be true.
        if (archive == nullptr)
            return std::string();
        text = "The file \"" + loose + "\" is not read: it is " + unreadable + ". The archive \"" +
               NoxFile::ToPathText(archive->GetName()) + "\" holds a copy of \"" + name8 +
               "\", which is read instead.";
        if (ListsSpelled(name8))
            text += " The game saved the file there, and reads it again once it can.";
    }
    else
    {
        // A copy the game wrote is read whenever it can be: one found here is gone.
        const NoxBigFile* archive =
            ReadsDiskCopyFirst(name8) ? nullptr : DifferingLooseCopy(file, name, loose, true);
        if (archive == nullptr)
            return std::string();
        text = "The file \"" + loose + "\" is not read: the archive \"" +
               NoxFile::ToPathText(archive->GetName()) + "\" holds another copy of \"" + name8 +
               "\", which is read instead.";
        const std::string advice = AdviceFor(name8);
        if (!advice.empty())
            text += " " + advice;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    return text;
}

std::string NoxFileManager::RefuseReplacingUnreadable(const NoxFile& file, const NoxUnicode& name) const
{
    std::string loose;
    const std::string unreadable = UnreadableCopy(file, NoxFile::ToPathText(name), loose);
    if (unreadable.empty())
        return std::string();
    // A file that is there but may not be read can be given the right again, with the right to be written
    // when it lacks that too (the next save would ask it); anything else is moved away.
    const bool rights = unreadable.compare(0, 12, "not readable") == 0;
    const bool unwritable = rights && !RefuseReplacingWriteProtected(file, name).empty();
    return "The file \"" + loose + "\" is not written over: it is " + unreadable +
           ", so what it holds, which would be lost, cannot be told. It is left as it is: to save, " +
           (!rights ? "move it out of that folder"
            : unwritable
                ? "give it the rights to be read and written again (chmod u+rw) or move it out of that "
                  "folder"
                : "give it the right to be read again (chmod u+r) or move it out of that folder") +
           ", and save again";
}

// Saving through a temporary file and a rename needs rights on the folder, not on the file
// replaced, so the system itself would not stop it. This check is what honours the file's write
// protection.
std::string NoxFileManager::RefuseReplacingWriteProtected(const NoxFile& file, const NoxUnicode& name) const
{
    std::string found;
    struct stat info;
    if (!file.FindOnDisk(NoxFile::ToPathText(name), found, &info))
        return std::string();
    // Both tests are needed: access succeeds for the superuser even when no write bit is set, and
    // a set bit may belong to another user.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(found.c_str(), W_OK) == 0)
        return std::string();
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned int>(info.st_mode & 0777));
    return "The file \"" + found + "\" is not written over: it is write-protected (mode " + mode +
           "), which asks that it be kept as it is. It is left as it is: to save, give it the right to be "
           "written again (chmod u+w) or move it out of that folder, and save again";
}

// Builds the refusal for a save that would replace a loose copy differing from the archive's; an
// empty text means no objection. The flag read only adds to the wording that this run used the
// loose copy.
std::string NoxFileManager::RefuseReplacing(const NoxFile& file, const NoxUnicode& name, bool read) const
{
    std::string loose;
    const NoxBigFile* archive = DifferingLooseCopy(file, name, loose, false);
    if (archive == nullptr)
        return std::string();
    const std::string name8 = NoxFile::ToPathText(name);
    const std::string advice = AdviceFor(name8);
    // What would be lost is the copy on disk: the archive's copy stays in the archive.
    return "The file \"" + loose +
           "\" is not written over: it holds what the game did not write, which would be lost (it differs "
           "from the copy of \"" +
           name8 + "\" in the archive \"" + NoxFile::ToPathText(archive->GetName()) + "\"" +
           (read ? ", which this run read and changed instead of it" : std::string()) +
           "). It is left as it is: to save, move it out of that folder first" +
           (advice.empty() ? std::string() : ". " + advice);
}

// Lists the folders once and keeps the result, so files that appear later in the run are not
// noticed. TellCaseTwins and CaseTwinsOf share it.
const NoxFileManager::CaseTwinList& NoxFileManager::CaseTwins() const
{
    if (m_CaseTwins)
        return *m_CaseTwins;
    m_CaseTwins.reset(new CaseTwinList());
    std::vector<std::string> roots;
    for (unsigned int i = 0; i < m_MediaPaths.GetSize(); ++i)
        roots.push_back(NoxFile::ToPathText(m_MediaPaths[i]));
    roots.push_back("./");
    for (const std::string& root : roots)
    {
        // A folder entered twice as a media path is listed once, so its twins are not told twice.
        if (std::any_of(m_CaseTwins->begin(), m_CaseTwins->end(),
                        [&root](const CaseTwinList::value_type& seen) { return seen.first == root; }))
            continue;
        std::map<std::string, std::vector<std::string>> byFolded;
        for (const std::string& name : noxpath::PlainFilesIn(root))
            if (!name.empty() && name[0] != '.') // the game's own hidden files (lists, temporary files)
                byFolded[noxpath::FoldName(name)].push_back(name);
        // Keeps the groups with more than one spelling: "Save.dat" and "SAVE.DAT" share the key
        // "save.dat" and stay, while a name on its own is dropped. erase returns the next element,
        // so the loop must not step on after it.
        for (auto it = byFolded.begin(); it != byFolded.end();)
            it = it->second.size() > 1 ? std::next(it) : byFolded.erase(it);
        m_CaseTwins->emplace_back(root, std::move(byFolded));
    }
    return *m_CaseTwins;
}

// The list of names must not be empty, as its first name is used to ask the archives. One spelling
// serves for that because the names differ only in case.
std::string NoxFileManager::CaseTwinsText(const std::string& root,
                                          const std::vector<std::string>& names) const
{
    std::string listed;
    // Three names come out as "A", "B" and "C": nothing before the first, a comma before those
    // between, "and" before the last.
    for (size_t i = 0; i < names.size(); ++i)
        listed += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + "\"" + names[i] + "\"";
    const NoxUnicode asked(names.front().c_str());
    const std::string spelled =
        ArchiveHolding(asked) != nullptr ? NoxFile::ToPathText(ArchivedSpelling(asked)) : std::string();
    // The archive's spelling is recommended only if one of the files really bears it; otherwise
    // the choice is left to the reader.
    const bool spelledThere = std::find(names.begin(), names.end(), spelled) != names.end();
    return "The folder \"" + root + "\" holds " + listed +
           ", whose names differ only in case: the game reads names without regard to case, so only one of "
           "them is read" +
           (spelledThere ? " (\"" + spelled + "\", as the archive spells the name)" : std::string()) +
           ". Keep the copy wanted" + (spelledThere ? " under the name \"" + spelled + "\"" : std::string()) +
           " and move the other out of that folder.";
}

std::vector<std::string> NoxFileManager::TellCaseTwins() const
{
    std::vector<std::string> told;
    for (const auto& root : CaseTwins())
        for (const auto& twins : root.second)
        {
            told.push_back(CaseTwinsText(root.first, twins.second));
            std::fprintf(stderr, "%s\n", told.back().c_str());
        }
    std::fflush(stderr);
    return told;
}

std::string NoxFileManager::CaseTwinsOf(const NoxUnicode& name) const
{
    // The keys are names of files lying directly in a root; twins in its subfolders are not
    // gathered there. The first root with a match is the one told.
    const std::string folded = noxpath::FoldName(NoxFile::ToPathText(name));
    for (const auto& root : CaseTwins())
    {
        const auto found = root.second.find(folded);
        if (found != root.second.end())
            return CaseTwinsText(root.first, found->second);
    }
    return std::string();
}

// Reads a root's list at the first request and answers from memory afterwards. A missing list
// gives an empty one with seen false. If reading throws, nothing is stored, so the next request
// tries again.
NoxFileManager::KeptList& NoxFileManager::KeptNames(const std::string& root) const
{
    const std::string key = RootKey(root);
    auto found = m_KeptNames.find(key);
    if (found != m_KeptNames.end())
        return found->second;
    KeptList kept;
    std::string text;
    if (ReadKeptList(key + kWrittenList, text))
    {
        ParseKeptList(text, kept);
        kept.seen = true;
        // The fingerprint of the raw text lets SaveKeptNames tell whether the list on disk has
        // changed since.
        kept.onDisk = NoxFileFingerprint::Of(text.data(), text.size());
    }
    return m_KeptNames.emplace(key, std::move(kept)).first->second;
}

// Returns false when there is no list, and throws when there is one that cannot be read whole. The
// difference matters: taking an unreadable list for a missing one would let the next save
// overwrite its names.
bool NoxFileManager::ReadKeptList(const std::string& path, std::string& text)
{
    if (!noxpath::IsRegularFile(path))
        return false;
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(path, length);
    if (stream == nullptr)
        throw NoxFileException("Can't read the list of files the game wrote \"" + path + "\"", __FILE__,
                               __LINE__);
    if (length > kWrittenListLimit)
    {
        std::fclose(stream);
        throw NoxFileException("The list of files the game wrote \"" + path + "\" is too large", __FILE__,
                               __LINE__);
    }
    text.assign(static_cast<size_t>(length), '\0');
    const size_t read = text.empty() ? 0 : std::fread(&text[0], 1, text.size(), stream);
    std::fclose(stream);
    if (read != text.size())
        throw NoxFileException("Can't read the list of files the game wrote \"" + path + "\"", __FILE__,
                               __LINE__);
    return true;
}

// A line is a name, a tab, a size, a tab and 16 hex digits. The first tab ends the name and the
// rest goes to FromText. Several lines with one name add up to several accepted contents, and a
// repeated line is taken once. Lines that do not parse are skipped.
void NoxFileManager::ParseKeptList(const std::string& text, KeptList& into)
{
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A name without what its copy held says nothing a copy can be known by.
        const size_t tab = line.find('\t');
        NoxFileFingerprint holding;
        if (tab != std::string::npos && tab > 0 &&
            NoxFileFingerprint::FromText(line.substr(tab + 1), holding))
        {
            std::vector<NoxFileFingerprint>& held = into.names[line.substr(0, tab)];
            if (std::find(held.begin(), held.end(), holding) == held.end())
                held.push_back(holding);
        }
        // Steps over the line break; after a last line without one, start lies past the end and
        // the loop stops.
        start = end + 1;
    }
}

void NoxFileManager::SaveKeptNames(const std::string& root) const
{
    const std::string key = RootKey(root);
    const std::string path = key + kWrittenList;
    KeptList& kept = m_KeptNames[key];
    // A list changed by another hand since this run read or wrote it keeps what it lists: its lines are
    // taken in before it is written again.
    std::string before;
    if (ReadKeptList(path, before) &&
        (!kept.seen || NoxFileFingerprint::Of(before.data(), before.size()) != kept.onDisk))
    {
        KeptList other;
        ParseKeptList(before, other);
        // insert leaves names already present untouched, so for a name in both lists what this run
        // knows wins, and just the missing names are taken over.
        for (const auto& entry : other.names)
            kept.names.insert(entry);
    }
    std::string text;
    for (const auto& entry : kept.names)
        for (const NoxFileFingerprint& holding : entry.second)
            text += entry.first + "\t" + holding.ToText() + "\n";
    std::string temp;
    FILE* stream = noxpath::CreateTempBeside(path, temp);
    bool written = stream != nullptr;
    if (written && std::fwrite(text.data(), 1, text.size(), stream) != text.size())
    {
        // fclose and unlink may change errno, and the exception below reports it, so the cause of
        // the failed write is put back.
        const int error = errno;
        std::fclose(stream);
        ::unlink(temp.c_str());
        errno = error;
        written = false;
    }
    else if (written)
        written = noxpath::CommitTemp(stream, temp, path);
    if (!written)
        throw NoxFileException("Can't write the list of files the game wrote \"" + path + "\" (" +
                                   std::strerror(errno) + ")",
                               __FILE__, __LINE__);
    kept.seen = true;
    // Set only after the list is in place, so that the next save takes it for its own and does not
    // merge it.
    kept.onDisk = NoxFileFingerprint::Of(text.data(), text.size());
}
