/*
 * Raised for OpenAL errors, invalid sound operations and WAV formats the game cannot play.
 */
#pragma once

#include "NoxException.h"

class NoxSoundException : public NoxException
{
public:
    NoxSoundException();
    NoxSoundException(char const* message, char const* file, int line);
    NoxSoundException(std::string const& message, char const* file, int line);
    ~NoxSoundException() override;
};
