/*
 * Adds only constructors and a destructor to NoxException, so handlers tell it apart by type
 * alone.
 */
#pragma once

#include "NoxException.h"

class NoxSingletonException : public NoxException
{
public:
    NoxSingletonException();
    NoxSingletonException(char const* message, char const* file, int line);
    NoxSingletonException(std::string const& message, char const* file, int line);
    ~NoxSingletonException() override;
};
