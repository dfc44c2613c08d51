#pragma once

#include <chrono>
#include <string>

// A connection of the program's own to the X display that DISPLAY names, open from construction to
// destruction. SDL's X11 driver opens the display to see whether it answers, closes it and at once opens it
// again: a server that resets when its last client leaves (as the one xvfb-run starts does) resets between
// the two, the longer the more loaded the machine, and turns the second away, on every try alike. This
// connection, held while SDL starts, keeps SDL's close from being the last client's. Its set-up is made here,
// so that a server that never answers is given up at a deadline, and a refusal's reason is told cleaned.
class NoxXDisplayHold
{
public:
    using Clock = std::chrono::steady_clock;
    // How long a server that took the connection may stay silent before the wait is told on standard error.
    static constexpr double SILENCE_TOLD_AFTER = 2.0; // seconds
    // The longest reason of a refusal kept, in characters (a server may send up to 256 KiB).
    static constexpr size_t MAX_REASON = 200;

    // Connects, waiting for the server's answers until the deadline at the latest: a server that takes the
    // connection and answers slowly or never is cut off then.
    explicit NoxXDisplayHold(Clock::time_point deadline);
    ~NoxXDisplayHold();
    NoxXDisplayHold(NoxXDisplayHold const&) = delete;
    NoxXDisplayHold& operator=(NoxXDisplayHold const&) = delete;

    bool IsOpen() const { return m_Fd >= 0; }
    // The server answers: this connection opened, or the display's socket takes connections (a server that
    // is up but busy, resetting or refusing this program).
    bool Answers() const { return m_Answers; }
    // The server took the connection and had not answered its set-up by the deadline. Another connection
    // (SDL's, which waits with no limit) would wait as long.
    bool TimedOut() const { return m_TimedOut; }
    // The server closed the connection unanswered or part way through its answer, as one resetting does for
    // a moment (and one that closes every connection does always).
    bool Cut() const { return m_Cut; }
    // The server answered the set-up amiss: with an answer no X server gives (a status of none, a taken
    // connection whose screens do not fit in it or that lists none), or without the screen DISPLAY asks for.
    // Another connection would meet the same.
    bool Amiss() const { return m_Amiss; }
    // The reason a server that answers gives for turning the program away (no authority on the display,
    // say), as a set-up with the program's cookie hears it: one line of printable characters, at most
    // MAX_REASON of them; "" when it took the set-up, cut it unanswered (a server resetting) or was not asked.
    std::string const& Refusal() const { return m_Refusal; }
    // What the connection got, and when it did not open, what the display's socket does.
    std::string const& Describe() const { return m_Report; }

private:
    int m_Fd = -1; // the connection, once the server took its set-up
    bool m_Answers = false;
    bool m_TimedOut = false;
    bool m_Cut = false;
    bool m_Amiss = false;
    std::string m_Refusal;
    std::string m_Report;
};
