/*
 * Holds a text file in one malloc block ended by a null character, and saves m_Size bytes of it,
 * leaving the null out. A failed load closes the file, and a failed save aborts the write.
 */
#include "NoxTextFile.h"

#include <cstdlib>

NoxTextFile::NoxTextFile() { m_Extension = "txt"; }

NoxTextFile::~NoxTextFile() = default;

void NoxTextFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    const size_t size = m_Size > 0 ? static_cast<size_t>(m_Size) : 0;
    // The extra byte is for the null, so an empty file still gets a block.
    char* block = static_cast<char*>(std::malloc(size + 1));
    if (block == nullptr)
    {
        Close();
        throw FileError("Not enough memory for the text file", __FILE__, __LINE__);
    }
    try
    {
        if (size != 0)
            Read(block, 1, static_cast<long>(size));
    }
    catch (...)
    {
        std::free(block);
        Close();
        throw;
    }
    block[size] = '\0';
    Close();
    SetData(block);
}

void NoxTextFile::Save(const NoxUnicode& name, SAVE_OPTION option)
{
    NoxFile::Save(name, option);
    try
    {
        if (m_pData != nullptr && m_Size > 0)
            Write(m_pData, 1, static_cast<unsigned long>(m_Size));
    }
    catch (...)
    {
        AbortWrite();
        throw;
    }
    Close();
}
