#include "BrProfilesDocument.h"

#include "BrProfilesFile.h"

#include <vector>

void BrProfilesDocument::LoadFromFolder(NoxUnicode const& folder)
{
    LoadFromDisk(NoxUnicode(BrProfilesFile::FILE_NAME), folder);
    std::vector<unsigned char> const bytes = ReadAllAndClose();
    if (!bytes.empty())
        LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
}

void BrProfilesDocument::Adopt(NoxUnicode const& folder)
{
    m_Name = BrProfilesFile::FILE_NAME;
    m_Path = folder;
}
