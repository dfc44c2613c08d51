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
    auto putLE = [](std::vector<unsigned char>& out, uint32_t value, unsigned int bytes)
    {
        for (unsigned int i = 0; i < bytes; ++i)
            out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    };
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataSize = frames * channels * bits / 8;
    std::vector<unsigned char> out;
    PutText(out, "RIFF");
    putLE(out, 36 + dataSize, 4);
    PutText(out, "WAVEfmt ");
    putLE(out, 16, 4);
    putLE(out, 1, 2);
    putLE(out, channels, 2);
    putLE(out, rate, 4);
    putLE(out, rate * channels * bits / 8, 4);
    putLE(out, channels * bits / 8, 2);
    putLE(out, bits, 2);
    PutText(out, "data");
    putLE(out, dataSize, 4);
    for (uint32_t f = 0; f < frames; ++f)
    {
        double s = 0.5 * std::sin(2.0 * 3.14159265358979 * frequency * f / rate);
        for (unsigned int c = 0; c < channels; ++c)
        {
            if (bits == 8)
                out.push_back(static_cast<unsigned char>(128 + static_cast<int>(s * 127)));
            else
                putLE(out, static_cast<uint32_t>(static_cast<int32_t>(s * 32767)), bits / 8);
        }
    }
    WriteBytes(path, out);
}
} // namespace testfiles
