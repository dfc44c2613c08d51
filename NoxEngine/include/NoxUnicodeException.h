/*
 * Separates text errors from other NoxExceptions by type alone; it declares no data of its own.
 */
#pragma once

#include "NoxException.h"

class NoxUnicodeException : public NoxException
{
public:
    NoxUnicodeException();
    NoxUnicodeException(char const* message, char const* file, int line);
    NoxUnicodeException(std::string const& message, char const* file, int line);
    ~NoxUnicodeException() override;
};
