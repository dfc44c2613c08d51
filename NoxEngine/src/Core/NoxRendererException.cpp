/*
 * A NoxException with a type text of its own, set last in each constructor.
 */
#include "NoxRendererException.h"

namespace
{
char const* const s_Type = "Nox Renderer Exception";
}

NoxRendererException::NoxRendererException()
{
    // Until this call the object carries the base's "Nox Exception" text.
    SetType(s_Type);
}

NoxRendererException::NoxRendererException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxRendererException::NoxRendererException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxRendererException::~NoxRendererException() = default;
