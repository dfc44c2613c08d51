#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DataProblems;
class NoxBigFile;
class NoxFileManager;
class NoxXMLElement;

// A data folder is checked as the game reads it: a name its archive (MyBigFile.vbf) holds is read from the
// archive, unless the game wrote the folder's copy (the editor's saves); any other name from the folder.

// Sets the manager up to read the folder so (the limits of the game's data too); the archive loaded, or null
// for a folder of loose files without one. Whatever stands at the archive's name is loaded as the game loads
// it, and so is the archive of a folder that holds no data file at all: one the game cannot read (a folder,
// a link to nothing, none) raises the game's NoxException.
NoxBigFile* ReadAsTheGame(NoxFileManager& files, const std::string& folder);

// The manager that reads the folder so, one a run for each folder, which every check reads through: each
// file is looked at, and what is told of it (a copy beside the archive that is not read) told, once. The
// first call raises what ReadAsTheGame raises.
NoxFileManager& FolderFiles(const std::string& folder);
// Drops every folder's manager: the next check of a folder reads it afresh, as a new run does.
void ForgetFolders();
// The archive that manager reads, or null for a folder of loose files.
NoxBigFile* FolderArchiveFile(const std::string& folder);

// Opens one document of the folder and hands its root to the reader; whatever fails is one refusal of the
// file (DataProblems). A document is read once a run, the first time a check or a game reader asks for it.
void ReadDocument(const std::string& folder, const std::string& file, DataProblems& problems,
                  const std::function<void(NoxXMLElement const*)>& read);

// Whether the folder holds the file, in its archive or beside it. A name the system cannot look up (one
// longer than a file name may be) names no file; why it could not be looked up goes into `why` when it is
// given.
bool FileExists(const std::string& folder, const std::string& file, std::string* why = nullptr);

// The names of the files the game finds in the folder, its archive's and its own (no hidden ones), in name
// order.
std::vector<std::string> DataNames(const std::string& folder);
