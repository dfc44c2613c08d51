#pragma once

#include "NoxFile.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

// The archive (".vbf"): many named files one after the other behind a table of where each starts.
// All numbers are unsigned 32-bit little-endian:
//   N; N record offsets from the start of the archive; then N records of
//   S (data size), L (name length), L name bytes, S data bytes.
// Loading reads only the table; an entry's bytes are read from disk when asked for.
// Lookups take the exact name first, then the name with '\' read as '/' and without regard to case. No two
// entries have the same name: an archive whose table gives one twice is refused, and so is adding it twice.
class NoxBigFile : public NoxFile
{
public:
    struct NoxBigFileInfo
    {
        NoxUnicode m_Name;
        uint32_t m_RecordOffset = 0;
        int32_t m_Size = 0;
    };

    NoxBigFile();
    ~NoxBigFile() override;

    void Create(NoxFileManager* manager, unsigned int id) override;
    // Reads the entry table of the archive (always from disk, never from another archive).
    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writes the archive under the given name; every entry's bytes come from the disk file of its name.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;

    // Size of the entry, 0 when there is none.
    int GetFileSize(const NoxUnicode& name) const;
    // Copies count bytes of the entry, from offset on, into the buffer and returns count; 0 when absent.
    long GetFileData(const NoxUnicode& name, char* buffer, long count, long offset = 0);
    // Adds the disk file of that name (found through the media paths) as a new entry; a name the archive
    // already holds raises NoxFileException, and nothing is added.
    void AddFile(const NoxUnicode& name);
    // While held, the archive file stays open from one entry read to the next, for a run of many reads;
    // released, it is closed again (otherwise each read opens and closes it).
    void SetHeldOpen(bool held);
    // When the archive file on disk was last changed: of the file held open while held, else of the file its
    // name finds. False when there is none.
    bool GetDiskTime(struct timespec& time) const;

    unsigned int GetEntryCount() const { return static_cast<unsigned int>(m_Entries.size()); }
    const NoxBigFileInfo& GetEntry(unsigned int index) const;
    bool GetIsUnsaved() const { return m_Unsaved; }

private:
    // Raises NoxFileException when an entry already has the name (exactly): the archive's table (adding
    // false) or the packer (true) would give a name two files.
    void CheckNewName(const NoxUnicode& name, bool adding) const;
    void AppendEntry(const NoxBigFileInfo& entry);
    // Index of the first entry of that name, or -1.
    long FindEntry(const NoxUnicode& name) const;
    void ReadTable();

    std::vector<NoxBigFileInfo> m_Entries;
    bool m_Unsaved;
    bool m_HeldOpen;
    std::unordered_map<std::u16string, uint32_t> m_ExactIndex;
    std::unordered_map<std::u16string, uint32_t> m_FoldedIndex;
};
