#include "NoxXDisplayHold.h"

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = NoxXDisplayHold::Clock;

int const kX11TcpPort = 6000;
// The X protocol's address families of an authority entry (X.h's, whose macros the engine keeps out).
unsigned short const kFamilyInternet = 0;
unsigned short const kFamilyInternet6 = 6;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Milliseconds left until the deadline, for poll: 0 once it has passed.
int MillisecondsLeft(Clock::time_point deadline)
{
    auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
}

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

// The display's socket on this machine, the abstract name first, as xcb looks for it.
int ConnectLocal(int display, std::string& reason)
{
    std::string const path = "/tmp/.X11-unix/X" + std::to_string(display);
    int const fd = ConnectTo(path, true, reason);
    return fd >= 0 ? fd : ConnectTo(path, false, reason);
}

// A connection to the display's TCP port, made by the deadline at the latest: its descriptor, or -1 with
// the reason.
int ConnectTcp(std::string const& host, int display, Clock::time_point deadline, std::string& reason)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int const looked = getaddrinfo(host.c_str(), std::to_string(kX11TcpPort + display).c_str(), &hints, &found);
    if (looked != 0)
    {
        reason = gai_strerror(looked);
        return -1;
    }
    int fd = -1;
    reason = "no address";
    for (addrinfo* at = found; at != nullptr && fd < 0; at = at->ai_next)
    {
        fd = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, at->ai_protocol);
        if (fd < 0)
        {
            reason = std::strerror(errno);
            continue;
        }
        int result = connect(fd, at->ai_addr, at->ai_addrlen);
        if (result != 0 && errno == EINPROGRESS)
        {
            pollfd waiting = {fd, POLLOUT, 0};
            int error = ETIMEDOUT;
            socklen_t size = sizeof error;
            int ready = 0;
            while ((ready = poll(&waiting, 1, MillisecondsLeft(deadline))) < 0 && errno == EINTR)
            {
            }
            if (ready == 1)
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            errno = error;
            result = error == 0 ? 0 : -1;
        }
        if (result != 0)
        {
            reason = std::strerror(errno);
            close(fd);
            fd = -1;
            continue;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    freeaddrinfo(found);
    return fd;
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

std::string Padded(std::string bytes)
{
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
    return bytes;
}

// The display's MIT-MAGIC-COOKIE-1 as xcb finds it for an address: a local socket or the loopback is
// found under this machine's name. False when the best cookie there is of the kind XDM-AUTHORIZATION-1,
// which xcb would send and this does not (it is computed from the time and the address).
bool FindCookie(int fd, int display, std::string& name, std::string& data)
{
    sockaddr_storage peer = {};
    socklen_t size = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return true;
    char host[256] = {};
    unsigned short family = FamilyLocal;
    std::string address;
    if (peer.ss_family == AF_INET &&
        reinterpret_cast<sockaddr_in const&>(peer).sin_addr.s_addr != htonl(INADDR_LOOPBACK))
    {
        family = kFamilyInternet;
        auto const& ip = reinterpret_cast<sockaddr_in const&>(peer).sin_addr;
        address.assign(reinterpret_cast<char const*>(&ip), sizeof ip);
    }
    else if (peer.ss_family == AF_INET6 &&
             !IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<sockaddr_in6 const&>(peer).sin6_addr))
    {
        family = kFamilyInternet6;
        auto const& ip = reinterpret_cast<sockaddr_in6 const&>(peer).sin6_addr;
        address.assign(reinterpret_cast<char const*>(&ip), sizeof ip);
    }
    else
    {
        if (gethostname(host, sizeof host - 1) != 0)
            return true;
        address = host;
    }
    std::string const number = std::to_string(display);
    char xdm[] = "XDM-AUTHORIZATION-1";
    char cookie[] = "MIT-MAGIC-COOKIE-1";
    char* names[] = {xdm, cookie};
    int lengths[] = {static_cast<int>(sizeof xdm - 1), static_cast<int>(sizeof cookie - 1)};
    Xauth* auth = XauGetBestAuthByAddr(family, static_cast<unsigned short>(address.size()), address.data(),
                                       static_cast<unsigned short>(number.size()), number.c_str(), 2, names,
                                       lengths);
    if (auth == nullptr)
        return true;
    bool const sent = std::string(auth->name, auth->name_length) == cookie;
    if (sent)
    {
        name.assign(auth->name, auth->name_length);
        data.assign(auth->data, auth->data_length);
    }
    XauDisposeAuth(auth);
    return sent;
}

// A server's text as one line to print: up to its first line break or zero byte, other control characters
// shown as '?', at most NoxXDisplayHold::MAX_REASON characters.
std::string OneLine(std::string text)
{
    text.resize(std::min(text.find_first_of(std::string("\r\n\0", 3)), text.size()));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.size() > NoxXDisplayHold::MAX_REASON)
        text = text.substr(0, NoxXDisplayHold::MAX_REASON - 3) + "...";
    return text;
}

// What a connection set-up made with the program's cookie got.
struct SetUpAnswer
{
    enum Kind
    {
        Taken,   // status 1: the connection is the program's
        Refused, // status 0 (failed) or 2 (more authentication wanted), with the reason
        Unsent,  // refused, but without the cookie xcb would have sent, with the reason
        Cut,     // the server closed it unanswered, or cut its answer short (a server resetting)
        Amiss,   // a whole answer no X server gives, with what is amiss
        Silent,  // no whole answer by the deadline
    } kind = Cut;
    std::string reason;
    int screens = 0;
    double waited = 0;
};

std::string Plural(size_t count, char const* one)
{
    return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// What is amiss in the answer that takes a connection (its bytes after the 8 of its head), "" when nothing
// is: its fixed part, the vendor's name, the pixmap formats and each screen with its depths and their visuals
// lie within it, and it lists a screen at least. screens is set to the count it lists.
std::string FindFaultOfTaken(std::vector<unsigned char> const& body, int& screens)
{
    size_t const fixed = 32;
    if (body.size() < fixed)
        return "it takes the connection in " + std::to_string(body.size()) +
               " bytes after its head, short of the 32 such an answer holds";
    screens = body[20];
    size_t const vendor = static_cast<size_t>(body[16] | body[17] << 8);
    size_t at = fixed + (vendor + 3) / 4 * 4 + 8 * static_cast<size_t>(body[21]);
    for (int screen = 0; screen < screens; ++screen)
    {
        size_t depths = 0;
        if (at + 40 <= body.size())
        {
            depths = body[at + 39];
            at += 40;
        }
        else
            at = body.size() + 1;
        for (size_t depth = 0; depth < depths && at <= body.size(); ++depth)
            at += at + 8 <= body.size() ? 8 + 24 * static_cast<size_t>(body[at + 2] | body[at + 3] << 8)
                                        : body.size() + 1;
        if (at > body.size())
            return "its screen " + std::to_string(screen) + " of " + std::to_string(screens) +
                   " runs past its end";
    }
    return screens == 0 ? "it lists no screen" : "";
}

// The set-up of a connection: the server's whole answer by the deadline, read here rather than by xcb,
// which waits for it with no limit and prints a refusal's reason raw. While the server is silent past
// SILENCE_TOLD_AFTER, the wait is told on standard error.
SetUpAnswer SetUp(int fd, int display, Clock::time_point deadline)
{
    SetUpAnswer answer;
    std::string name;
    std::string data;
    bool const asXcb = FindCookie(fd, display, name, data);
    std::string request = {'l', 0, 11, 0, 0, 0};
    request += {static_cast<char>(name.size() & 0xff), static_cast<char>(name.size() >> 8),
                static_cast<char>(data.size() & 0xff), static_cast<char>(data.size() >> 8), 0, 0};
    request += Padded(name) + Padded(data);
    Clock::time_point const began = Clock::now();
    Clock::time_point const tell = began + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(NoxXDisplayHold::SILENCE_TOLD_AFTER));
    bool told = false;
    size_t answered = 0; // bytes of the answer got
    // Exactly that many bytes; false on the end of the stream, an error or the deadline (kind says which).
    auto const receive = [&](unsigned char* bytes, size_t size)
    {
        for (size_t got = 0; got < size;)
        {
            bool const telling = !told && tell < deadline;
            pollfd waiting = {fd, POLLIN, 0};
            int const ready = poll(&waiting, 1, MillisecondsLeft(telling ? tell : deadline));
            if (ready < 0 && errno == EINTR)
                continue; // a signal the program handles: the wait goes on to its deadline
            if (ready == 0 && telling)
            {
                told = true;
                char const* shown = std::getenv("DISPLAY");
                std::fprintf(stderr,
                             "X display \"%s\": the server took the connection and has not answered it for %.1f "
                             "s; waiting %.1f s more at the most\n",
                             shown != nullptr ? shown : "", Seconds(Clock::now() - began),
                             std::max(0.0, Seconds(deadline - Clock::now())));
                continue;
            }
            if (ready != 1)
            {
                answer.kind = ready == 0 ? SetUpAnswer::Silent : SetUpAnswer::Cut;
                return false;
            }
            ssize_t const n = recv(fd, bytes + got, size - got, 0);
            if (n <= 0)
            {
                answer.kind = SetUpAnswer::Cut;
                return false;
            }
            got += static_cast<size_t>(n);
            answered += static_cast<size_t>(n);
        }
        return true;
    };
    auto const cut = [&]
    {
        answer.reason = answered == 0
                            ? "the server closed the connection without answering its set-up"
                            : "the server closed the connection part way through its answer to the set-up";
        return answer;
    };
    unsigned char head[8];
    if (!SendAll(fd, request) || !receive(head, sizeof head))
    {
        answer.waited = Seconds(Clock::now() - began);
        return answer.kind == SetUpAnswer::Cut ? cut() : answer;
    }
    int const status = head[0]; // 0 failed, 1 taken, 2 more authentication wanted
    std::vector<unsigned char> body(static_cast<size_t>(head[6] | head[7] << 8) * 4);
    bool const whole = body.empty() || receive(body.data(), body.size());
    answer.waited = Seconds(Clock::now() - began);
    if (status == 1 || status > 2)
    {
        if (!whole)
            return answer.kind == SetUpAnswer::Cut ? cut() : answer;
        std::string const fault =
            status == 1 ? FindFaultOfTaken(body, answer.screens)
                        : "its status is " + std::to_string(status) + ", where an X server answers 0, 1 or 2";
        answer.kind = fault.empty() ? SetUpAnswer::Taken : SetUpAnswer::Amiss;
        answer.reason = fault;
        return answer;
    }
    if (!whole && answer.kind == SetUpAnswer::Silent)
        return answer;
    // A refusal's reason is as long as its second byte says; an "authenticate" answer's fills its words.
    size_t const stated = status == 0 ? head[1] : body.size();
    std::string reason;
    if (whole)
        reason.assign(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(std::min(stated, body.size())));
    // Turned away without the cookie xcb would have sent: SDL's connection may still be taken.
    answer.kind = asXcb ? SetUpAnswer::Refused : SetUpAnswer::Unsent;
    answer.reason = OneLine(reason);
    if (answer.reason.empty())
        answer.reason = "no reason given";
    return answer;
}
} // namespace

NoxXDisplayHold::NoxXDisplayHold(Clock::time_point deadline)
{
    char* parsedHost = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &parsedHost, &display, &screen) == 0)
    {
        m_Report = "a connection of our own: no display of that name";
        return;
    }
    std::string const host = parsedHost;
    std::free(parsedHost);
    bool const local = host.empty() || host == "unix";

    std::string outcome;
    int fd = local ? ConnectLocal(display, outcome) : ConnectTcp(host, display, deadline, outcome);
    if (fd < 0 && host.empty())
    {
        std::string overTcp; // as xcb does, a display with no host is looked for on this machine's port too
        fd = ConnectTcp("localhost", display, deadline, overTcp);
    }
    if (fd < 0)
    {
        m_Report = "a connection of our own: refused or cut off; its socket: " + outcome;
        return;
    }
    m_Answers = true; // it took the connection
    SetUpAnswer const answer = SetUp(fd, display, deadline);
    if (answer.kind == SetUpAnswer::Taken && screen < answer.screens)
    {
        m_Fd = fd;
        m_Report = "the display answers";
        return;
    }
    close(fd);
    m_Report = "a connection of our own: ";
    switch (answer.kind)
    {
    case SetUpAnswer::Taken:
        m_Amiss = true;
        m_Report += "the display has " + Plural(static_cast<size_t>(answer.screens), "screen") +
                    ", and screen " + std::to_string(screen) + " was asked for";
        break;
    case SetUpAnswer::Refused:
        m_Refusal = answer.reason;
        m_Report += "refused or cut off; the server refuses the program: " + m_Refusal;
        break;
    case SetUpAnswer::Unsent:
        m_Report +=
            "the server refuses a set-up without the display's XDM-AUTHORIZATION-1 cookie, which SDL's "
            "connection sends: " +
            answer.reason;
        break;
    case SetUpAnswer::Cut:
        m_Cut = true;
        m_Report += answer.reason;
        break;
    case SetUpAnswer::Amiss:
        m_Amiss = true;
        m_Report += "the server's answer to the set-up is broken: " + answer.reason;
        break;
    case SetUpAnswer::Silent:
    {
        m_TimedOut = true;
        char waited[128];
        std::snprintf(waited, sizeof waited,
                      "the server took the connection and did not answer its set-up in %.1f s", answer.waited);
        m_Report += waited;
        break;
    }
    }
}

NoxXDisplayHold::~NoxXDisplayHold()
{
    if (m_Fd >= 0)
        close(m_Fd);
}
