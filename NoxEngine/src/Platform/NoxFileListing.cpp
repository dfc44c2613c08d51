/*
 * Lists names in a single folder, without descending into subfolders: regular files that fit a
 * pattern, or symbolic links whose target is gone. Both lists hold bare names and are sorted,
 * since directory iteration promises no order.
 */
#include "NoxFileListing.h"

#include "../File/NoxFilePath.h"
#include "NoxFileException.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// Folds only the ASCII letters, independent of the locale; other bytes must match exactly.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool NoxFileListing::Matches(std::string const& name, std::string const& pattern)
{
    // Greedy match with one back-tracking point: linear in practice, never recursive.
    size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n])))
        {
            ++n;
            ++p;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::string::npos)
        {
            // Lets the last star swallow one more character and retries. For "abab" against "*ab",
            // the first "ab" leaves characters over, so the star grows until it covers "ab" and
            // the rest fits.
            p = starP + 1;
            n = ++starN;
        }
        else
            return false;
    }
    // Stars left at the end may stand for nothing, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> NoxFileListing::ListFiles(std::string const& folder, std::string const& pattern)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    if (error)
        throw NoxFileException("Can't list the folder \"" + folder + "\" (" + error.message() + ")", __FILE__,
                               __LINE__);
    std::vector<std::string> names;
    for (fs::directory_iterator end; !error && it != end; it.increment(error))
    {
        // Separate from error, so an entry whose kind cannot be read is skipped without ending the
        // listing.
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        std::string name = it->path().filename().string();
        if (Matches(name, pattern))
            names.push_back(std::move(name));
    }
    // A failed increment also ends the loop; without this check a partial list would pass for a
    // complete one.
    if (error)
        throw NoxFileException("Can't list the folder \"" + folder + "\" (" + error.message() + ")", __FILE__,
                               __LINE__);
    std::sort(names.begin(), names.end());
    return names;
}

// Unlike ListFiles, raises nothing when the folder cannot be read and returns the names found so
// far, possibly none.
std::vector<std::string> NoxFileListing::ListLinksToNothing(std::string const& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> names;
    for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error))
    {
        std::error_code kindError;
        // fs::exists follows the link, so false without an error means that the target is missing.
        if (it->is_symlink(kindError) && !fs::exists(it->path(), kindError) && !kindError)
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string NoxFileListing::WhyUnreadable(std::string const& path)
{
    return noxpath::WhyUnreadable(path);
}
