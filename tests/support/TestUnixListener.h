#pragma once

// A socket listening at a path of the file system, where a test stands in for an X server (an X display's
// socket is /tmp/.X11-unix/X<number>); closed, and its path removed, with it.

#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestUnixListener
{
public:
    explicit TestUnixListener(std::string const& path) : m_Path(path)
    {
        mkdir("/tmp/.X11-unix", 01777);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        m_Fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_Fd >= 0 &&
            (bind(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_Fd, 8) != 0))
            Close();
    }
    ~TestUnixListener()
    {
        Close();
        unlink(m_Path.c_str());
    }
    TestUnixListener(TestUnixListener const&) = delete;
    TestUnixListener& operator=(TestUnixListener const&) = delete;

    bool Listens() const { return m_Fd >= 0; }
    int Fd() const { return m_Fd; }
    std::string const& Path() const { return m_Path; }
    // No more connections (its path stays until the end).
    void Close()
    {
        if (m_Fd >= 0)
            close(m_Fd);
        m_Fd = -1;
    }

private:
    std::string m_Path;
    int m_Fd = -1;
};
