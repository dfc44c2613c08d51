#pragma once

#include "NoxFile.h"

#include <cstddef>

// Common base of the image files: size and pixel format of the pixels held in the data block,
// width x height pixels, first row of the file first, each pixel R, G, B (, A).
class NoxImageFile : public NoxFile
{
public:
    enum PixelFormat
    {
        PIXEL_FORMAT_RGB = 0,
        PIXEL_FORMAT_RGBA = 1
    };

    NoxImageFile();
    ~NoxImageFile() override;

    // Makes the data block the size the image's dimensions and pixel size ask for.
    virtual void ResetImageData() = 0;

    void SetWidth(unsigned int width) { m_Width = width; }
    unsigned int GetWidth() const { return m_Width; }
    void SetHeight(unsigned int height) { m_Height = height; }
    unsigned int GetHeight() const { return m_Height; }
    unsigned int GetPixelFormat() const { return m_PixelFormat; }
    // Bytes in the data block (0 when there is none).
    size_t GetPixelDataSize() const { return m_PixelDataSize; }

protected:
    // Replaces the pixels with a block obtained with malloc.
    void SetPixels(char* block, size_t size);

    unsigned int m_Width;
    unsigned int m_Height;
    unsigned int m_PixelFormat;
    size_t m_PixelDataSize;
};
