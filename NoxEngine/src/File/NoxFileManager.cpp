#include "NoxFileManager.h"

#include "NoxBigFile.h"
#include "NoxFile.h"
#include "NoxFilePath.h"

#include <algorithm>

NoxFileManager::NoxFileManager() : m_FileCapacity(kFileStep), m_NextID(0) { m_Files.reserve(kFileStep); }

NoxFileManager::~NoxFileManager()
{
    for (NoxFile* file : m_Files)
        delete file;
}

void NoxFileManager::AddNoxFile(NoxFile* file)
{
    if (file == nullptr)
        throw NoxFileException("You tried to add a null file", __FILE__, __LINE__);
    for (const NoxFile* registered : m_Files)
        if (registered->GetID() == file->GetID())
            throw NoxFileException("You tried to add a file that already exists", __FILE__, __LINE__);
    if (m_Files.size() == m_FileCapacity)
    {
        m_FileCapacity += kFileStep;
        m_Files.reserve(m_FileCapacity);
    }
    m_Files.push_back(file);
}

void NoxFileManager::DeleteNoxFile(NoxFile* file)
{
    auto found = m_Files.end();
    if (file != nullptr)
        found = std::find_if(m_Files.begin(), m_Files.end(),
                             [file](const NoxFile* registered) { return registered->GetID() == file->GetID(); });
    if (found == m_Files.end())
        throw NoxFileException("You tried to delete a file that doesn't exists", __FILE__, __LINE__);
    NoxFile* victim = *found;
    m_Files.erase(found);
    // An archive deleted here must not stay in the lookups.
    unsigned int index = 0;
    NoxBigFile* asArchive = dynamic_cast<NoxBigFile*>(victim);
    while (asArchive != nullptr && m_BigFiles.Find(asArchive, index))
        m_BigFiles.RemoveIndex(index);
    delete victim;
    if (m_FileCapacity - m_Files.size() > kFileStep)
        m_FileCapacity -= kFileStep;
}

void NoxFileManager::DeleteAllFiles()
{
    std::vector<NoxFile*> files;
    files.swap(m_Files);
    m_BigFiles.Clear();
    for (NoxFile* file : files)
        delete file;
    if (m_FileCapacity > kFileStep)
        m_FileCapacity = kFileStep;
}

NoxFile* NoxFileManager::GetFile(const NoxUnicode& name) const
{
    for (NoxFile* file : m_Files)
        if (file->m_Name == name)
            return file;
    return nullptr;
}

void NoxFileManager::AddMediaPath(const NoxUnicode& folder)
{
    const unsigned int length = folder.Length();
    if (length != 0)
    {
        const char16_t last = *folder[length - 1];
        if (last != u'\\' && last != u'/')
        {
            NoxUnicode withSlash = folder;
            withSlash.AppendNullCharIfMissing();
            withSlash += "/";
            m_MediaPaths.Add(withSlash);
            return;
        }
    }
    m_MediaPaths.Add(folder);
}

NoxUnicode NoxFileManager::GetMediaPath(unsigned int index) const { return m_MediaPaths[index]; }

NoxBigFile* NoxFileManager::AddBigFile(const NoxUnicode& name)
{
    NoxBigFile* archive = GetOrLoadFile<NoxBigFile>(name);
    m_BigFiles.Add(archive);
    return archive;
}

int NoxFileManager::GetFileSizeFromBigFile(const NoxUnicode& name) const
{
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
    {
        const int size = m_BigFiles[i]->GetFileSize(name);
        if (size > 0)
            return size;
    }
    return 0;
}

long NoxFileManager::GetFileDataFromBigFile(const NoxUnicode& name, char* buffer, long count) const
{
    // The archive that answers is the one GetFileSizeFromBigFile names: an empty entry in an earlier
    // archive is passed over rather than refusing the read.
    for (unsigned int i = 0; i < m_BigFiles.GetSize(); ++i)
    {
        if (m_BigFiles[i]->GetFileSize(name) <= 0)
            continue;
        const long read = m_BigFiles[i]->GetFileData(name, buffer, count);
        if (read > 0)
            return read;
    }
    return 0;
}

void NoxFileManager::NoteWrittenName(const std::string& name) { m_WrittenNames.insert(noxpath::FoldName(name)); }

bool NoxFileManager::WasWritten(const std::string& name) const
{
    return m_WrittenNames.count(noxpath::FoldName(name)) != 0;
}
