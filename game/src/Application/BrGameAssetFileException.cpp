/*
 * Each constructor gives the exception the same type string in its body, after the NoxException
 * base is built, so that one type stands whichever form was thrown.
 */
#include "BrGameAssetFileException.h"

namespace
{
char const* const s_Type = "Br Game Asset File Exception";
}

BrGameAssetFileException::BrGameAssetFileException()
{
    SetType(s_Type);
}

BrGameAssetFileException::BrGameAssetFileException(char const* message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

BrGameAssetFileException::BrGameAssetFileException(std::string const& message, char const* file, int line)
    : NoxException(message, file, line)
{
    SetType(s_Type);
}

BrGameAssetFileException::~BrGameAssetFileException() = default;
