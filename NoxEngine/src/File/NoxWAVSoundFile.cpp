#include "NoxWAVSoundFile.h"

#include "../Core/NoxByteOrder.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr size_t kRIFFHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr size_t kChunkHeaderSize = 8;  // id, little-endian size
constexpr size_t kPCMFormatSize = 16;

// A chunk id for a message: printable characters kept, others shown as '?'.
std::string ChunkName(const unsigned char* id)
{
    std::string name;
    for (int i = 0; i < 4; ++i)
        name += (id[i] >= 0x20 && id[i] < 0x7F) ? static_cast<char>(id[i]) : '?';
    return name;
}
} // namespace

NoxWAVSoundFile::NoxWAVSoundFile() { m_Extension = "wav"; }

NoxWAVSoundFile::~NoxWAVSoundFile() = default;

void NoxWAVSoundFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    const size_t fileSize = m_Size > 0 ? static_cast<size_t>(m_Size) : 0;
    // The samples stay in the block the file is read into, moved to its front.
    Block block = ReadAllIntoBlockAndClose();
    const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(block.get());
    if (fileSize < kRIFFHeaderSize)
        throw FileError("WAV file is too short for its RIFF header", __FILE__, __LINE__);
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        throw FileError("Unhandled wav file, get to work ;-)", __FILE__, __LINE__);

    // The chunks after "WAVE", each padded to an even length; the format and data chunks are taken wherever
    // they stand and the others skipped. The RIFF size is not trusted: the file's length bounds the walk.
    const unsigned char* format = nullptr;
    const unsigned char* samples = nullptr;
    size_t dataSize = 0;
    size_t position = kRIFFHeaderSize;
    while ((format == nullptr || samples == nullptr) && fileSize - position >= kChunkHeaderSize)
    {
        const unsigned char* chunk = bytes + position;
        const size_t size = noxbytes::ReadLE32(chunk + 4);
        const size_t left = fileSize - position - kChunkHeaderSize;
        const bool isData = std::memcmp(chunk, "data", 4) == 0;
        if (size > left)
            throw FileError(isData ? std::string("WAV data chunk is larger than the samples in the file")
                                   : "WAV chunk \"" + ChunkName(chunk) + "\" is larger than the rest of the file",
                            __FILE__, __LINE__);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && format == nullptr)
        {
            if (size < kPCMFormatSize)
                throw FileError("WAV format chunk is shorter than 16 bytes", __FILE__, __LINE__);
            format = chunk + kChunkHeaderSize;
        }
        else if (isData && samples == nullptr)
        {
            samples = chunk + kChunkHeaderSize;
            dataSize = size;
        }
        // The pad byte of an odd-sized last chunk may be missing.
        position += kChunkHeaderSize + size + (size & 1);
        if (position > fileSize)
            break;
    }
    if (format == nullptr)
        throw FileError("WAV file has no format chunk", __FILE__, __LINE__);
    if (samples == nullptr)
        throw FileError("WAV file has no data chunk", __FILE__, __LINE__);
    if (noxbytes::ReadLE16(format) != 1)
        throw FileError("Unhandled wav file, get to work ;-)", __FILE__, __LINE__);

    m_ChannelCount = noxbytes::ReadLE16(format + 2);
    m_Frequency = noxbytes::ReadLE32(format + 4);
    m_ByteRate = noxbytes::ReadLE32(format + 8);
    m_BlockAlign = noxbytes::ReadLE16(format + 12);
    m_BitsPerSample = noxbytes::ReadLE16(format + 14);

    if (dataSize != 0)
        std::memmove(block.get(), samples, dataSize);
    else
        block.reset();
    SetData(block.release());
    m_Size = static_cast<int>(dataSize);
}

void NoxWAVSoundFile::Save(const NoxUnicode&, SAVE_OPTION)
{
    throw FileError("Saving wav files is not supported", __FILE__, __LINE__);
}
