#pragma once

#include <string>

struct xcb_connection_t;

// A connection of the program's own to the X display that DISPLAY names, open from construction to
// destruction. SDL's X11 driver opens the display to see whether it answers, closes it and at once opens it
// again: a server that resets when its last client leaves (as the one xvfb-run starts does) resets between
// the two, the longer the more loaded the machine, and turns the second away, on every try alike. This
// connection, held while SDL starts, keeps SDL's close from being the last client's.
class NoxXDisplayHold
{
public:
    NoxXDisplayHold();
    ~NoxXDisplayHold();
    NoxXDisplayHold(NoxXDisplayHold const&) = delete;
    NoxXDisplayHold& operator=(NoxXDisplayHold const&) = delete;

    bool IsOpen() const { return m_Connection != nullptr; }
    // The server answers: this connection opened, or the display's socket takes connections (a server that
    // is up but busy, resetting or refusing this program).
    bool Answers() const { return m_Answers; }
    // The reason a server that answers gives for turning the program away (no authority on the display,
    // say), as a set-up with the program's cookie hears it; "" when it took the set-up, cut it unanswered
    // (a server resetting) or was not asked.
    std::string const& Refusal() const { return m_Refusal; }
    // What the connection got, and when it did not open, what the display's socket does.
    std::string const& Describe() const { return m_Report; }

private:
    xcb_connection_t* m_Connection = nullptr;
    bool m_Answers = false;
    std::string m_Refusal;
    std::string m_Report;
};
