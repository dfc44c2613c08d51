#pragma once

#include "NoxException.h"

class NoxFileException : public NoxException
{
public:
    NoxFileException();
    NoxFileException(char const* message, char const* file, int line);
    NoxFileException(std::string const& message, char const* file, int line);
    ~NoxFileException() override;
};
