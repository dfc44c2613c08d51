#pragma once

#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

#include <set>
#include <string>
#include <vector>

class NoxFile;
class NoxBigFile;

// Owns every registered file, hands out file identifiers, keeps the media-path folders and the
// loaded archives, and answers the archive lookups of NoxFile.
//
// The usual use: GetFile(name); when null, create the file object, Create(manager, NewFileID()),
// AddNoxFile, Load(name, folder); DeleteNoxFile when it is no longer wanted.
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
    unsigned int GetFileCount() const { return static_cast<unsigned int>(m_Files.size()); }
    unsigned int GetFileCapacity() const { return m_FileCapacity; }

    void AddMediaPath(const NoxUnicode& folder);
    unsigned int GetMediaPathCount() const { return m_MediaPaths.GetSize(); }
    NoxUnicode GetMediaPath(unsigned int index) const;

    // Loads the archive (or takes the registered one of that name) and appends it to the lookups.
    NoxBigFile* AddBigFile(const NoxUnicode& name);
    unsigned int GetBigFileCount() const { return m_BigFiles.GetSize(); }

    int GetFileSizeFromBigFile(const NoxUnicode& name) const;
    long GetFileDataFromBigFile(const NoxUnicode& name, char* buffer, long count) const;

    // Names written by this manager's files during the run; these are looked for on disk first.
    void NoteWrittenName(const std::string& name);
    bool WasWritten(const std::string& name) const;

private:
    static constexpr unsigned int kFileStep = 10;

    std::vector<NoxFile*> m_Files;
    unsigned int m_FileCapacity;
    unsigned int m_NextID;
    NoxTObjectArray<NoxUnicode> m_MediaPaths;
    NoxTObjectArray<NoxBigFile*> m_BigFiles;
    std::set<std::string> m_WrittenNames;
};
