/*
 * Signals a child of the wrong name in the animation file; a handler taking NoxException by
 * reference catches it too.
 */
#pragma once

#include "NoxException.h"

class NoxAnimationFileCurruptedException : public NoxException
{
public:
    NoxAnimationFileCurruptedException();
    NoxAnimationFileCurruptedException(char const* message, char const* file, int line);
    NoxAnimationFileCurruptedException(std::string const& message, char const* file, int line);
    ~NoxAnimationFileCurruptedException() override;
};
