#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Disk access behind NoxFile: finding names, and writing through a temporary file.
namespace noxpath
{
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);

// Looks for the candidate with '\' read as '/' and every part after the first fixedLength
// characters matched without regard to ASCII case (an exact match preferred). The fixed part is the
// folder the name was given in and is taken as it is.
bool ResolveFolded(const std::string& candidate, size_t fixedLength, bool wantDirectory, std::string& path);

// Where a new file of that name goes in the folder: '\' read as '/', and a sub-folder that exists
// under another case is used.
std::string NewFilePath(const std::string& folder, const std::string& name);

// Makes an empty file where nothing stands yet. False when it cannot, or when something that is no regular
// file (a folder, a pipe, a device, a link to one) stands there: a pipe is never opened.
bool CreateEmptyFile(const std::string& path);

// Opens a regular file (never a folder, pipe or device) and measures it; null on failure.
FILE* OpenRegularForReading(const std::string& path, long long& length);

// What stands at the path when a file there cannot be read, to follow "is": "a link to "<target>", which
// leads to no file", "no plain file (a folder, a pipe or a device)", "not readable (<reason>)"; empty when
// nothing stands there or it is a plain file that opens for reading.
std::string WhyUnreadable(const std::string& path);

// Removes the temporary files of the target (".<name>.tmp<process>_<n>" in its folder) that a process
// no longer running left there, cut short by a kill or a crash. Those of running processes, this one's
// among them, are in use and stay, and so does every other file.
void RemoveStaleTemps(const std::string& target);
// The same for the temporary files of every target of the folder.
void RemoveStaleTempsIn(const std::string& folder);

// Opens a new temporary file in the target's folder, first removing the target's stale ones; it takes
// the target's permissions when the target exists. Null on failure (errno tells why).
FILE* CreateTempBeside(const std::string& target, std::string& temp);

// Flushes, syncs and closes the stream and renames the temporary file over the target. On failure
// the temporary file is removed, the target is untouched and errno tells why.
bool CommitTemp(FILE* stream, const std::string& temp, const std::string& target);

std::string FoldName(const std::string& name);

// The names of the plain files (links to one included) in the folder, in name order; none when it cannot be
// read.
std::vector<std::string> PlainFilesIn(const std::string& folder);
} // namespace noxpath
