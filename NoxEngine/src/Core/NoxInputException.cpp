/*
 * A NoxException that its constructors label with a separate type text.
 */
#include "NoxInputException.h"

namespace
{
char const* const s_Type = "Nox Input Exception";
}

NoxInputException::NoxInputException()
{
    // Runs after the base constructor, whose general type text would otherwise remain.
    SetType(s_Type);
}

NoxInputException::NoxInputException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInputException::NoxInputException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInputException::~NoxInputException() = default;
