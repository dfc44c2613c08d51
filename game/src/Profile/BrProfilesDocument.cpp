#include "BrProfilesDocument.h"

#include "BrProfilesFile.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

void BrProfilesDocument::LoadFromFolder(NoxUnicode const& folder)
{
    // Nothing is made here: a first start's file reaches the disk whole, with the defaults, in one write.
    Adopt(folder);
    std::string found;
    struct stat standing;
    std::string const path = ToPathText(folder) + BrProfilesFile::FILE_NAME;
    m_Missing = !FindOnDisk(BrProfilesFile::FILE_NAME, found) && ::lstat(path.c_str(), &standing) != 0 &&
                (errno == ENOENT || errno == ENOTDIR);
    if (m_Missing)
        return;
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
