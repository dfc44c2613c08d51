/*
 * A NoxException that swaps the general type text for its own.
 */
#include "NoxStackException.h"

namespace
{
char const* const s_Type = "Nox Stack Exception";
}

NoxStackException::NoxStackException()
{
    // The base part is complete here, with empty message and file and line -1.
    SetType(s_Type);
}

NoxStackException::NoxStackException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxStackException::NoxStackException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxStackException::~NoxStackException() = default;
