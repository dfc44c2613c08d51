#pragma once

#include <vector>

// The display's resolutions, as SDL reports them for OpenGL windows. Both queries work before the
// window exists: they start SDL's video subsystem for the question when it is not running yet, and stop it
// again after. A program that opens a window after asking starts the subsystem first (NoxVideoSubsystem).
class NoxDisplayModes
{
public:
    struct Mode
    {
        unsigned int width = 0;  // pixels
        unsigned int height = 0; // pixels
    };

    // The desktop's resolution (the current one, when asked before a window is opened); false when SDL
    // cannot tell.
    static bool GetDesktopMode(Mode& mode);

    // The full-screen modes the display offers, arranged by Arrange. Empty when the display lists none or
    // accepts any size.
    static std::vector<Mode> ListModes();

    // Leaves out portrait modes (height above width) and empty ones, and puts the rest largest first:
    // wider first, then taller; equal modes keep their order.
    static std::vector<Mode> Arrange(std::vector<Mode> const& modes);
};
