/*
 * Gives animation errors their own type, so a handler can catch them apart from other NoxException
 * errors.
 */
#pragma once

#include "NoxException.h"

class NoxInvalidAnimationException : public NoxException
{
public:
    NoxInvalidAnimationException();
    NoxInvalidAnimationException(char const* message, char const* file, int line);
    NoxInvalidAnimationException(std::string const& message, char const* file, int line);
    ~NoxInvalidAnimationException() override;
};
