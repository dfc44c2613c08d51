#pragma once

#include "NoxImageFile.h"

#include <cstddef>

// Uncompressed true-colour TGA images (type 2) of 24 or 32 bits per pixel. Loading turns the stored
// blue-green-red(-alpha) into red-green-blue(-alpha) and holds the rows from the bottom, each from the left,
// whatever order the image descriptor gives (rows from the top, bit 5; pixels from the right, bit 4); the
// descriptor then says so (bits 4 and 5 clear). Any other image (a colour map, another type, another pixel
// size, interleaved rows, no width or height) is refused naming the file and the header field.
class NoxTGAImageFile : public NoxImageFile
{
public:
    NoxTGAImageFile();
    ~NoxTGAImageFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Load without the pixels: the header is read and checked, and the file found to hold all the pixels
    // its size asks for; the image then has its size and format but no data.
    void LoadHeader(const NoxUnicode& name, const NoxUnicode& folder);
    // Both write the image: an 18-byte header and the pixels, and the file is closed when done.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
    virtual void Save(const char* name, SAVE_OPTION option);
    void ResetImageData() override;

    // Copies every pixel of a 32-bit source into this 32-bit image with the source's first row at
    // pixel (x, y). The source must fit.
    void PasteImageFile(NoxTGAImageFile* source, unsigned int x, unsigned int y);

    void SetIDFieldCharCount(unsigned char count) { m_IDFieldCharCount = count; }
    void SetColorMapType(char type) { m_ColorMapType = type; }
    void SetImageTypeCode(char code) { m_ImageTypeCode = code; }
    void SetXOrigin(unsigned int x) { m_XOrigin = x; }
    void SetYOrigin(unsigned int y) { m_YOrigin = y; }
    void SetImagePixelSize(char bits) { m_ImagePixelSize = bits; }
    void SetImageDescByte(char descriptor) { m_ImageDescByte = descriptor; }
    char GetImagePixelSize() const { return m_ImagePixelSize; }
    unsigned char GetIDFieldCharCount() const { return m_IDFieldCharCount; }
    char GetImageTypeCode() const { return m_ImageTypeCode; }
    unsigned int GetXOrigin() const { return m_XOrigin; }
    unsigned int GetYOrigin() const { return m_YOrigin; }
    char GetImageDescByte() const { return m_ImageDescByte; }

    // The type-2 part of Load, given the whole file's bytes.
    void LoadImageType2(const char* bytes, unsigned long length);

private:
    // Takes the size and pixel format from the 18-byte header; gives the bytes per pixel.
    size_t ReadType2Header(const unsigned char* header);
    // Refuses colour-mapped images and types other than 2.
    void CheckType(const unsigned char* header);
    // Reads the pixels of the opened file (on disk or in an archive) straight into the block the texture
    // uploads from, without a copy of the whole file.
    void LoadOpenedFile(bool pixels = true);
    void WriteImage(const NoxUnicode& name, SAVE_OPTION option);
    // Puts the loaded pixels (width x height) in the order the engine reads, as the descriptor says.
    void TakeBottomLeftOrder(unsigned char* pixels, size_t pixelBytes);
    unsigned int BytesPerPixel() const { return static_cast<unsigned char>(m_ImagePixelSize) / 8u; }

    unsigned char m_IDFieldCharCount;
    char m_ColorMapType;
    char m_ImageTypeCode;
    unsigned int m_XOrigin;
    unsigned int m_YOrigin;
    char m_ImagePixelSize;
    char m_ImageDescByte;
};
