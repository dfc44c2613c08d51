/*
 * A NoxException that carries its own type text, set by each constructor once the base is built.
 */
#include "NoxArrayException.h"

namespace
{
char const* const s_Type = "Nox Array Exception";
}

NoxArrayException::NoxArrayException()
{
    // Without a message the description has empty text and line -1.
    SetType(s_Type);
}

NoxArrayException::NoxArrayException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxArrayException::NoxArrayException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxArrayException::~NoxArrayException() = default;
