#pragma once

#include "TestFiles.h"

#include <string>
#include <vector>

namespace testfiles
{
// An uncompressed true-colour TGA of 24 or 32 bits. The pixels are given as R, G, B (, A) per pixel, rows in
// file order; the file stores them as B, G, R (, A).
inline void WriteTGA(const std::string& path, unsigned int width, unsigned int height, unsigned int bits,
                     const std::vector<unsigned char>& pixels)
{
    std::vector<unsigned char> bytes = {0, 0, 2, 0, 0, 0, 0, 0};
    PutLE16(bytes, 0);
    PutLE16(bytes, 0);
    PutLE16(bytes, width);
    PutLE16(bytes, height);
    bytes.push_back(static_cast<unsigned char>(bits));
    bytes.push_back(0);
    const unsigned int channels = bits / 8;
    for (size_t i = 0; i + channels <= pixels.size(); i += channels)
    {
        bytes.push_back(pixels[i + 2]);
        bytes.push_back(pixels[i + 1]);
        bytes.push_back(pixels[i]);
        if (channels == 4)
            bytes.push_back(pixels[i + 3]);
    }
    WriteBytes(path, bytes);
}
} // namespace testfiles
