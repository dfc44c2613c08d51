#pragma once

// OpenGL error diagnostics; nothing in the engine calls them.
class GLerrors
{
public:
    // Does nothing.
    static void EnableOutput(bool enable);
    // The pending OpenGL error (glGetError).
    static unsigned int Check();
};
