/*
 * A NoxException that differs from its base only in the type text its constructors set.
 */
#include "NoxCgException.h"

namespace
{
char const* const s_Type = "Nox Cg Exception";
}

NoxCgException::NoxCgException()
{
    // Replaces the "Nox Exception" text set by the base constructor.
    SetType(s_Type);
}

NoxCgException::NoxCgException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxCgException::NoxCgException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxCgException::~NoxCgException() = default;
