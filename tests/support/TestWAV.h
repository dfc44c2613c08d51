#pragma once

#include "TestFiles.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace testfiles
{
// A canonical 44-byte-header PCM file holding a sine tone; 8-bit samples unsigned, wider ones signed.
inline void WriteTone(std::string const& path, double seconds, unsigned int channels = 1,
                      unsigned int bits = 16, unsigned int rate = 22050, double frequency = 440.0)
{
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataSize = frames * channels * bits / 8;
    std::vector<unsigned char> out;
    PutText(out, "RIFF");
    PutLE32(out, 36 + dataSize);
    PutText(out, "WAVEfmt ");
    PutLE32(out, 16);
    PutLE16(out, 1);
    PutLE16(out, channels);
    PutLE32(out, rate);
    PutLE32(out, rate * channels * bits / 8);
    PutLE16(out, channels * bits / 8);
    PutLE16(out, bits);
    PutText(out, "data");
    PutLE32(out, dataSize);
    for (uint32_t f = 0; f < frames; ++f)
    {
        double s = 0.5 * std::sin(2.0 * 3.14159265358979 * frequency * f / rate);
        // 8-bit samples are unsigned; wider ones signed, little-endian, of bits / 8 bytes.
        const uint32_t sample = bits == 8 ? static_cast<uint32_t>(128 + static_cast<int>(s * 127))
                                          : static_cast<uint32_t>(static_cast<int32_t>(s * 32767));
        for (unsigned int c = 0; c < channels; ++c)
            for (unsigned int i = 0; i < bits / 8; ++i)
                out.push_back(static_cast<unsigned char>((sample >> (8 * i)) & 0xFF));
    }
    WriteBytes(path, out);
}

// The ways a copied sound arrives broken.
enum class WavDamage
{
    CutInHalf,    // the second half of the file is gone
    HugeDataSize, // the data chunk's header claims 4 GB
    RandomBytes,  // noise of the same length, no RIFF header
};

// Damages the WAV file at the path in place (a canonical 44-byte header is assumed for the data size).
inline void DamageWav(std::string const& path, WavDamage damage)
{
    std::vector<unsigned char> bytes = ReadBytes(path);
    switch (damage)
    {
    case WavDamage::CutInHalf:
        bytes.resize(bytes.size() / 2);
        break;
    case WavDamage::HugeDataSize:
        for (size_t i = 40; i < 44 && i < bytes.size(); ++i)
            bytes[i] = 0xFF;
        break;
    case WavDamage::RandomBytes:
    {
        uint32_t state = 12345;
        for (unsigned char& byte : bytes)
        {
            state = state * 1103515245u + 12345u;
            byte = static_cast<unsigned char>(state >> 24);
        }
        break;
    }
    }
    WriteBytes(path, bytes);
}
} // namespace testfiles
