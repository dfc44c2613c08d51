#pragma once

#include <string>

class DataProblems;

// The data set's files read as the game reads them; each file that would not be read, play or draw is one
// refusal naming it.
//
// Every byte of the folder's archive's entries is checked against its record, as the game checks an entry it
// reads: a byte other than the record says is told naming the entry, whatever the file and whenever the game
// would read it. Run after the other checks, it reads only what they left unread (the rest of a picture whose
// header was read, a file nothing reads), so that each entry is read once.
void CheckArchiveEntries(const std::string& folder, DataProblems& problems);
// The shaders the renderer reads at the start, read by the file reader the renderer uses.
void CheckShaderFiles(const std::string& folder, DataProblems& problems);
// Every sound Sounds.xml lists has its file, decodes and is of a format the sound manager plays.
void CheckSoundFiles(const std::string& folder, DataProblems& problems);
// Every TGA image of the folder has a header the game reads, with a width and a height.
void CheckImageFiles(const std::string& folder, DataProblems& problems);
