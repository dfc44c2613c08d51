/*
 * A NoxException whose type text is s_Type, so GetDescription starts with that text instead of the
 * general one.
 */
#include "NoxAnimationFileCurruptedException.h"

namespace
{
char const* const s_Type = "Nox Animation File Currupted Exception";
}

NoxAnimationFileCurruptedException::NoxAnimationFileCurruptedException()
{
    // Must come after the base constructor, which has already set the type to "Nox Exception".
    SetType(s_Type);
}

NoxAnimationFileCurruptedException::NoxAnimationFileCurruptedException(char const* message, char const* file,
                                                                       int line)
    : NoxException(message, file, line)
{
    // A null message or file is turned into an empty string by the base.
    SetType(s_Type);
}

NoxAnimationFileCurruptedException::NoxAnimationFileCurruptedException(std::string const& message,
                                                                       char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

NoxAnimationFileCurruptedException::~NoxAnimationFileCurruptedException() = default;
