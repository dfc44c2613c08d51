// The profiles file as the game starts with it: whatever the bytes, start-up ends with usable profiles
// (the file's own or the defaults, the unreadable file set aside), which save and load again.
#include "../game/Profile/BrProfileTestHost.h"
#include "FuzzFileSupport.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
