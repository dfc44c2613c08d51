/*
 * Finds the user's data folder from the environment or the account entry and creates a named
 * folder inside it. GetFolder takes the base from GetBase, checks the name and lets MakeFolders
 * create what is absent; path stays empty on failure.
 */
#include "NoxUserDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// HOME comes first, then the account database. Relative paths are passed over, and an empty result
// means that neither gave an absolute one.
std::string HomeFolder()
{
    char const* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    passwd const* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return std::string();
}

std::string WithoutTrailingSlashes(std::string path)
{
    // Stops at one character, so "/" survives while "/data//" becomes "/data".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// mkdir -p: folders made here are private to the user, as the XDG rules ask for the data folder.
bool MakeFolders(std::string const& path)
{
    if (NoxUserDataFolder::IsDirectory(path.c_str()))
        return true;
    // Parents come first: "/a/b" makes "/a" before itself. A slash at position 0 ends the
    // recursion.
    std::string::size_type slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash)))
        return false;
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    // Someone else may have made it meanwhile.
    return errno == EEXIST && NoxUserDataFolder::IsDirectory(path.c_str());
}

// Refuses names that could lead outside the base folder.
bool IsPlainName(std::string const& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}
} // namespace

std::string NoxUserDataFolder::GetBase()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    char const* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return WithoutTrailingSlashes(xdg);
    std::string home = HomeFolder();
    if (home.empty())
        return home;
    return WithoutTrailingSlashes(home) + "/.local/share";
}

bool NoxUserDataFolder::GetFolder(std::string const& name, std::string& path)
{
    path.clear();
    std::string base = GetBase();
    if (base.empty() || !IsPlainName(name))
        return false;
    std::string folder = (base == "/" ? std::string() : base) + "/" + name;
    if (!MakeFolders(folder))
        return false;
    path = folder + "/";
    return true;
}

bool NoxUserDataFolder::IsDirectory(char const* path)
{
    struct stat info;
    return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}
