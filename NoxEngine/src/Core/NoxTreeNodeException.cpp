/*
 * Gives tree node exceptions a type text of their own. Every constructor sets it in its body,
 * after the base NoxException part has been built.
 */
#include "NoxTreeNodeException.h"

namespace
{
char const* const s_Type = "Nox Tree Node Exception";
}

NoxTreeNodeException::NoxTreeNodeException()
{
    SetType(s_Type);
}

NoxTreeNodeException::NoxTreeNodeException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxTreeNodeException::NoxTreeNodeException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxTreeNodeException::~NoxTreeNodeException() = default;
