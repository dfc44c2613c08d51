/*
 * A NoxException distinguished by the type text its constructors set.
 */
#include "NoxSoundException.h"

namespace
{
char const* const s_Type = "Nox Sound Exception";
}

NoxSoundException::NoxSoundException()
{
    // Needed in each constructor, as the base would otherwise leave its general type text.
    SetType(s_Type);
}

NoxSoundException::NoxSoundException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxSoundException::NoxSoundException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxSoundException::~NoxSoundException() = default;
