#pragma once

// Fuzz inputs for file readers: each input becomes a file in a folder of this process, read back
// through the file manager as the game reads its data.
#include "TestTempDir.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzzfiles
{
inline const std::string& Folder()
{
    static TestTempDir dir;
    static const std::string folder = dir.Path().string() + "/";
    return folder;
}

// Writes the input under the name and returns the folder it is in.
inline const std::string& WriteInput(const uint8_t* data, size_t size, const std::string& name)
{
    std::ofstream out(Folder() + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        std::abort();
    return Folder();
}

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace fuzzfiles
