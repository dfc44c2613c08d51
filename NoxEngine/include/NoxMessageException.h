/*
 * Gives message errors their own exception type, which handlers for NoxException catch as well.
 */
#pragma once

#include "NoxException.h"

class NoxMessageException : public NoxException
{
public:
    NoxMessageException();
    NoxMessageException(char const* message, char const* file, int line);
    NoxMessageException(std::string const& message, char const* file, int line);
    ~NoxMessageException() override;
};
