/*
 * A NoxException whose constructors pass their own type text on to the base part.
 */
#include "NoxMessageException.h"

namespace
{
char const* const s_Type = "Nox Message Exception";
}

NoxMessageException::NoxMessageException()
{
    // Overrides the general type set during base construction; message and file stay empty.
    SetType(s_Type);
}

NoxMessageException::NoxMessageException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxMessageException::NoxMessageException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxMessageException::~NoxMessageException() = default;
