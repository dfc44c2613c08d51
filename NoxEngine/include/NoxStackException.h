/*
 * Adds no data to NoxException; the separate type lets a handler catch it apart from others.
 */
#pragma once

#include "NoxException.h"

class NoxStackException : public NoxException
{
public:
    NoxStackException();
    NoxStackException(char const* message, char const* file, int line);
    NoxStackException(std::string const& message, char const* file, int line);
    ~NoxStackException() override;
};
