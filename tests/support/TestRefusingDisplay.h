/*
 * Plays an X server that turns its clients away, on one background thread started by the
 * constructor and joined by the destructor. The thread takes connections one at a time, reads the
 * whole set-up request, sends the refusal and closes the socket. A client whose request stays
 * incomplete is closed unanswered and not counted. If the listener did not open, no thread starts
 * and Listens() is false.
 */
#pragma once

#include "TestUnixListener.h"

#include <atomic>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A socket at the display's place that answers every connection's set-up as a server that refuses the
// program does (no authority on the display): status 0 and the reason.
class TestRefusingDisplay
{
public:
    TestRefusingDisplay(std::string const& path, std::string const& reason) : m_Listener(path), m_Reason(reason)
    {
        if (!m_Listener.Listens())
            return;
        m_Thread = std::thread(
            [this]
            {
                for (int client; (client = accept(m_Listener.Fd(), nullptr, nullptr)) >= 0;)
                {
                    Refuse(client);
                    close(client);
                }
            });
    }
    ~TestRefusingDisplay()
    {
        if (m_Thread.joinable())
        {
            // Wakes the thread from its blocking accept, which then fails and ends the loop;
            // without this the join would not return.
            shutdown(m_Listener.Fd(), SHUT_RDWR);
            m_Thread.join();
        }
    }
    TestRefusingDisplay(TestRefusingDisplay const&) = delete;
    TestRefusingDisplay& operator=(TestRefusingDisplay const&) = delete;

    bool Listens() const { return m_Thread.joinable(); }
    int Refused() const { return m_Refused; }

private:
    static bool Read(int fd, unsigned char* bytes, size_t size)
    {
        for (size_t got = 0; got < size;)
        {
            pollfd waiting = {fd, POLLIN, 0};
            // The five seconds bound each wait for more bytes, not the whole read.
            if (poll(&waiting, 1, 5000) != 1)
                return false;
            ssize_t const n = recv(fd, bytes + got, size - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }

    void Refuse(int client)
    {
        unsigned char head[12];
        if (!Read(client, head, sizeof head))
            return;
        bool const little = head[0] == 'l';
        auto const word = [little](unsigned char const* at) { return little ? at[0] | at[1] << 8 : at[0] << 8 | at[1]; };
        // Name and data are each padded to four bytes on the wire: lengths 18 and 16 give 20 + 16
        // = 36 bytes to read.
        size_t const authBytes = (word(head + 6) + 3) / 4 * 4 + (word(head + 8) + 3) / 4 * 4;
        std::string auth(authBytes, '\0');
        if (authBytes > 0 && !Read(client, reinterpret_cast<unsigned char*>(&auth[0]), authBytes))
            return;
        std::string reply(8, '\0');
        // A 13-byte reason gets 3 zeros, making 4 words; the outer % 4 adds none to a whole number
        // of words.
        std::string const padded = m_Reason + std::string((4 - m_Reason.size() % 4) % 4, '\0');
        size_t const words = padded.size() / 4;
        reply[1] = static_cast<char>(m_Reason.size());
        reply[little ? 2 : 3] = 11; // the protocol's version, 11.0
        reply[little ? 6 : 7] = static_cast<char>(words & 0xff);
        reply[little ? 7 : 6] = static_cast<char>(words >> 8);
        reply += padded;
        // Counted before the client can hear it: a test reads the count as soon as its connection is refused.
        ++m_Refused;
        (void)send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    TestUnixListener m_Listener;
    std::string m_Reason;
    std::thread m_Thread;
    std::atomic<int> m_Refused{0};
};
