/*
 * Reports misuse of the input classes, such as a null device or wrong event type.
 */
#pragma once

#include "NoxException.h"

class NoxInputException : public NoxException
{
public:
    NoxInputException();
    NoxInputException(char const* message, char const* file, int line);
    NoxInputException(std::string const& message, char const* file, int line);
    ~NoxInputException() override;
};
