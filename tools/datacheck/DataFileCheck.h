#pragma once

#include <string>

class DataProblems;

// The data set's files read as the game reads them; each file that would not be read, play or draw is one
// refusal naming it.
//
// Every entry of the folder's archive is read whole once, as the game reads an entry it uses: a byte other
// than its record says is told naming the entry, whatever the file and whenever the game would read it.
void CheckArchiveEntries(const std::string& folder, DataProblems& problems);
// The shaders the renderer reads at the start, read by the file reader the renderer uses.
void CheckShaderFiles(const std::string& folder, DataProblems& problems);
// Every sound Sounds.xml lists has its file, decodes and is of a format the sound manager plays.
void CheckSoundFiles(const std::string& folder, DataProblems& problems);
// Every TGA image of the folder has a header the game reads, with a width and a height.
void CheckImageFiles(const std::string& folder, DataProblems& problems);
