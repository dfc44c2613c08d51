// Reads any bytes as an archive, then every entry it lists (a few at most), whole, by its first byte and from
// its middle, and what the archive's record says of it. A refusal (a damaged entry) ends the input, as it
// ends the game.
#include "FuzzFileSupport.h"

#include "NoxBigFile.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxTextFile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NoxFileManager manager;
    manager.AddMediaPath(fuzzfiles::WriteInput(data, size, "Fuzz.vbf").c_str());
    NoxBigFile* archive = nullptr;
    try
    {
        archive = manager.AddBigFile("Fuzz.vbf");
    }
    catch (const NoxException&)
    {
        fuzzfiles::Require(manager.GetFileCount() == 0 && manager.GetBigFileCount() == 0);
        return 0;
    }
    const unsigned int count = archive->GetEntryCount() < 16 ? archive->GetEntryCount() : 16;
    for (unsigned int i = 0; i < count; ++i)
    {
        const NoxBigFile::NoxBigFileInfo entry = archive->GetEntry(i);
        fuzzfiles::Require(entry.m_Size >= 0 && static_cast<size_t>(entry.m_Size) <= size);
        const int found = manager.GetFileSizeFromBigFile(entry.m_Name);
        fuzzfiles::Require(found >= 0 && static_cast<size_t>(found) <= size);
        std::vector<char> bytes(static_cast<size_t>(found) + 1);
        try
        {
            if (found > 1)
                fuzzfiles::Require(manager.GetFileDataFromBigFile(entry.m_Name, bytes.data(), found / 2,
                                                                  found / 3) == found / 2);
            fuzzfiles::Require(manager.GetFileDataFromBigFile(entry.m_Name, bytes.data(), found) == found);
        }
        catch (const NoxException&)
        {
            return 0;
        }
        const NoxArchiveRecord::Entry* recorded = archive->FindRecorded(entry.m_Name);
        fuzzfiles::Require(recorded != nullptr &&
                           recorded->m_Content.GetSize() == static_cast<uint64_t>(entry.m_Size));
        if (found == 0)
            continue; // an empty entry would be looked for on disk
        try
        {
            NoxTextFile* text = new NoxTextFile();
            text->Create(&manager, manager.NewFileID());
            manager.AddNoxFile(text);
            text->Load(entry.m_Name, "");
            fuzzfiles::Require(text->GetData()[text->GetSize()] == '\0');
            manager.DeleteNoxFile(text);
        }
        catch (const NoxException&)
        {
        }
    }
    return 0;
}
