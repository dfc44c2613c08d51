#pragma once

#include <string>
#include <vector>

// The data set's sounds and images read as the game reads them; each file that would not play or draw is one
// problem naming it.
//
// Every sound Sounds.xml lists has its file, decodes and is of a format the sound manager plays.
void CheckSoundFiles(const std::string& folder, std::vector<std::string>& problems);
// Every TGA image of the folder has a header the game reads, with a width and a height.
void CheckImageFiles(const std::string& folder, std::vector<std::string>& problems);
