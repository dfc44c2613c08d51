/*
 * A NoxException whose own type text heads the description built by the base.
 */
#include "NoxTextureException.h"

namespace
{
char const* const s_Type = "Nox Texture Exception";
}

NoxTextureException::NoxTextureException()
{
    // Comes after base construction, so it replaces the general text.
    SetType(s_Type);
}

NoxTextureException::NoxTextureException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxTextureException::NoxTextureException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxTextureException::~NoxTextureException() = default;
