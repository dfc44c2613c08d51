#pragma once

#include <string>

// SDL's video subsystem, which holds the program's connection to the X display. A program starts it once,
// before it reads the display's modes, and keeps it until its end: each start opens the display again,
// and each stop drops what SDL queued meanwhile (a quit request among it).
class NoxVideoSubsystem
{
public:
    // A start that fails is tried again RETRY_DELAY later (SDL undoes a start that fails part way): for
    // NO_ANSWER_WAIT while nothing answers on the display (no server yet, or one still starting), for
    // ANSWERING_WAIT once a server has answered there (a loaded one, or one that resets as its clients
    // leave); no try begins past that. A server that answers but refuses the program (no authority on the
    // display), or answers amiss, is not asked again: the first such answer ends the start, naming it. A
    // server that takes the connection and does not answer it is waited for until ANSWERING_WAIT has passed
    // since the start. One that closes the connection unanswered (or part way through its answer), as a
    // server resetting does, is asked again at twice the delay after each such close in a row (up to
    // 2^RESET_BACK_OFF times RETRY_DELAY), until it has done so for RESET_WAIT: then the start ends.
    static constexpr int RETRY_DELAY = 250;        // milliseconds
    static constexpr double NO_ANSWER_WAIT = 2.0;  // seconds
    static constexpr double ANSWERING_WAIT = 30.0; // seconds
    static constexpr double RESET_WAIT = 5.0;      // seconds
    static constexpr int RESET_BACK_OFF = 3;

    // What a start asks of time between its tries: the seconds since it began, and a wait.
    class Clock
    {
    public:
        virtual ~Clock() = default;
        virtual double Seconds() = 0;
        virtual void Wait(int milliseconds) = 0;
    };

    // Starts the subsystem on SDL's X11 driver (unless SDL_VIDEODRIVER names another), unless it runs
    // already, while a connection of the program's own holds the display (NoxXDisplayHold). What the tries
    // that fail got is told on standard error, each kind once, but for the last try's, which the error
    // tells. False when the display never opens, with the tries and what the last got in error.
    static bool TryStart(std::string& error);
    // The same, the tries timed and waited for by that clock (the holds' deadlines stay the steady clock's).
    static bool TryStart(std::string& error, Clock& clock);

    // The same; a display that never opens raises NoxRendererException naming it and what the tries got.
    static void Start();
};
