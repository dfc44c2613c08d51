/*
 * Signals a missing element, such as an absent animation child; catching NoxException by value
 * would slice it.
 */
#pragma once

#include "NoxException.h"

class NoxArrayException : public NoxException
{
public:
    NoxArrayException();
    NoxArrayException(char const* message, char const* file, int line);
    NoxArrayException(std::string const& message, char const* file, int line);
    ~NoxArrayException() override;
};
