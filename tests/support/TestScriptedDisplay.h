#pragma once

#include "TestUnixListener.h"

#include <atomic>
#include <chrono>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A socket at the display's place that reads each connection's set-up request and answers it with given
// bytes, a piece at a time with a pause between (all at once by default), then holds the connection until
// the client leaves or the stand-in ends (or closes it at once): a server that is silent, slow, short or long
// in its answer, or whose answer is no X server's. It may also close each connection as soon as it takes
// it, unread.
class TestScriptedDisplay
{
public:
    TestScriptedDisplay(std::string const& path, std::string reply, size_t piece = 0,
                        std::chrono::milliseconds pause = std::chrono::milliseconds(0))
        : m_Listener(path), m_Reply(std::move(reply)), m_Piece(piece == 0 ? m_Reply.size() : piece), m_Pause(pause)
    {
        if (!m_Listener.Listens())
            return;
        m_Thread = std::thread(
            [this]
            {
                for (int client; (client = accept(m_Listener.Fd(), nullptr, nullptr)) >= 0;)
                {
                    ++m_Connections;
                    if (!m_ClosesAtOnce && m_Connections > m_ClosesFirst)
                        Answer(client);
                    close(client);
                }
            });
    }
    ~TestScriptedDisplay() { Stop(); }
    TestScriptedDisplay(TestScriptedDisplay const&) = delete;
    TestScriptedDisplay& operator=(TestScriptedDisplay const&) = delete;

    bool Listens() const { return m_Thread.joinable(); }
    // From now on a connection is closed once answered, as by a server that stops short.
    void CloseAfterReply() { m_Holds = false; }
    // From now on a connection is closed as soon as it is taken, its set-up unread.
    void CloseAtOnce() { m_ClosesAtOnce = true; }
    // The first `count` connections are closed as soon as they are taken, as by a server resetting; the
    // later ones are answered.
    void CloseFirstAtOnce(int count) { m_ClosesFirst = count; }
    int Connections() const { return m_Connections; }
    // When the last set-up request was read whole (the steady clock's epoch while none was): a client's
    // wait for the answer began before.
    std::chrono::steady_clock::time_point RequestRead() const
    {
        return std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(m_RequestRead.load()));
    }
    // Ends the stand-in: the connection it holds is closed, and no other is taken.
    void Stop()
    {
        if (m_Thread.joinable())
        {
            m_Ending = true;
            shutdown(m_Listener.Fd(), SHUT_RDWR);
            m_Thread.join();
        }
    }

    // A refusal (status 0) stating a reason of `stated` bytes, followed by `body` padded to whole words.
    static std::string Refusal(size_t stated, std::string body)
    {
        body.append((4 - body.size() % 4) % 4, '\0');
        std::string head(8, '\0');
        head[1] = static_cast<char>(stated);
        head[2] = 11;
        head[6] = static_cast<char>((body.size() / 4) & 0xff);
        head[7] = static_cast<char>((body.size() / 4) >> 8);
        return head + body;
    }
    // An "authenticate" reply (status 2): its text fills `body`, padded to whole words.
    static std::string Authenticate(std::string body)
    {
        std::string reply = Refusal(0, std::move(body));
        reply[0] = 2;
        return reply;
    }
    // A reply of that status whose words after the head are `body`, padded to whole words.
    static std::string Reply(unsigned char status, std::string body)
    {
        std::string reply = Refusal(0, std::move(body));
        reply[0] = static_cast<char>(status);
        return reply;
    }
    // What follows the head of a taken set-up's reply (status 1) listing that many screens: the fixed part,
    // no vendor, no pixmap format, and each screen with no depth.
    static std::string TakenBody(int screens)
    {
        std::string body(32 + 40 * static_cast<size_t>(screens), '\0');
        body[20] = static_cast<char>(screens);
        return body;
    }

private:
    // Waits for the client's bytes, or its leaving, in short steps while the stand-in goes on.
    bool Read(int fd, unsigned char* bytes, size_t size)
    {
        for (size_t got = 0; got < size;)
        {
            pollfd waiting = {fd, POLLIN, 0};
            int const ready = poll(&waiting, 1, 100);
            if (m_Ending)
                return false;
            if (ready != 1)
                continue;
            ssize_t const n = recv(fd, bytes + got, size - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }

    void Answer(int client)
    {
        unsigned char head[12];
        if (!Read(client, head, sizeof head))
            return;
        size_t const authBytes = (head[6] + 3) / 4 * 4 + (head[8] + 3) / 4 * 4; // 'l' order, short cookies
        std::string auth(authBytes, '\0');
        if (authBytes > 0 && !Read(client, reinterpret_cast<unsigned char*>(&auth[0]), authBytes))
            return;
        m_RequestRead = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t sent = 0; sent < m_Reply.size() && !m_Ending;)
        {
            if (sent > 0)
                std::this_thread::sleep_for(m_Pause);
            size_t const n = std::min(m_Piece, m_Reply.size() - sent);
            if (send(client, m_Reply.data() + sent, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n))
                return;
            sent += n;
        }
        unsigned char rest;
        while (m_Holds && Read(client, &rest, 1))
        {
        }
    }

    TestUnixListener m_Listener;
    std::string m_Reply;
    size_t m_Piece;
    std::chrono::milliseconds m_Pause;
    std::thread m_Thread;
    std::atomic<bool> m_Ending{false};
    std::atomic<bool> m_Holds{true};
    std::atomic<bool> m_ClosesAtOnce{false};
    std::atomic<int> m_Connections{0};
    std::atomic<int> m_ClosesFirst{0};
    std::atomic<std::chrono::steady_clock::rep> m_RequestRead{0};
};
