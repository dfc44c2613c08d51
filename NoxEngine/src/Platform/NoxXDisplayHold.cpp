#include "NoxXDisplayHold.h"

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
int const kSetupReplyWait = 2000; // milliseconds

// A connection to a local socket: its descriptor, or -1 with the system's reason.
int ConnectTo(std::string const& path, bool abstract, std::string& reason)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    size_t const offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (path.size() + offset >= sizeof address.sun_path)
    {
        reason = "name too long";
        return -1;
    }
    std::memcpy(address.sun_path + offset, path.c_str(), path.size());
    int const fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        reason = std::strerror(errno);
        return -1;
    }
    socklen_t const length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0)
        return fd;
    reason = std::strerror(errno);
    close(fd);
    return -1;
}

bool SendAll(int fd, std::string const& bytes)
{
    for (size_t sent = 0; sent < bytes.size();)
    {
        ssize_t const n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Exactly that many bytes, each within the wait; false on the end of the stream, an error or silence.
bool ReceiveAll(int fd, unsigned char* bytes, size_t size)
{
    for (size_t got = 0; got < size;)
    {
        pollfd waiting = {fd, POLLIN, 0};
        if (poll(&waiting, 1, kSetupReplyWait) != 1)
            return false;
        ssize_t const n = recv(fd, bytes + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

std::string Padded(std::string bytes)
{
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
    return bytes;
}

// The display's cookie as xcb finds it for a local display, when the authority file holds one.
void LocalCookie(int display, std::string& name, std::string& data)
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        return;
    std::string const number = std::to_string(display);
    char cookie[] = "MIT-MAGIC-COOKIE-1";
    char* names[] = {cookie};
    int lengths[] = {static_cast<int>(sizeof cookie - 1)};
    Xauth* auth = XauGetBestAuthByAddr(FamilyLocal, static_cast<unsigned short>(std::strlen(host)), host,
                                       static_cast<unsigned short>(number.size()), number.c_str(), 1, names,
                                       lengths);
    if (auth == nullptr)
        return;
    name.assign(auth->name, auth->name_length);
    data.assign(auth->data, auth->data_length);
    XauDisposeAuth(auth);
}

// What the server says to a connection set-up made with the program's cookie: "" when it takes it, closes
// it unanswered (a server resetting) or says nothing in time; else the reason it gives for refusing.
std::string SetupRefusal(int fd, int display)
{
    std::string name;
    std::string data;
    LocalCookie(display, name, data);
    std::string request = {'l', 0, 11, 0, 0, 0};
    request += {static_cast<char>(name.size() & 0xff), static_cast<char>(name.size() >> 8),
                static_cast<char>(data.size() & 0xff), static_cast<char>(data.size() >> 8), 0, 0};
    request += Padded(name) + Padded(data);
    unsigned char head[8];
    if (!SendAll(fd, request) || !ReceiveAll(fd, head, sizeof head))
        return "";
    int const status = head[0]; // 0 failed, 1 taken, 2 more authentication wanted
    if (status == 1)
        return "";
    size_t const words = static_cast<size_t>(head[6] | head[7] << 8);
    std::string reason(words * 4, '\0');
    if (words > 0 && !ReceiveAll(fd, reinterpret_cast<unsigned char*>(&reason[0]), reason.size()))
        reason.clear();
    if (status == 0)
        reason.resize(std::min<size_t>(head[1], reason.size()));
    reason.resize(std::strlen(reason.c_str()));
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "no reason given" : reason;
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
    std::string outcome;
    int fd = ConnectTo(path, true, outcome);
    if (fd < 0)
        fd = ConnectTo(path, false, outcome);
    m_Answers = fd >= 0;
    if (!m_Answers)
    {
        m_Report += "; its socket: " + outcome;
        return;
    }
    m_Refusal = SetupRefusal(fd, display);
    close(fd);
    m_Report += m_Refusal.empty() ? "; its socket takes connections" : "; the server refuses the program: " + m_Refusal;
}

NoxXDisplayHold::~NoxXDisplayHold()
{
    if (m_Connection != nullptr)
        xcb_disconnect(m_Connection);
}
