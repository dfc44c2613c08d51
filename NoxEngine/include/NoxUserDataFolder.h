#pragma once

#include <string>

// The folder where the program keeps the files it writes for the user (profiles): a folder of its own
// under the user's data folder, $XDG_DATA_HOME when that is an absolute path, else ~/.local/share.
class NoxUserDataFolder
{
public:
    // The user's data folder without a trailing '/', or empty when neither XDG_DATA_HOME nor a home
    // folder can be found.
    static std::string GetBase();

    // Sets path to GetBase() + "/" + name + "/", creating the folder (and any missing parent) when it is
    // not there. False, with path empty, when there is no base, the name is not a plain folder name or
    // the folder cannot be created.
    static bool GetFolder(std::string const& name, std::string& path);

    // True when the path names an existing directory (a link to one counts).
    static bool IsDirectory(char const* path);
};
