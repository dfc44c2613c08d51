/*
 * Starts an image empty and sets its pixel block and byte count together.
 */
#include "NoxImageFile.h"

NoxImageFile::NoxImageFile() : m_Width(0), m_Height(0), m_PixelFormat(PIXEL_FORMAT_RGB), m_PixelDataSize(0) {}

NoxImageFile::~NoxImageFile() = default;

void NoxImageFile::SetPixels(char* block, size_t size)
{
    SetData(block);
    m_PixelDataSize = block != nullptr ? size : 0;
}
