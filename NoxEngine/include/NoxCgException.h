/*
 * A distinct error type that handlers can catch by itself or as a NoxException.
 */
#pragma once

#include "NoxException.h"

class NoxCgException : public NoxException
{
public:
    NoxCgException();
    NoxCgException(char const* message, char const* file, int line);
    NoxCgException(std::string const& message, char const* file, int line);
    ~NoxCgException() override;
};
