/*
 * Sprite errors as a NoxException subtype; catch by reference, since catching the base by value
 * slices this type off.
 */
#pragma once

#include "NoxException.h"

class NoxInvalidSpriteException : public NoxException
{
public:
    NoxInvalidSpriteException();
    NoxInvalidSpriteException(char const* message, char const* file, int line);
    NoxInvalidSpriteException(std::string const& message, char const* file, int line);
    ~NoxInvalidSpriteException() override;
};
