#pragma once

#include <string>

// SDL's video subsystem, which holds the program's connection to the X display. A program starts it once,
// before it reads the display's modes, and keeps it until its end: each start opens the display again,
// and each stop drops what SDL queued meanwhile (a quit request among it).
class NoxVideoSubsystem
{
public:
    // A display that refuses the connection (a loaded machine, a server still starting) is asked again,
    // this many times in all, RETRY_DELAY apart.
    static constexpr int ATTEMPTS = 5;
    static constexpr int RETRY_DELAY = 500; // milliseconds

    // Starts the subsystem on SDL's X11 driver (unless SDL_VIDEODRIVER names another), unless it runs
    // already. False, with SDL's reason in error, when the display
    // never opens.
    static bool TryStart(std::string& error);

    // The same; a display that never opens raises NoxRendererException naming it and SDL's reason.
    static void Start();
};
