#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NoxXMLElement;

// Opens one document of the folder and hands its root to the reader; whatever fails is one problem.
void ReadDocument(const std::string& folder, const std::string& file, std::vector<std::string>& problems,
                  const std::function<void(NoxXMLElement const*)>& read);
