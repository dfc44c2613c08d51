/*
 * Turns the bytes of a BMP file into a tightly packed RGB block and resizes that block to the
 * current width and height. Load takes the pixel offset and the size from the header, checks them
 * against the file's length, then copies row by row, leaving out the padding and turning BGR into
 * RGB. Saving with an option throws.
 */
#include "NoxBMPImageFile.h"

#include "../Core/NoxByteOrder.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

NoxBMPImageFile::NoxBMPImageFile() { m_Extension = "bmp"; }

NoxBMPImageFile::~NoxBMPImageFile() = default;

void NoxBMPImageFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    m_PixelFormat = PIXEL_FORMAT_RGB;
    const std::vector<unsigned char> bytes = ReadAllAndClose();
    const uint64_t length = bytes.size();
    if (length < 18)
        throw FileError("BMP file is too short for its header", __FILE__, __LINE__);
    const uint64_t dataOffset = noxbytes::ReadLE32(bytes.data() + 10);
    if (noxbytes::ReadLE32(bytes.data() + 14) == 40)
    {
        if (length < 26)
            throw FileError("BMP file is too short for its header", __FILE__, __LINE__);
        m_Width = noxbytes::ReadLE32(bytes.data() + 18);
        m_Height = noxbytes::ReadLE32(bytes.data() + 22);
    }

    // Every stored row is width x 3 bytes rounded up to a multiple of 4; the last one must be there.
    const uint64_t rowBytes = static_cast<uint64_t>(m_Width) * 3;
    // Adding 3 and clearing the low two bits rounds up: a width of 5 gives 15 bytes and a stride
    // of 16, a width of 2 gives 6 and 8.
    const uint64_t stride = (rowBytes + 3) & ~static_cast<uint64_t>(3);
    const bool empty = m_Width == 0 || m_Height == 0;
    // dataOffset is compared before it is subtracted, so the difference cannot wrap. The last row
    // needs no padding: 2 x 2 pixels take 8 + 6 = 14 bytes.
    if (!empty && (m_Width > length || m_Height > length || dataOffset > length ||
                   (m_Height - 1) * stride + rowBytes > length - dataOffset))
        throw FileError("BMP pixel data is shorter than the image's size", __FILE__, __LINE__);

    const size_t size = empty ? 0 : static_cast<size_t>(rowBytes * m_Height);
    char* block = nullptr;
    if (size != 0)
    {
        // Taken from malloc because ResetImageData hands m_pData to realloc.
        block = static_cast<char*>(std::malloc(size));
        if (block == nullptr)
            throw FileError("Not enough memory for the BMP image", __FILE__, __LINE__);
        unsigned char* out = reinterpret_cast<unsigned char*>(block);
        for (uint64_t row = 0; row < m_Height; ++row)
        {
            const unsigned char* in = bytes.data() + dataOffset + row * stride;
            for (uint64_t i = 0; i < rowBytes; i += 3, out += 3)
            {
                out[0] = in[i + 2];
                out[1] = in[i + 1];
                out[2] = in[i];
            }
        }
    }
    SetPixels(block, size);
}

void NoxBMPImageFile::Save(const NoxUnicode&) {}

void NoxBMPImageFile::Save(const NoxUnicode&, SAVE_OPTION)
{
    throw FileError("Saving bmp files is not supported", __FILE__, __LINE__);
}

void NoxBMPImageFile::ResetImageData()
{
    const uint64_t size = static_cast<uint64_t>(m_Width) * m_Height * 3;
    if (size == 0)
    {
        SetPixels(nullptr, 0);
        return;
    }
    // The result goes to a local first, so m_pData still points at the old block on failure. Bytes
    // gained by growing are not set.
    void* block = size <= SIZE_MAX ? std::realloc(m_pData, static_cast<size_t>(size)) : nullptr;
    if (block == nullptr)
        throw FileError("Not enough memory for the BMP image", __FILE__, __LINE__);
    m_pData = static_cast<char*>(block);
    m_PixelDataSize = static_cast<size_t>(size);
}
