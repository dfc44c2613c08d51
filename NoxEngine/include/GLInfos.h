#pragma once

// Diagnostics of the OpenGL driver; they show nothing.
class GLInfos
{
public:
    static void Display(unsigned int what);
    static void DisplayAll();
};
