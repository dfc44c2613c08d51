#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NoxXMLElement;

// Far above the shipped level list (under 2 KiB): a list beyond it is refused unread rather than parsed and
// walked for minutes.
constexpr std::uintmax_t kMaxLevelsFileBytes = 1u << 20;

// Opens one document of the folder and hands its root to the reader; whatever fails is one problem.
void ReadDocument(const std::string& folder, const std::string& file, std::vector<std::string>& problems,
                  const std::function<void(NoxXMLElement const*)>& read);
