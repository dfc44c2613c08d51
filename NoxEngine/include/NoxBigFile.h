#pragma once

#include "NoxArchiveRecord.h"
#include "NoxFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The archive (".vbf"): many named files one after the other behind a table of where each starts.
// All numbers are unsigned 32-bit little-endian:
//   N; N record offsets from the start of the archive; then N records of
//   S (data size), L (name length), L name bytes, S data bytes.
// Loading reads only the table; an entry's bytes are read from disk when asked for.
// Lookups take the exact name first, then the name with '\' read as '/' and without regard to case. No two
// entries have the same name: an archive whose table gives one twice is refused, and so is adding it twice or
// adding a name that differs from one added only in case or slashes (a lookup would find the first).
// An archive ends with the record of its entries (NoxArchiveRecord), an entry that no lookup or count shows,
// read and matched with the table when the archive is loaded: one whose record is missing, of an earlier
// format, or does not name exactly the table's entries with their sizes is refused (NoxFileException naming
// the archive and the remedy). Each piece of an entry is checked against the record when a read first touches
// it (a piece the read takes whole is hashed from the bytes read, one it takes in part is read whole first):
// bytes other than those recorded raise NoxFileException naming the archive and the entry.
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
    // The name of the entry the name finds as the archive spells it (case, slashes); empty when there is
    // none.
    NoxUnicode GetEntryName(const NoxUnicode& name) const;
    // Copies count bytes of the entry, from offset on, into the buffer and returns count; 0 when absent.
    long GetFileData(const NoxUnicode& name, char* buffer, long count, long offset = 0);
    // Adds the disk file of that name (found through the media paths) as a new entry; a name the archive
    // already holds (exactly, or but for case and slashes) or the record's name raises NoxFileException, and
    // nothing is added.
    void AddFile(const NoxUnicode& name);
    // While set, the record of the entries (NoxArchiveRecord) that Save writes after them also gives the
    // copies of their names beside the archive that hold the same bytes. The build's packer sets it.
    void SetRecording(bool recording) { m_Recording = recording; }
    // Called by Save with each entry's name and the fingerprint of the bytes it packs, before the archive
    // replaces an earlier one; an exception it raises stops the save, and the earlier archive stays.
    typedef std::function<void(const std::string& name, const NoxFileFingerprint& packed)> PackedCheck;
    void SetPackedCheck(PackedCheck check) { m_PackedCheck = std::move(check); }
    // What the archive's record says of the entry the name finds: null when the name finds no entry.
    const NoxArchiveRecord::Entry* FindRecorded(const NoxUnicode& name) const;
    // Checks the whole entry the name finds against the record now rather than at its reads (the same
    // exception); nothing without an entry.
    void CheckEntry(const NoxUnicode& name);
    // Checks every entry whole against the record (the same exception as a read), the archive held open
    // meanwhile. A whole check that passed is remembered in the file at stampPath by the archive's identity
    // (its device, file number, size and change time, which every write to it moves on) and not made again
    // while the archive keeps that identity; an empty path remembers nothing. The stamp is written through a
    // temporary file; one that cannot be read or written only costs the check again.
    void CheckAllEntries(const std::string& stampPath);
    // While held, the archive file stays open from one entry read to the next, for a run of many reads;
    // released, it is closed again (otherwise each read opens and closes it).
    void SetHeldOpen(bool held);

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
    // Reads count bytes from that offset of the archive file, opening it when it is not held open.
    void ReadBytes(uint64_t offset, void* buffer, size_t count, const std::string& what);
    // The steps of Save. The table, which gives where each entry will start (in offsets) and the record
    // (returned).
    uint64_t WriteTable(std::vector<uint32_t>& offsets);
    // What the packing of an entry saw of its source: the fingerprint and the pieces' hashes of the bytes
    // packed, and, when recording and the source did not change while it was read, its identity.
    struct PackedSource
    {
        NoxFileFingerprint m_Content;
        std::vector<uint64_t> m_Pieces;
        bool m_Steady = false;
        NoxArchiveRecord::Copy m_Identity;
    };
    // Room for an entry's bytes, kept from one entry to the next and never zeroed: each is read into.
    struct EntryBuffer
    {
        std::unique_ptr<unsigned char[]> bytes;
        size_t size = 0;
        unsigned char* Room(size_t count);
    };
    // Writes an entry, its bytes read from its source into the buffer.
    PackedSource WriteEntry(const NoxBigFileInfo& entry, EntryBuffer& buffer);
    // What the record says of a copy of an entry's name beside the archive (a path): that copy, when it holds
    // the same and was last changed before the archive was begun; one changed later is
    // added to late.
    struct LateCopy;
    static NoxArchiveRecord::Entry NoteCopyBeside(const std::string& beside, const std::string& entryName,
                                                  const PackedSource& packed, const struct stat& begun,
                                                  std::vector<LateCopy>& late);
    // Vouches for the late copies that were changed before the packing's last write and still hold the same.
    void VouchForLateCopies(const std::vector<LateCopy>& late, NoxArchiveRecord& record);
    // Writes the record of the entries as the last one (at that offset), its size and name then its text.
    void WriteRecord(const NoxArchiveRecord& record, uint64_t offset);
    // Reads the record entry the table gives and matches it with the table (into m_Recorded).
    void ReadRecordEntry();
    void ReadRecord(const std::string& text);
    // Checks a piece of the entry at that index against the record, from its bytes when given, otherwise
    // reading them.
    void CheckPiece(size_t index, size_t piece, const unsigned char* bytes);

    std::vector<NoxBigFileInfo> m_Entries;
    bool m_Unsaved;
    bool m_HeldOpen;
    bool m_Recording = false;
    NoxBigFileInfo m_RecordEntry;                    // offset 0: the table gives no record
    std::vector<NoxArchiveRecord::Entry> m_Recorded; // by entry index
    std::vector<std::vector<bool>> m_Checked;        // by entry and piece: found to hold what the record says
    std::unique_ptr<unsigned char[]> m_Piece;        // a piece read to be checked, made when first needed
    PackedCheck m_PackedCheck;
    std::unordered_map<std::u16string, uint32_t> m_ExactIndex;
    std::unordered_map<std::u16string, uint32_t> m_FoldedIndex;
};
