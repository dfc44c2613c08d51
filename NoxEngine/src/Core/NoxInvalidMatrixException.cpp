/*
 * A NoxException that replaces the general type text with its own in each constructor.
 */
#include "NoxInvalidMatrixException.h"

namespace
{
char const* const s_Type = "Nox Invalid Matrix Exception";
}

NoxInvalidMatrixException::NoxInvalidMatrixException()
{
    SetType(s_Type);
}

NoxInvalidMatrixException::NoxInvalidMatrixException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    // The base has already stored message, file and line, with null pointers made empty.
    SetType(s_Type);
}

NoxInvalidMatrixException::NoxInvalidMatrixException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxInvalidMatrixException::~NoxInvalidMatrixException() = default;
