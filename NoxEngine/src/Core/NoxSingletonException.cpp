/*
 * A NoxException that shows its own type text at the start of its description.
 */
#include "NoxSingletonException.h"

namespace
{
char const* const s_Type = "Nox Singleton Exception";
}

NoxSingletonException::NoxSingletonException()
{
    // Follows the base constructor, which sets the general text and line -1.
    SetType(s_Type);
}

NoxSingletonException::NoxSingletonException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxSingletonException::NoxSingletonException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxSingletonException::~NoxSingletonException() = default;
