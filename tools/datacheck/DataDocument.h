#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NoxXMLElement;

// Opens one document of the folder and hands its root to the reader; whatever fails is one problem.
void ReadDocument(const std::string& folder, const std::string& file, std::vector<std::string>& problems,
                  const std::function<void(NoxXMLElement const*)>& read);

// Whether the folder holds the file. A name the system cannot look up (one longer than a file name may be)
// names no file; why it could not be looked up goes into `why` when it is given.
bool FileExists(const std::string& folder, const std::string& file, std::string* why = nullptr);
