/*
 * A NoxException under its own type text, which the constructors set in their bodies after the
 * base has been built.
 */
#include "NoxImportSpriteSetException.h"

namespace
{
char const* const s_Type = "Nox Import Sprite Set Exception";
}

NoxImportSpriteSetException::NoxImportSpriteSetException()
{
    // The base leaves message and file empty and the line at -1, so only the type identifies this
    // one.
    SetType(s_Type);
}

NoxImportSpriteSetException::NoxImportSpriteSetException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxImportSpriteSetException::NoxImportSpriteSetException(std::string const& message, char const* file,
                                                         int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxImportSpriteSetException::~NoxImportSpriteSetException() = default;
