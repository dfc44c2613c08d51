#include "BrProfilesDocument.h"

#include "BrProfilesFile.h"

#include <cstdint>
#include <vector>

void BrProfilesDocument::LoadFromFolder(NoxUnicode const& folder)
{
    LoadFromDisk(NoxUnicode(BrProfilesFile::FILE_NAME), folder);
    // Measured before it is read: a file past the limit is refused without taking its size in memory.
    try
    {
        CheckDocumentSize(static_cast<std::uint64_t>(GetSize() > 0 ? GetSize() : 0), false);
    }
    catch (...)
    {
        Close();
        throw;
    }
    std::vector<unsigned char> const bytes = ReadAllAndClose();
    if (!bytes.empty())
        LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
}

void BrProfilesDocument::Adopt(NoxUnicode const& folder)
{
    m_Name = BrProfilesFile::FILE_NAME;
    m_Path = folder;
}
