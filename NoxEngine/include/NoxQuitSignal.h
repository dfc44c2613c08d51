#pragma once

// SIGINT (Ctrl-C) and SIGTERM as a request to quit. Until the program reaches its frames a request ends it
// at once, by the signal's own action: a start-up may take seconds on a loaded machine and has nothing to
// save. From then on the request is kept until the frame loop looks at it, so that the program ends as
// its own quit does.
//
// Without a handler of the program's own, SDL 1.2 turns both signals into a quit event while its video
// subsystem runs, and drops that event when the subsystem stops: a request during start-up was lost. SDL
// leaves a handler of the program's own in place.
class NoxQuitSignal
{
public:
    // Installs the handler for both signals, in its start-up mode. After the first request the default
    // action is back: a second Ctrl-C ends a program that no longer answers.
    static void Install();
    // From now on a request is kept for IsRequested.
    static void KeepForFrames();
    // Puts back the handlers found by Install, and the start-up mode, and forgets any request.
    static void Uninstall();

    static bool IsRequested();
};
