/*
 * Gives texture errors their own type, which a handler for NoxException still catches through the
 * base.
 */
#pragma once

#include "NoxException.h"

class NoxTextureException : public NoxException
{
public:
    NoxTextureException();
    NoxTextureException(char const* message, char const* file, int line);
    NoxTextureException(std::string const& message, char const* file, int line);
    ~NoxTextureException() override;
};
