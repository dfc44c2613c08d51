/*
 * Carries rendering failures, such as a video mode SDL refuses; a handler for NoxException&
 * catches it too.
 */
#pragma once

#include "NoxException.h"

class NoxRendererException : public NoxException
{
public:
    NoxRendererException();
    NoxRendererException(char const* message, char const* file, int line);
    NoxRendererException(std::string const& message, char const* file, int line);
    ~NoxRendererException() override;
};
