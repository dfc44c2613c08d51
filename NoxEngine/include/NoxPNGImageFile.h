#pragma once

#include "NoxImageFile.h"

#include <cstdint>
#include <vector>

// Reads the header (and the palette) of a PNG image; it yields no pixels and nothing creates it.
class NoxPNGImageFile : public NoxImageFile
{
public:
    NoxPNGImageFile();
    ~NoxPNGImageFile() override;

    void Load(const NoxUnicode& name, const NoxUnicode& folder) override;
    // Writing PNG images is not supported: refused rather than emptying the file.
    void Save(const NoxUnicode& name, SAVE_OPTION option) override;
    // There are no pixels to size; the data block is released.
    void ResetImageData() override;

    // Each is given the whole file's bytes; all test the bit depth, type 3 reads the palette too.
    void DecodeColorType0(const unsigned char* bytes, unsigned long length);
    void DecodeColorType2(const unsigned char* bytes, unsigned long length);
    void DecodeColorType3(const unsigned char* bytes, unsigned long length);
    void DecodeColorType4(const unsigned char* bytes, unsigned long length);
    void DecodeColorType6(const unsigned char* bytes, unsigned long length);

    unsigned int GetBitDepth() const { return m_BitDepth; }
    unsigned int GetColorType() const { return m_ColorType; }
    unsigned int GetCompressionMethod() const { return m_CompressionMethod; }
    unsigned int GetFilterMethod() const { return m_FilterMethod; }
    unsigned int GetInterlaceMethod() const { return m_InterlaceMethod; }
    const std::vector<uint32_t>& GetPalette() const { return m_Palette; }

private:
    void CheckBitDepth(std::initializer_list<unsigned int> allowed) const;

    unsigned int m_BitDepth;
    unsigned int m_ColorType;
    unsigned int m_CompressionMethod;
    unsigned int m_FilterMethod;
    unsigned int m_InterlaceMethod;
    std::vector<uint32_t> m_Palette;
};
