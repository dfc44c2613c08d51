/*
 * Gives level errors raised with a message their own type text on top of NoxException, while one
 * built without arguments keeps the type its base sets.
 */
#include "BrLevelException.h"

namespace
{
char const* const kLevelExceptionType = "Br Level Exception";
}

BrLevelException::BrLevelException() : NoxException() {}

BrLevelException::BrLevelException(char const* message, char const* sourceFile, int line)
    : NoxException(message, sourceFile, line)
{
    SetType(kLevelExceptionType);
}

BrLevelException::BrLevelException(std::string const& message, char const* sourceFile, int line)
    : NoxException(message, sourceFile, line)
{
    SetType(kLevelExceptionType);
}

BrLevelException::~BrLevelException() = default;
