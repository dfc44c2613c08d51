#pragma once

#include "NoxException.h"

// Raised by every reader and writer of the game's data files when a file does not hold what it expects.
class BrGameAssetFileException : public NoxException
{
public:
    BrGameAssetFileException();
    BrGameAssetFileException(char const* message, char const* file, int line);
    BrGameAssetFileException(std::string const& message, char const* file, int line);
    ~BrGameAssetFileException() override;
};
