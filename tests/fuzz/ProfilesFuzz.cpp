// The profiles file as the game starts with it: whatever the bytes, start-up ends with usable profiles
// (the file's own, or the defaults with the unreadable file set aside unchanged), which save and load again.
#include "../game/Profile/BrProfileTestHost.h"
#include "FuzzFileSupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{
// The file set aside by start-up, if any.
std::string SetAsideFile(std::string const& folder)
{
    std::error_code ignored;
    for (auto const& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().rfind("Profiles.xml.corrupt-", 0) == 0)
            return entry.path().string();
    return std::string();
}

bool HoldsBytes(std::string const& path, uint8_t const* data, size_t size)
{
    std::ifstream in(path, std::ios::binary);
    std::string const content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content.size() == size && (size == 0 || std::memcmp(content.data(), data, size) == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Start-up tells the terminal about each file it sets aside: not wanted once per input.
    static bool const quiet = (std::cerr.rdbuf(nullptr), true);
    (void)quiet;
    std::string const& folder = fuzzfiles::Folder();
    std::error_code ignored;
    for (auto const& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    fuzzfiles::WriteInput(data, size, "Profiles.xml");

    BrProfileTestHost host;
    try
    {
        host.LoadProfiles(folder);
    }
    catch (...)
    {
        std::abort();
    }
    fuzzfiles::Require(host.ProfileCount() > 0);

    // Defaults after a set-aside file are the same for every such input: their round trip is tried once.
    std::string const aside = SetAsideFile(folder);
    static bool defaultsTried = false;
    if (!aside.empty())
    {
        fuzzfiles::Require(HoldsBytes(aside, data, size));
        if (defaultsTried)
            return 0;
        defaultsTried = true;
    }
    BrProfile* profile = host.Profile(0);
    try
    {
        profile->Save();
        profile->Load();
    }
    catch (...)
    {
        std::abort();
    }
    return 0;
}
