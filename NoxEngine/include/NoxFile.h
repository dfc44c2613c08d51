#pragma once

#include "NoxFileException.h"
#include "NoxFileFingerprint.h"
#include "NoxUnicode.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class NoxFileManager;
struct stat;

// Open modes of NoxFile::Open.
enum NoxFileAcces : int
{
    NOX_FILE_READ = 0,
    NOX_FILE_WRITE = 1
};

// Base of every file kind. A file is found by name in the loaded archives or on disk, read and
// written in whole blocks, and its format is the business of the derived class's Load and Save.
//
// Lookup: a bare name is taken from the archives first, then from disk (the folder given to Load, or
// the media paths, "./name" and the bare name). On disk the exact name is tried first, then the name
// with '\' read as '/' and matched without regard to case in the same folder. A name this manager
// has written, during the run or (for archived names) in an earlier run, and every name loaded with an
// explicit folder (the save folder), is looked for on disk before the archives, so a file the game saved is
// the one it reads back, unless it can no longer be read (the archive's copy is then). Any other copy on disk
// that differs from the archive's is not read; both are told once (NoxFileManager::TellShadowedCopy), when
// the archive's copy is first read.
//
// Writing goes to a temporary file beside the target, which replaces the target only when Close
// is called after a complete write; a write abandoned by an exception leaves the old file intact.
//
// File names are confined to the folders they are searched in: absolute names and ".." are refused.
class NoxFile
{
public:
    // Flags of Save; bit 0 asks for the compressed form, bit 1 for the layout of the text the document was
    // loaded from (both honoured by XML documents only).
    enum SAVE_OPTION : int
    {
        SAVE_PLAIN = 0,
        SAVE_COMPRESSED = 1,
        SAVE_KEEP_LAYOUT = 2
    };

    NoxFile();
    NoxFile(const NoxFile&) = delete;
    NoxFile& operator=(const NoxFile&) = delete;
    virtual ~NoxFile();

    // Stores the manager and the identifier the first time; later calls change nothing.
    virtual void Create(NoxFileManager* manager, unsigned int id);
    // Finds the file (name, folder); reads nothing: the derived class reads with Read, then Closes.
    virtual void Load(const NoxUnicode& name, const NoxUnicode& folder);
    // Opens the named file for writing in the folder of the last Load; the derived class writes
    // with Write and then calls Close, which puts the new file in place.
    virtual void Save(const NoxUnicode& name, SAVE_OPTION option);

    void Open(const NoxUnicode& name, NoxFileAcces mode);
    void Read(void* buffer, long elementSize, long count);
    void Write(const void* buffer, unsigned long elementSize, unsigned long count);
    void WriteUnicodeAsASCII(const NoxUnicode& text);
    void Close();
    void Rewind();

    unsigned int GetID() const { return m_ID; }
    int GetSize() const { return m_Size; }
    char* GetData() const { return m_pData; }
    NoxUnicode const& GetName() const { return m_Name; }
    NoxUnicode GetPath() const { return m_Path; }
    FILE* GetSystemFile() const { return m_pFile; }
    bool GetIsInBigFile() const { return m_IsInBigFile; }
    // Whether the last Load took the archive's copy (GetIsInBigFile tells only while the file is open).
    bool GetReadFromArchive() const { return m_ReadFromArchive; }
    // The path of the copy on disk a read of the file finds; empty when there is none.
    std::string FindDiskPath() const
    {
        std::string path;
        return FindOnDisk(NameText(), path) ? path : std::string();
    }
    // What the first read of the archive's copy told of a copy on disk that is not read
    // (NoxFileManager::TellShadowedCopy), for a caller to show it too; empty when nothing was told.
    const std::string& GetToldShadowedCopy() const { return m_ToldShadowedCopy; }
    NoxFileManager* GetFileManager() const { return m_pManager; }

    // The 8-bit form of a text used for paths: ASCII as is, widened bytes back to their byte,
    // other characters as UTF-8.
    static std::string ToPathText(const NoxUnicode& text);
    // Raises NoxFileException, naming the file, when a save under the name would replace a file on disk that
    // was not read: what stands there cannot be read (NoxFileManager::RefuseReplacingUnreadable); this one
    // came from an archive, and the copy on disk where the save goes differs from the archive's
    // (NoxFileManager::RefuseReplacing); or this one was saved there, or read from there as a copy the game
    // wrote, in this run, and the copy no longer holds what was saved or read (another copy of the name found
    // in its place, that one gone, is judged as any other). Once saved where its name is
    // looked for, the file stands for the copy it wrote, which a later load reads. Save checks it before it
    // writes.
    // A file that did not read the archive's copy (a document made afresh, one read under another name) does
    // not replace a copy of an archived name that differs from the archive's either, unless the game wrote
    // it.
    void CheckSaveReplacesWhatWasRead(const NoxUnicode& name) const;

    // What the file's last load read, or its last save wrote, where its name is looked for: what
    // CheckSaveReplacesWhatWasRead judges the copy on disk by.
    struct Provenance
    {
        bool m_ReadFromArchive = false;
        bool m_HasSaved = false;
        NoxFileFingerprint m_Saved;
        bool m_SavedWasRead = false;
        std::string m_SavedPath; // the copy that held m_Saved
    };
    Provenance GetProvenance() const
    {
        return {m_ReadFromArchive, m_HasSaved, m_Saved, m_SavedWasRead, m_SavedPath};
    }
    // Has a document made afresh to replace the file of that name (a save that writes a new tree) stand for
    // the file whose load or save gave the provenance (a default one: nothing of the name was read), so
    // that its save judges the copy on disk as that file's would.
    void StandFor(const NoxUnicode& name, const Provenance& provenance);

    // The name as lookups compare names: '\' read as '/', and without regard to ASCII case.
    static std::string FoldedName(const std::string& name);
    // True when the name stays inside the folder it is looked up in (relative, no ".." part).
    static bool IsConfinedName(const std::string& name);
    // Removes what saves of that file (a path) cut short by a kill or a crash left beside it: the temporary
    // files of processes no longer running. Every save does so before it writes.
    static void RemoveStaleTemporaries(const std::string& target);
    // The same for every file of the folder (a path): what the saves of any of its files left behind.
    static void RemoveStaleTemporariesIn(const std::string& folder);
    // Opens a plain file (a path) for reading and measures it; null for anything else (a folder, a pipe,
    // which would wait for a writer, a device) and when it cannot be opened.
    static FILE* OpenPlainFile(const std::string& path, long long& length);

protected:
    // Finds and opens the name on disk only, ignoring the archives (archives and their sources).
    void LoadFromDisk(const NoxUnicode& name, const NoxUnicode& folder);
    // Reads the whole content (GetSize() bytes) and closes the file.
    std::vector<unsigned char> ReadAllAndClose();
    struct FreeBlock
    {
        void operator()(char* block) const { std::free(block); }
    };
    using Block = std::unique_ptr<char, FreeBlock>;
    // The same into a block obtained with malloc (null for an empty file), not zeroed before the reading,
    // which a large file's first touch of its pages makes dear.
    Block ReadAllIntoBlockAndClose();
    // Reads count bytes from that many bytes into the file (on disk or in an archive); the next Read of a
    // file on disk goes on from there.
    void ReadFrom(long offset, void* buffer, long count);
    // Replaces the data block with one obtained with malloc (or null); the old one is freed.
    void SetData(char* block);
    // Drops an unfinished write: the temporary file goes, the target stays as it was.
    void AbortWrite();
    // The path a pending write replaces when it is closed; empty without one.
    const std::string& GetWriteTarget() const { return m_WriteTarget; }

    // Cleared by a kind whose saves need no hash of what they wrote (an archive, which its packer writes
    // once): a later save is then not checked against the copy it wrote, and a kill while such a save of an
    // archived name is put in place may leave the copy unread.
    bool m_HashesWrites = true;

    // A NoxFileException whose text ends with the file's name (or the given one).
    NoxFileException FileError(const std::string& text, const char* sourceFile, int line) const;
    // With the system's error number when it gave one (errno), for the callers that tell the reason apart.
    static NoxFileException FileError(const std::string& text, const std::string& name,
                                      const char* sourceFile, int line, int systemError = 0);
    std::string NameText() const { return ToPathText(m_Name); }
    // A write that failed, with the reason errno gives and the file written to.
    NoxFileException WriteError(int line) const;

    NoxFileManager* m_pManager;
    NoxUnicode m_Name;
    unsigned int m_ID;
    int m_Size;
    char* m_pData;
    NoxUnicode m_Path;
    NoxUnicode m_Extension;
    FILE* m_pFile;
    bool m_IsInBigFile;
    bool m_ReadFromArchive;     // the last Load took the archive's copy
    bool m_TellPending = false; // the copy on disk it hides is looked at on the first read
    std::string m_ToldShadowedCopy;

    // The path of the disk file of that name, as a read finds it; info, when given, takes its status.
    bool FindOnDisk(const std::string& name, std::string& path, struct stat* info = nullptr) const;

private:
    friend class NoxFileManager;

    void CheckName(const std::string& name) const;
    // Has the manager look at the copy on disk that the archive's copy, read instead, hides (once a load).
    void TellShadowedCopyOnce();
    std::vector<std::string> Candidates(const std::string& name) const;
    void OpenForReading(const std::string& name);
    void OpenForWriting(const std::string& name, const NoxUnicode& title);
    void CloseStream();

    std::string m_WriteTarget; // set while a write is pending
    std::string m_WriteTemp;
    std::string m_WriteName;
    NoxUnicode m_WriteTitle; // the name as given, for the archive lookup
    bool m_WriteFailed;
    std::unique_ptr<NoxFileFingerprint::Maker> m_Writing; // what the pending write has written
    bool m_HasSaved = false; // saved under its own name where a load looks for it, holding m_Saved
    NoxFileFingerprint m_Saved;
    bool m_SavedWasRead = false; // m_Saved is what a load read from the game's own copy, not a save wrote
    std::string m_SavedPath;     // that copy's path
};
