// Reads any bytes as the record of an archive's entries: as the game does when it adds an archive of two
// entries (a short one and one of several pieces) whose record they are, then reading the entries; and as a
// record on its own, whose lines, written again, must read back.
#include "FuzzFileSupport.h"

#include "NoxArchiveRecord.h"
#include "NoxBigFile.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "TestFiles.h"

#include <string>
#include <vector>

namespace
{
// The archive of the two entries and the record given.
std::vector<unsigned char> ArchiveWith(const std::string& record)
{
    return testfiles::MakeBareArchive({{"a.txt", "abc"},
                                       {"Big.tga", std::string(NoxArchiveRecord::HEAD_PIECE + 44, 'b')},
                                       {NoxArchiveRecord::ENTRY_NAME, record}});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<unsigned char> archive = ArchiveWith(text);
    NoxFileManager manager;
    manager.AddMediaPath(fuzzfiles::WriteInput(archive.data(), archive.size(), "Fuzz.vbf").c_str());
    try
    {
        NoxBigFile* loaded = manager.AddBigFile("Fuzz.vbf");
        fuzzfiles::Require(loaded->GetEntryCount() == 2);
        for (const char* name : {"a.txt", "Big.tga"})
        {
            const NoxArchiveRecord::Entry* recorded = loaded->FindRecorded(name);
            const int found = manager.GetFileSizeFromBigFile(name);
            fuzzfiles::Require(recorded != nullptr &&
                               recorded->m_Content.GetSize() == static_cast<uint64_t>(found));
            std::vector<char> bytes(static_cast<size_t>(found));
            fuzzfiles::Require(manager.GetFileDataFromBigFile(name, bytes.data(), 1, found - 1) == 1);
            fuzzfiles::Require(manager.GetFileDataFromBigFile(name, bytes.data(), found) == found);
        }
    }
    catch (const NoxException&)
    {
    }

    NoxArchiveRecord again;
    size_t names = 0;
    try
    {
        NoxArchiveRecord::Read(text, "Fuzz.vbf",
                               [&](const char* name, size_t length, const NoxArchiveRecord::Entry& entry)
                               {
                                   fuzzfiles::Require(
                                       entry.m_Pieces.size() ==
                                       NoxArchiveRecord::PieceCount(entry.m_Content.GetSize()));
                                   const std::string named(name, length);
                                   if (again.Find(named) == nullptr)
                                       ++names;
                                   again.Add(named, entry);
                               });
    }
    catch (const NoxException&)
    {
        return 0;
    }
    // What was read is written again as a record that reads back, a line a name (a name given twice once).
    size_t reread = 0;
    NoxArchiveRecord::Read(again.ToText(), "Fuzz.vbf",
                           [&](const char* name, size_t length, const NoxArchiveRecord::Entry& entry)
                           {
                               const NoxArchiveRecord::Entry* first = again.Find(std::string(name, length));
                               fuzzfiles::Require(first != nullptr && first->m_Content == entry.m_Content &&
                                                  first->m_Pieces == entry.m_Pieces &&
                                                  first->m_HasCopy == entry.m_HasCopy &&
                                                  first->m_Copy == entry.m_Copy);
                               ++reread;
                           });
    fuzzfiles::Require(reread == names);
    return 0;
}
