/*
 * Reads a PNG into memory, checks its signature and takes the header fields from fixed offsets.
 * The colour type then picks the method that checks the bit depth. For colour type 3 that method
 * also walks the chunks after the header and keeps the palette's raw bytes. Each refusal is thrown
 * as a FileError, and saving is one of them.
 */
#include "NoxPNGImageFile.h"

#include "../Core/NoxByteOrder.h"

#include <cstring>

namespace
{
const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Signature, then the first chunk's length and type and the 13 bytes of the header it must be.
constexpr unsigned long kHeaderEnd = 29;
// The header's data ends at 29 and its 4-byte CRC follows, so the next chunk starts at 33.
constexpr unsigned long kFirstChunkAfterHeader = 33;
} // namespace

NoxPNGImageFile::NoxPNGImageFile()
    : m_BitDepth(0), m_ColorType(0), m_CompressionMethod(0), m_FilterMethod(0), m_InterlaceMethod(0)
{
    m_Extension = "png";
}

NoxPNGImageFile::~NoxPNGImageFile() = default;

void NoxPNGImageFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    // The bytes are a local copy and the file is done with here, so the throws below need no
    // Close.
    const std::vector<unsigned char> bytes = ReadAllAndClose();
    if (bytes.size() < sizeof(kSignature) || std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) != 0)
        throw FileError("The file you tried to open is not a png file", __FILE__, __LINE__);
    if (bytes.size() < kHeaderEnd)
        throw FileError("Couldn't read png file, the file is currupted", __FILE__, __LINE__);

    const unsigned char* data = bytes.data();
    // 8 bytes of signature, 4 of length and 4 of type put the width at 16.
    m_Width = noxbytes::ReadBE32(data + 16);
    m_Height = noxbytes::ReadBE32(data + 20);
    m_BitDepth = data[24];
    m_ColorType = data[25];
    m_CompressionMethod = data[26];
    m_FilterMethod = data[27];
    m_InterlaceMethod = data[28];
    switch (m_ColorType)
    {
    case 0:
        DecodeColorType0(data, bytes.size());
        break;
    case 2:
        DecodeColorType2(data, bytes.size());
        break;
    case 3:
        DecodeColorType3(data, bytes.size());
        break;
    case 4:
        DecodeColorType4(data, bytes.size());
        break;
    case 6:
        DecodeColorType6(data, bytes.size());
        break;
    default:
        throw FileError("Couldn't read png file : invalid color type", __FILE__, __LINE__);
    }
}

// Tests m_BitDepth, so Load must have set it before it calls a decoder.
void NoxPNGImageFile::CheckBitDepth(std::initializer_list<unsigned int> allowed) const
{
    for (unsigned int depth : allowed)
        if (depth == m_BitDepth)
            return;
    throw FileError("Coulnd't read png file : invalid bit depth", __FILE__, __LINE__);
}

void NoxPNGImageFile::DecodeColorType0(const unsigned char*, unsigned long) { CheckBitDepth({1, 2, 4, 8, 16}); }

void NoxPNGImageFile::DecodeColorType2(const unsigned char*, unsigned long) { CheckBitDepth({8, 16}); }

void NoxPNGImageFile::DecodeColorType4(const unsigned char*, unsigned long) { CheckBitDepth({8, 16}); }

void NoxPNGImageFile::DecodeColorType6(const unsigned char*, unsigned long) { CheckBitDepth({8, 16}); }

void NoxPNGImageFile::DecodeColorType3(const unsigned char* bytes, unsigned long length)
{
    CheckBitDepth({1, 2, 4, 8});
    // Each chunk: 4-byte length, 4-byte type, data, 4-byte CRC (not tested).
    unsigned long position = kFirstChunkAfterHeader;
    while (position < length)
    {
        if (length - position < 8)
            throw FileError("Couldn't read png file, the file is currupted", __FILE__, __LINE__);
        const unsigned long dataLength = noxbytes::ReadBE32(bytes + position);
        const unsigned char* type = bytes + position + 4;
        // The test above keeps length - position - 8 from wrapping, and the first half here does
        // so for the second. With 100 bytes and position 33, 59 are left: a dataLength of 55
        // leaves room for the CRC, 56 does not.
        if (dataLength > length - position - 8 || length - position - 8 - dataLength < 4)
            throw FileError("Couldn't read png file, the file is currupted", __FILE__, __LINE__);
        if (std::memcmp(type, "IEND", 4) == 0)
            return;
        if (std::memcmp(type, "PLTE", 4) == 0)
            m_Palette.assign(bytes + position + 8, bytes + position + 8 + dataLength);
        // 12 is the length, type and CRC: 12 bytes of data at 33 lead to 57.
        position += 12 + dataLength;
    }
}

void NoxPNGImageFile::Save(const NoxUnicode&, SAVE_OPTION)
{
    throw FileError("Saving png files is not supported", __FILE__, __LINE__);
}

void NoxPNGImageFile::ResetImageData() { SetPixels(nullptr, 0); }
