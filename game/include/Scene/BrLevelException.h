#pragma once

#include "NoxException.h"

#include <string>

// Raised for malformed scene, level and arena files and for saving a scene without a usable name. The
// messages name the file and the element where the fault was met.
class BrLevelException : public NoxException
{
public:
    // Empty message and source file, line -1; the type text stays the base's.
    BrLevelException();
    BrLevelException(char const* message, char const* sourceFile, int line);
    BrLevelException(std::string const& message, char const* sourceFile, int line);
    BrLevelException(BrLevelException const& other) = default;
    BrLevelException& operator=(BrLevelException const& other) = default;
    ~BrLevelException() override;
};
