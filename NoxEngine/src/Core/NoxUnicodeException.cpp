/*
 * Gives Unicode exceptions a type text of their own. The constructors with a message pass it, with
 * file and line, to NoxException before setting that type.
 */
#include "NoxUnicodeException.h"

namespace
{
char const* const s_Type = "Nox Unicode Exception";
}

NoxUnicodeException::NoxUnicodeException()
{
    SetType(s_Type);
}

NoxUnicodeException::NoxUnicodeException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxUnicodeException::NoxUnicodeException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxUnicodeException::~NoxUnicodeException() = default;
