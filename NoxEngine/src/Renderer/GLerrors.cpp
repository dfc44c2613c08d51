/*
 * Check passes on glGetError's code; EnableOutput ignores its argument.
 */
#include "GLerrors.h"

#include <GL/gl.h>

void GLerrors::EnableOutput(bool) {}

unsigned int GLerrors::Check()
{
    return glGetError();
}
