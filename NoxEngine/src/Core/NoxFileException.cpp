/*
 * A NoxException with its own type text and, through one constructor, a system error number.
 */
#include "NoxFileException.h"

namespace
{
char const* const s_Type = "Nox File Exception";
}

NoxFileException::NoxFileException()
{
    SetType(s_Type);
}

NoxFileException::NoxFileException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxFileException::NoxFileException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

// The number is only stored; NoxException::GetDescription does not print it, so put it in the
// message if it should show.
NoxFileException::NoxFileException(std::string const& message, char const* file, int line, int systemError)
    : NoxException(message, file, line), m_SystemError(systemError)
{
    SetType(s_Type);
}

NoxFileException::~NoxFileException() = default;
