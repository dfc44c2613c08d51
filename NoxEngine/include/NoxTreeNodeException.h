/*
 * Lets a handler catch tree node errors alone, or together with the others as NoxException.
 */
#pragma once

#include "NoxException.h"

class NoxTreeNodeException : public NoxException
{
public:
    NoxTreeNodeException();
    NoxTreeNodeException(char const* message, char const* file, int line);
    NoxTreeNodeException(std::string const& message, char const* file, int line);
    ~NoxTreeNodeException() override;
};
