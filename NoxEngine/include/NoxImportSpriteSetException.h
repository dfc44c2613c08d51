/*
 * Gives sprite set import failures a type that handlers can catch alone or, through public
 * inheritance, as NoxException.
 */
#pragma once

#include "NoxException.h"

class NoxImportSpriteSetException : public NoxException
{
public:
    NoxImportSpriteSetException();
    NoxImportSpriteSetException(char const* message, char const* file, int line);
    NoxImportSpriteSetException(std::string const& message, char const* file, int line);
    ~NoxImportSpriteSetException() override;
};
