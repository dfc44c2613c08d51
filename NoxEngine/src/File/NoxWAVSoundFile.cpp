#include "NoxWAVSoundFile.h"

#include "../Core/NoxByteOrder.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
constexpr size_t kWAVHeaderSize = 44;
}

NoxWAVSoundFile::NoxWAVSoundFile() { m_Extension = "wav"; }

NoxWAVSoundFile::~NoxWAVSoundFile() = default;

void NoxWAVSoundFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    const std::vector<unsigned char> bytes = ReadAllAndClose();
    if (bytes.size() < kWAVHeaderSize)
        throw FileError("WAV file is too short for its 44-byte header", __FILE__, __LINE__);
    const unsigned char* header = bytes.data();
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0 ||
        noxbytes::ReadLE16(header + 20) != 1)
        throw FileError("Unhandled wav file, get to work ;-)", __FILE__, __LINE__);

    m_ChannelCount = noxbytes::ReadLE16(header + 22);
    m_Frequency = noxbytes::ReadLE32(header + 24);
    m_ByteRate = noxbytes::ReadLE32(header + 28);
    m_BlockAlign = noxbytes::ReadLE16(header + 32);
    m_BitsPerSample = noxbytes::ReadLE16(header + 34);

    const size_t dataSize = noxbytes::ReadLE32(header + 40);
    if (dataSize > bytes.size() - kWAVHeaderSize)
        throw FileError("WAV data chunk is larger than the samples in the file", __FILE__, __LINE__);
    char* block = nullptr;
    if (dataSize != 0)
    {
        block = static_cast<char*>(std::malloc(dataSize));
        if (block == nullptr)
            throw FileError("Not enough memory for the WAV samples", __FILE__, __LINE__);
        std::memcpy(block, header + kWAVHeaderSize, dataSize);
    }
    SetData(block);
    m_Size = static_cast<int>(dataSize);
}

void NoxWAVSoundFile::Save(const NoxUnicode&, SAVE_OPTION)
{
    throw FileError("Saving wav files is not supported", __FILE__, __LINE__);
}
