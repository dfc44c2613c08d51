#include "NoxXDisplayHold.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// The outcome of a connection to a local socket: "" when it was taken, else the system's reason.
std::string ConnectOutcome(std::string const& path, bool abstract)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    size_t const offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (path.size() + offset >= sizeof address.sun_path)
        return "name too long";
    std::memcpy(address.sun_path + offset, path.c_str(), path.size());
    int const fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::strerror(errno);
    socklen_t const length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    std::string const outcome =
        connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 ? "" : std::strerror(errno);
    close(fd);
    return outcome;
}

std::string ConnectionError(int code)
{
    switch (code)
    {
    case XCB_CONN_ERROR:
        return "refused or cut off";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "no display of that name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "no such screen";
    default:
        return "xcb error " + std::to_string(code);
    }
}
} // namespace

NoxXDisplayHold::NoxXDisplayHold()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    int const error = xcb_connection_has_error(connection);
    if (error == 0)
    {
        m_Connection = connection;
        m_Answers = true;
        m_Report = "the display answers";
        return;
    }
    xcb_disconnect(connection);
    m_Report = "a connection of our own: " + ConnectionError(error);
    // Whether a server listens there at all, for a display on this machine.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return;
    bool const local = host[0] == '\0' || std::strcmp(host, "unix") == 0;
    std::free(host);
    if (!local)
        return;
    std::string const path = "/tmp/.X11-unix/X" + std::to_string(display);
    std::string outcome = ConnectOutcome(path, true);
    if (!outcome.empty())
        outcome = ConnectOutcome(path, false);
    m_Answers = outcome.empty();
    m_Report += m_Answers ? "; its socket takes connections" : "; its socket: " + outcome;
}

NoxXDisplayHold::~NoxXDisplayHold()
{
    if (m_Connection != nullptr)
        xcb_disconnect(m_Connection);
}
