#pragma once

#include <string>
#include <vector>

// Lists a folder for the developer tools: the names of its regular files (never sub-folders, never the
// contents of sub-folders), hidden names included, sorted by name in byte order so runs are repeatable.
class NoxFileListing
{
public:
    // Names matching the pattern: '*' any run of characters, '?' one character, letters compared without
    // regard to ASCII case (the data names were written on a case-insensitive system). "*" matches every
    // name. Raises NoxFileException naming the folder when it cannot be read.
    static std::vector<std::string> ListFiles(std::string const& folder, std::string const& pattern = "*");

    static bool Matches(std::string const& name, std::string const& pattern);

    // The names of the folder's links that lead to no file, which ListFiles leaves out, sorted the same way.
    static std::vector<std::string> ListLinksToNothing(std::string const& folder);
    // Why the file at the path cannot be read, in the engine's words ("a link to ..., which leads to no
    // file", "not readable (...)", "no plain file ..."); empty when it can be.
    static std::string WhyUnreadable(std::string const& path);
};
