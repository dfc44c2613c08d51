#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Pictures of the X server's screen that a window test keeps when SHOTS_DIR names a folder; the folder is
// made when it does not exist yet.
namespace TestShots
{
// The picture's file for the name, or an empty text when no picture is asked for (or its folder cannot
// be made, which fails the test).
inline std::string PathFor(std::string const& name)
{
    char const* folder = std::getenv("SHOTS_DIR");
    if (folder == nullptr || *folder == '\0')
        return std::string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
    {
        ADD_FAILURE() << "SHOTS_DIR " << folder << " is no folder and cannot be made: " << error.message();
        return std::string();
    }
    return (std::filesystem::path(folder) / (name + ".png")).string();
}

inline void Take(std::string const& name)
{
    std::string const path = PathFor(name);
    if (path.empty())
        return;
    std::string const command = "import -window root '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
} // namespace TestShots
