#pragma once

#include "NoxFile.h"
#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class NoxBigFile;

// Owns every registered file, hands out file identifiers, keeps the media-path folders and the
// loaded archives, and answers the archive lookups of NoxFile.
//
// The usual use is GetOrLoadFile(name), and DeleteNoxFile when the file is no longer wanted.
class NoxFileManager
{
public:
    NoxFileManager();
    NoxFileManager(const NoxFileManager&) = delete;
    NoxFileManager& operator=(const NoxFileManager&) = delete;
    virtual ~NoxFileManager();

    // Identifiers start at 1 and are never reused: whoever creates a file takes the next one.
    unsigned int NewFileID() { return ++m_NextID; }
    unsigned int GetLastFileID() const { return m_NextID; }

    void AddNoxFile(NoxFile* file);
    void DeleteNoxFile(NoxFile* file);
    void DeleteAllFiles();
    NoxFile* GetFile(const NoxUnicode& name) const;
    // The file registered under the name; when there is none, a new Made that is created, registered and
    // loaded (archives first, then the media paths). A file that fails to load is unregistered again, so
    // nothing half-read stays behind and the next call reads the file anew; the load's exception goes on.
    // A name registered to a file that is not a T raises NoxFileException.
    template <typename T, typename Made = T> T* GetOrLoadFile(const NoxUnicode& name);
    unsigned int GetFileCount() const { return static_cast<unsigned int>(m_Files.size()); }
    unsigned int GetFileCapacity() const { return m_FileCapacity; }

    // The most bytes a document (an XML file) may hold once expanded from its compressed form, or as it
    // stands, by its plain file name; a larger one is refused before it is expanded or read. Without a rule
    // of the program's own, DEFAULT_DOCUMENT_LIMIT.
    typedef std::function<std::uint64_t(const std::string& name)> DocumentLimit;
    static constexpr std::uint64_t DEFAULT_DOCUMENT_LIMIT = std::uint64_t(64) << 20;
    void SetDocumentLimit(DocumentLimit limit) { m_DocumentLimit = std::move(limit); }
    std::uint64_t GetDocumentLimit(const std::string& name) const
    {
        return m_DocumentLimit ? m_DocumentLimit(name) : DEFAULT_DOCUMENT_LIMIT;
    }

    void AddMediaPath(const NoxUnicode& folder);
    unsigned int GetMediaPathCount() const { return m_MediaPaths.GetSize(); }
    NoxUnicode GetMediaPath(unsigned int index) const;

    // Loads the archive (or takes the registered one of that name) and appends it to the lookups.
    NoxBigFile* AddBigFile(const NoxUnicode& name);
    unsigned int GetBigFileCount() const { return m_BigFiles.GetSize(); }

    int GetFileSizeFromBigFile(const NoxUnicode& name) const;
    // The name as the archive that holds it spells it (names are compared without regard to case), so that
    // a save of a name typed in another case goes where a load of the archived name looks first; the name
    // itself when no archive holds it.
    NoxUnicode ArchivedSpelling(const NoxUnicode& name) const;
    long GetFileDataFromBigFile(const NoxUnicode& name, char* buffer, long count, long offset = 0) const;
    // Keeps the archives' files open between entry reads (those added meanwhile too) until released; a
    // scope holds them with NoxArchiveHold.
    void HoldArchivesOpen(bool held);
    bool GetArchivesHeldOpen() const { return m_ArchivesHeld; }

    // Names written by this manager's files; these are looked for on disk first. A name an archive also
    // holds, saved without a folder of its own, is kept in the list kWrittenList of the folder it went to
    // (a media path or the working folder, given as "root"), one line "<name>\t<fingerprint>" a copy: the
    // name as the file there is spelled, and what the game wrote into it. A later run reads that copy while
    // it is spelled so and holds that; any other (changed since, or another of the name in another case)
    // keeps coming from the archive, as a copy the game never wrote does. A list that can't be read or
    // written raises NoxFileException naming it.
    void NoteWrittenName(const std::string& name);
    // Lists the copy of the root named `name` (spelled as on disk) as holding `holding`. While a save is put
    // in place (`placed` false) what the copy held before stays listed beside it, so that a save cut short
    // before its copy is in place leaves the copy that stood there as it was read; once it is, that alone.
    virtual void KeepWrittenName(const std::string& name, const std::string& root,
                                 const NoxFileFingerprint& holding, bool placed);
    // True when the copy a load of the name finds on disk is one the game wrote (above), or the name is one
    // this run wrote that no archive holds.
    bool WasWritten(const std::string& name) const;
    // Written (above): a load looks for the name on disk first.
    bool ReadsDiskCopyFirst(const std::string& name) const;

    static char const* const kWrittenList;

    // A copy on disk of a name that an archive holds, found where the name would be looked for, is not read
    // unless the game wrote it (above): the archive's copy is. When the two differ in what they hold,
    // whatever their sizes and dates, that is told once a run on standard error, naming the file and the
    // archive, followed by the advice (how to have the file read). A copy the archive's record vouches for
    // (NoxArchiveRecord) is not read to be told apart; one whose hash differs from the record's is told only
    // once the archive's entry is found to hold what the record says (otherwise the damaged archive is
    // refused). A copy there that cannot be read (not readable, a folder, a link to nothing), one the game
    // wrote too, is told the same way with the reason, and the archive's copy is read. NoxFile asks when the
    // archive's copy is first read.
    void SetShadowedCopyAdvice(std::string advice)
    {
        m_ShadowedAdvice = [advice](const std::string&) { return advice; };
    }
    // The advice for the name (how to have that file read: its own folder among the sources).
    typedef std::function<std::string(const std::string& name)> Advice;
    void SetShadowedCopyAdvice(Advice advice) { m_ShadowedAdvice = std::move(advice); }
    // Checks the archived name (once a run) and tells; the text told, empty when nothing was.
    std::string TellShadowedCopy(const NoxFile& file, const NoxUnicode& name);
    // Why a file may not be saved under the name: the copy on disk that the save would replace is one such a
    // differing copy (above), which was not read (`read`: the file read the archive's copy and changed it),
    // followed by how to save and the advice; empty when it may. The copy is read whatever the record says;
    // one that cannot be read is RefuseReplacingUnreadable's, which a save asks first.
    std::string RefuseReplacing(const NoxFile& file, const NoxUnicode& name, bool read = true) const;
    // Why no save may replace what stands where the file looks for the name on disk: it cannot be read (no
    // reading rights, a folder, a link to nothing), so what it holds cannot be told; empty when it may.
    std::string RefuseReplacingUnreadable(const NoxFile& file, const NoxUnicode& name) const;
    // Why no save may replace the copy on disk where the file looks for the name: it is write-protected (its
    // mode gives nobody the right to write it, or this process has none), which asks that it be kept as it
    // is; empty when it may.
    std::string RefuseReplacingWriteProtected(const NoxFile& file, const NoxUnicode& name) const;
    // What stands where the file looks for the name on disk and cannot be read (its path put in `path`), as
    // noxpath::WhyUnreadable tells it; empty when nothing stands there or it can be read.
    static std::string UnreadableCopy(const NoxFile& file, const std::string& name, std::string& path);

    // Files of one folder where a name is looked for on disk (the working folder and the media paths) whose
    // names differ only in case: the game takes them for one name, so only one of them is ever read. One text
    // a pair (or more) of such names, naming the folder, the names, the one a load of the archived name reads
    // and what to do; the folders are read once a run. Told at the start.
    std::vector<std::string> TellCaseTwins() const;
    // The same text for the name alone; empty when its folder holds no other copy of it.
    std::string CaseTwinsOf(const NoxUnicode& name) const;

private:
    static constexpr unsigned int kFileStep = 10;

    // The archive whose copy of the name differs from the copy on disk where the file looks for it (put in
    // `loose`); null when there is no such copy or it holds the same. With trustRecordedCopy, a copy the
    // archive's record vouches for is taken as the same without being read.
    const NoxBigFile* DifferingLooseCopy(const NoxFile& file, const NoxUnicode& name, std::string& loose,
                                         bool trustRecordedCopy) const;
    // The first archive that holds the name (with a size above 0); null when none does.
    NoxBigFile* ArchiveHolding(const NoxUnicode& name) const;

    // A root's list: by name as spelled on disk, what the game wrote into the copy (two while a save is put
    // in place).
    struct KeptList
    {
        std::map<std::string, std::vector<NoxFileFingerprint>> names;
        bool seen = false;         // the list stood on disk when this run last read or wrote it,
        NoxFileFingerprint onDisk; // holding that
    };
    KeptList& KeptNames(const std::string& root) const;
    // The list file at the path read whole; false when there is none. Raises when it cannot be read.
    static bool ReadKeptList(const std::string& path, std::string& text);
    // Takes the lines of the text, each a name and a fingerprint; a line without one is passed over.
    static void ParseKeptList(const std::string& text, KeptList& into);
    // True when the copy at the path, in the root, is listed there spelled so and holding what it holds.
    bool KeptUnder(const std::string& root, const std::string& path) const;
    // True when a root's list names the name spelled so, whatever its copy holds (one that cannot be read).
    bool ListsSpelled(const std::string& name) const;
    // True when the root's list names the name in any case.
    bool ListsFolded(const std::string& root, const std::string& folded) const;
    void SaveKeptNames(const std::string& root) const;

    std::vector<NoxFile*> m_Files;
    unsigned int m_FileCapacity;
    unsigned int m_NextID;
    NoxTObjectArray<NoxUnicode> m_MediaPaths;
    NoxTObjectArray<NoxBigFile*> m_BigFiles;
    bool m_ArchivesHeld = false;
    std::set<std::string> m_WrittenNames;
    std::set<std::string> m_ShadowChecked; // archived names whose disk copies were looked at
    Advice m_ShadowedAdvice;
    std::string AdviceFor(const std::string& name) const
    {
        return m_ShadowedAdvice ? m_ShadowedAdvice(name) : std::string();
    }
    DocumentLimit m_DocumentLimit;
    mutable std::map<std::string, KeptList> m_KeptNames; // by root, read when first asked
    // The roots where names are looked for on disk ("./" for the working folder), each with its plain files
    // grouped by folded name, for the groups of more than one.
    typedef std::vector<std::pair<std::string, std::map<std::string, std::vector<std::string>>>> CaseTwinList;
    const CaseTwinList& CaseTwins() const;
    std::string CaseTwinsText(const std::string& root, const std::vector<std::string>& names) const;
    mutable std::unique_ptr<CaseTwinList> m_CaseTwins;
};

template <typename T, typename Made> T* NoxFileManager::GetOrLoadFile(const NoxUnicode& name)
{
    if (NoxFile* registered = GetFile(name))
    {
        if (T* file = dynamic_cast<T*>(registered))
            return file;
        throw NoxFileException("The file \"" + NoxFile::ToPathText(name) +
                                   "\" is registered as a file of another kind",
                               __FILE__, __LINE__);
    }
    std::unique_ptr<Made> made(new Made());
    made->Create(this, NewFileID());
    AddNoxFile(made.get());
    Made* file = made.release();
    try
    {
        file->Load(name, NoxUnicode(""));
    }
    catch (...)
    {
        DeleteNoxFile(file);
        throw;
    }
    return file;
}
