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

// The pixels of a rectangle of an uncompressed 32-bit TGA stored bottom row first (as the generators write
// them), top row first, B, G, R, A per pixel; empty when the file or the rectangle is not there.
inline std::vector<unsigned char> ReadTGARect(const std::string& path, int x, int y, int width, int height)
{
    const std::vector<unsigned char> file = ReadBytes(path);
    if (file.size() < 18 || file[16] != 32)
        return {};
    const int fileWidth = file[12] | file[13] << 8, fileHeight = file[14] | file[15] << 8;
    const size_t start = 18 + file[0];
    if (x < 0 || y < 0 || x + width > fileWidth || y + height > fileHeight ||
        file.size() < start + size_t(fileWidth) * fileHeight * 4)
        return {};
    std::vector<unsigned char> pixels;
    for (int row = y; row < y + height; ++row)
    {
        const size_t at = start + (size_t(fileHeight - 1 - row) * fileWidth + x) * 4;
        pixels.insert(pixels.end(), file.begin() + at, file.begin() + at + size_t(width) * 4);
    }
    return pixels;
}
} // namespace testfiles
