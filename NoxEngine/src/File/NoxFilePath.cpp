/*
 * Finds, opens and replaces files on a file system that tells upper from lower case, for names
 * that come in any case and with either slash. ResolveFolded walks a path part by part and matches
 * each against the folder's entries. Writing goes through CreateTempBeside, which makes a
 * temporary file next to the target, and then CommitTemp, which flushes it and renames it over the
 * target, so a reader sees the old or the new content whole. Failures are returned rather than
 * thrown, with errno left for the caller by the writing pair.
 */
#include "NoxFilePath.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace noxpath
{
namespace
{
std::string Slashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// Folds the 26 ASCII letters and leaves other bytes alone, so the result does not hang on the
// locale, the length stays the same and UTF-8 sequences are not broken.
char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFolded(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldChar(a[i]) != FoldChar(b[i]))
            return false;
    return true;
}

// The entry of the folder that matches the part, an exact match first, else the first in name order.
bool FindEntry(const std::string& folder, const std::string& part, bool wantDirectory, std::string& path)
{
    const std::string exact = folder + part;
    if (wantDirectory ? IsDirectory(exact) : IsRegularFile(exact))
    {
        path = exact;
        return true;
    }
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return false;
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir))
        if (SameFolded(entry->d_name, part))
            matches.emplace_back(entry->d_name);
    ::closedir(dir);
    // readdir gives entries in no fixed order; sorting makes the choice between several matches
    // the same each time.
    std::sort(matches.begin(), matches.end());
    for (const std::string& match : matches)
    {
        const std::string candidate = folder + match;
        if (wantDirectory ? IsDirectory(candidate) : IsRegularFile(candidate))
        {
            path = candidate;
            return true;
        }
    }
    return false;
}

// Keeps the closing slash, so parent and base joined give the path again: "a/b/c.txt" gives "a/b/"
// and "c.txt". A bare name has an empty parent, which stands for the working folder.
std::string ParentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Atomic, so two threads that make temporary files at once get different numbers.
std::atomic<unsigned int> g_TempCounter{0};
} // namespace

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    // stat follows links, so a link to a plain file counts as one and a broken link does not.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FoldName(const std::string& name)
{
    std::string folded = Slashes(name);
    for (char& c : folded)
        c = FoldChar(c);
    return folded;
}

std::vector<std::string> PlainFilesIn(const std::string& folder)
{
    // A folder that cannot be opened gives an empty list, the same as one without files.
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir))
        if (IsRegularFile(prefix + entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The first fixedLength characters, up to their last slash, are used as spelled; the rest may
// match in another case. For "Data/Maps/a.txt" with 5, the folder is "Data/" and the parts are
// "Maps" and "a.txt". On failure path is left as it was.
bool ResolveFolded(const std::string& candidate, size_t fixedLength, bool wantDirectory, std::string& path)
{
    const std::string normal = Slashes(candidate);
    fixedLength = std::min(fixedLength, normal.size());
    // Everything up to the last '/' of the fixed part is the folder; the rest is matched part by part.
    const size_t lastSlash = normal.rfind('/', fixedLength == 0 ? std::string::npos : fixedLength - 1);
    const size_t split = (lastSlash == std::string::npos || lastSlash >= fixedLength) ? 0 : lastSlash + 1;
    std::string folder = normal.substr(0, split);
    const std::string rest = normal.substr(split);

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= rest.size())
    {
        size_t end = rest.find('/', start);
        if (end == std::string::npos)
            end = rest.size();
        std::string part = rest.substr(start, end - start);
        // Doubled or closing slashes and "." name no entry of their own, so they are dropped
        // before matching.
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    if (parts.empty())
        return false;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const bool last = i + 1 == parts.size();
        std::string found;
        // One entry is taken for each part and the walk does not go back to try another match.
        // Parts before the last must be folders, whatever wantDirectory asks.
        if (!FindEntry(folder, parts[i], last ? wantDirectory : true, found))
            return false;
        folder = last ? found : found + "/";
    }
    path = folder;
    return true;
}

// Gives the path for a new file, using an existing folder that differs only in case, so that no
// second folder such as "saves" beside "Saves" is called for. The file's own name keeps the
// spelling given. If no folder matches, the plain joined path is returned.
std::string NewFilePath(const std::string& folder, const std::string& name)
{
    const std::string path = folder + Slashes(name);
    const std::string parent = ParentOf(path);
    if (parent.empty() || IsDirectory(parent))
        return path;
    std::string resolved;
    if (ResolveFolded(parent, folder.size(), true, resolved))
        return resolved + "/" + BaseOf(path);
    return path;
}

bool CreateEmptyFile(const std::string& path)
{
    // O_EXCL makes the call fail on an existing file instead of opening it, so its content is left
    // alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST && IsRegularFile(path); // made meanwhile by another process
    ::close(fd);
    return true;
}

FILE* OpenRegularForReading(const std::string& path, long long& length)
{
    // Non-blocking so that a pipe among the data cannot hang the open; only regular files are kept.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info;
    // The open descriptor is examined, not the path, so the file checked is the very one that will
    // be read, even if the path is changed meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr)
    {
        ::close(fd);
        return nullptr;
    }
    length = static_cast<long long>(info.st_size);
    return stream;
}

std::string WhyUnreadable(const std::string& path)
{
    struct stat standing;
    // lstat looks at the link itself, so a link that leads nowhere still counts as something
    // standing there. An empty result covers both "nothing here" and "readable".
    if (path.empty() || ::lstat(path.c_str(), &standing) != 0)
        return std::string();
    struct stat reached;
    if (::stat(path.c_str(), &reached) != 0)
    {
        // Saved at once, because the readlink that follows may change errno.
        const int error = errno;
        char target[PATH_MAX];
        const ssize_t length =
            S_ISLNK(standing.st_mode) ? ::readlink(path.c_str(), target, sizeof target - 1) : -1;
        // readlink writes no closing zero, so the text is built from the length it returned. A
        // link that fails for another reason, such as a closed folder on the way, is reported as
        // not readable.
        if (length >= 0 && (error == ENOENT || error == ENOTDIR))
            return "a link to \"" + std::string(target, static_cast<size_t>(length)) +
                   "\", which leads to no file";
        return std::string("not readable (") + std::strerror(error) + ")";
    }
    if (!S_ISREG(reached.st_mode))
        return "no plain file (a folder, a pipe or a device)";
    // Trying the open asks the system for the real answer, which the mode bits alone do not give.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::string("not readable (") + std::strerror(errno) + ")";
    ::close(fd);
    return std::string();
}

namespace
{
// Removes the files of the folder whose names CreateTempBeside makes after the prefix ("." base ".tmp", pid,
// '_', counter) and whose process is no longer running. With an empty prefix, any base name counts.
void RemoveStaleTempsWith(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        size_t after = 0;
        if (!prefix.empty())
        {
            if (name.compare(0, prefix.size(), prefix) != 0)
                continue;
            after = prefix.size();
        }
        else
        {
            const size_t mark = name.rfind(".tmp");
            // The name needs its leading dot and at least one character before ".tmp": in
            // ".a.tmp12_3" the mark is at 2, which is just enough, and the digits start at 6.
            if (name.empty() || name[0] != '.' || mark == std::string::npos || mark < 2)
                continue;
            after = mark + 4;
        }
        // Exactly the pattern CreateTempBeside makes: digits, '_', digits.
        const char* const start = name.c_str() + after;
        char* end = nullptr;
        const long pid = std::strtol(start, &end, 10);
        // strtol would also accept leading blanks or a sign, which CreateTempBeside does not
        // write, so the first character must be a digit.
        if (end == start || *end != '_' || pid <= 0 || !std::isdigit(static_cast<unsigned char>(start[0])))
            continue;
        const char* const counter = end + 1;
        const char* last = counter;
        while (*last >= '0' && *last <= '9')
            ++last;
        if (last == counter || *last != '\0')
            continue;
        // Files of this process may still be being written, perhaps by another thread.
        if (static_cast<pid_t>(pid) == ::getpid())
            continue;
        // Signal 0 sends nothing and only tests for the process. ESRCH alone means it is gone; a
        // refusal for lack of rights means it is running, and its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            stale.push_back(folder + name);
    }
    ::closedir(dir);
    // Deleting waits until the folder has been read through, since changing a folder during
    // readdir makes it uncertain which entries are seen.
    for (const std::string& path : stale)
    {
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.c_str());
    }
}
} // namespace

void RemoveStaleTemps(const std::string& target)
{
    RemoveStaleTempsWith(ParentOf(target), "." + BaseOf(target) + ".tmp");
}

void RemoveStaleTempsIn(const std::string& folder)
{
    RemoveStaleTempsWith(folder.empty() || folder.back() == '/' ? folder : folder + "/", std::string());
}

// The temporary file lies in the target's own folder because rename cannot cross file systems. The
// caller gets an open stream and the name, and must end with CommitTemp or close and remove the
// file itself. On failure null is returned with errno set.
FILE* CreateTempBeside(const std::string& target, std::string& temp)
{
    const std::string folder = ParentOf(target);
    const std::string base = BaseOf(target);
    RemoveStaleTemps(target);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string name = folder + "." + base + ".tmp" + std::to_string(::getpid()) + "_" +
                                 std::to_string(g_TempCounter.fetch_add(1));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        struct stat info;
        // A replaced file hands its mode on to the new one; otherwise each save would reset it to
        // the default for new files.
        if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::fchmod(fd, info.st_mode & 07777);
        FILE* stream = ::fdopen(fd, "wb");
        if (stream == nullptr)
        {
            const int error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            errno = error;
            return nullptr;
        }
        temp = name;
        return stream;
    }
    errno = EEXIST;
    return nullptr;
}

bool CommitTemp(FILE* stream, const std::string& temp, const std::string& target)
{
    // The data must reach the disk before the rename. In the other order a crash could leave the
    // target's name on a file without its content.
    bool ok = std::fflush(stream) == 0;
    ok = ok && ::fsync(::fileno(stream)) == 0;
    int error = errno;
    // fclose stands first in the condition so that it runs even after a failed flush; the stream
    // is closed on every path and must not be used again by the caller.
    ok = (std::fclose(stream) == 0) && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok)
    {
        // The target has not been replaced at this point, so removing the temporary file leaves
        // things as they were before the save.
        error = errno != 0 ? errno : error;
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    // The rename itself is made durable by syncing the folder.
    const std::string folder = ParentOf(target);
    // By now the new file is in place, so a failure to open or sync the folder does not turn the
    // result into false.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0)
    {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
} // namespace noxpath
