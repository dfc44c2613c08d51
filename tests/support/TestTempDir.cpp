/*
 * Makes a uniquely named folder with mkdtemp and deletes its tree on destruction.
 */
#include "TestTempDir.h"

#include <stdexcept>
#include <stdlib.h>

TestTempDir::TestTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "noxtest.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    // mkdtemp has overwritten the X's in place, so pattern now holds the real name.
    m_Path = pattern;
}

TestTempDir::~TestTempDir()
{
    // Takes the removal's error, since a throw from a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}
