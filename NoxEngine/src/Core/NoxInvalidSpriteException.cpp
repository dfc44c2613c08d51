/*
 * A NoxException told apart in reports by the type text that each constructor sets.
 */
#include "NoxInvalidSpriteException.h"

namespace
{
char const* const s_Type = "Nox Invalid Sprite Exception";
}

NoxInvalidSpriteException::NoxInvalidSpriteException()
{
    // The base constructor set "Nox Exception" first, so this call has to follow it.
    SetType(s_Type);
}

NoxInvalidSpriteException::NoxInvalidSpriteException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInvalidSpriteException::NoxInvalidSpriteException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInvalidSpriteException::~NoxInvalidSpriteException() = default;
