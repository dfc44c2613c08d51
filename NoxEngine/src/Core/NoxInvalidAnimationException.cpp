/*
 * A NoxException with its own type text, which comes first in the line that Report writes to
 * stderr.
 */
#include "NoxInvalidAnimationException.h"

namespace
{
char const* const s_Type = "Nox Invalid Animation Exception";
}

NoxInvalidAnimationException::NoxInvalidAnimationException()
{
    SetType(s_Type);
}

NoxInvalidAnimationException::NoxInvalidAnimationException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    // Set in the body because the base constructor has just stored the general type, and the last
    // one set counts.
    SetType(s_Type);
}

NoxInvalidAnimationException::NoxInvalidAnimationException(std::string const& message, char const* file,
                                                           int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInvalidAnimationException::~NoxInvalidAnimationException() = default;
