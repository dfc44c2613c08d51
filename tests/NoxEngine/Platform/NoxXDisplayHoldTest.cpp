#include "NoxXDisplayHold.h"

#include "NoxVideoSubsystem.h"
#include "TestRefusingDisplay.h"
#include "TestScopedEnv.h"
#include "TestUnixListener.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// A display number nobody uses, claimed as the tests' X servers claim theirs, and its socket's path.
class ClaimedDisplay
{
public:
    ClaimedDisplay()
    {
        struct stat info;
        for (int number = 900; number < 1000 && m_Number < 0; ++number)
        {
            std::string const claim = "/tmp/nox-xvfb." + std::to_string(number);
            std::string const socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (stat(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), &info) == 0 ||
                stat(socket.c_str(), &info) == 0 || mkdir(claim.c_str(), 0700) != 0)
                continue;
            m_Number = number;
            m_Claim = claim;
        }
    }
    ~ClaimedDisplay()
    {
        if (m_Number >= 0)
            rmdir(m_Claim.c_str());
    }
    ClaimedDisplay(ClaimedDisplay const&) = delete;
    ClaimedDisplay& operator=(ClaimedDisplay const&) = delete;

    bool Claimed() const { return m_Number >= 0; }
    std::string Name() const { return ":" + std::to_string(m_Number); }
    std::string Socket() const { return "/tmp/.X11-unix/X" + std::to_string(m_Number); }

private:
    int m_Number = -1;
    std::string m_Claim;
};

// A socket at the display's place that takes every connection and closes it at once, unanswered, as a
// server that resets drops its new clients.
class DroppingSocket
{
public:
    explicit DroppingSocket(std::string const& path) : m_Listener(path)
    {
        if (!m_Listener.Listens())
            return;
        m_Thread = std::thread(
            [this]
            {
                for (int client; (client = accept(m_Listener.Fd(), nullptr, nullptr)) >= 0;)
                    close(client);
            });
    }
    ~DroppingSocket()
    {
        if (m_Thread.joinable())
        {
            shutdown(m_Listener.Fd(), SHUT_RDWR); // the accept returns
            m_Thread.join();
        }
    }
    DroppingSocket(DroppingSocket const&) = delete;
    DroppingSocket& operator=(DroppingSocket const&) = delete;

    bool Listens() const { return m_Thread.joinable(); }

private:
    TestUnixListener m_Listener;
    std::thread m_Thread;
};
constexpr char const* kNoAuthority = "Authorization required, but no authorization protocol specified";
} // namespace

// What a connection that does not open tells of the display: whether a server is there at all, which is
// what the start waits on for long (an answering display) or gives up on soon.
TEST(NoxXDisplayHold, ATryThatFailsTellsWhetherAServerIsThere)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    {
        ScopedEnv named("DISPLAY", display.Name().c_str());
        NoxXDisplayHold nobody;
        EXPECT_FALSE(nobody.IsOpen());
        EXPECT_FALSE(nobody.Answers());
        EXPECT_EQ(nobody.Describe(),
                  "a connection of our own: refused or cut off; its socket: No such file or "
                  "directory");

        DroppingSocket dropping(display.Socket());
        ASSERT_TRUE(dropping.Listens());
        NoxXDisplayHold resetting;
        EXPECT_FALSE(resetting.IsOpen());
        EXPECT_TRUE(resetting.Answers()) << "a server is there, turning clients away for now";
        EXPECT_EQ(resetting.Describe(),
                  "a connection of our own: refused or cut off; its socket takes connections");
    }
    ScopedEnv unset("DISPLAY", nullptr);
    NoxXDisplayHold none;
    EXPECT_FALSE(none.IsOpen());
    EXPECT_FALSE(none.Answers());
    EXPECT_EQ(none.Describe(), "a connection of our own: no display of that name");
}

// A server that answers and turns the program away gives its reason, which the try tells; a server that
// cuts the connection unanswered (resetting) gives none.
TEST(NoxXDisplayHold, AServerThatRefusesTheProgramNamesItsReason)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    ScopedEnv named("DISPLAY", display.Name().c_str());
    {
        TestRefusingDisplay refusing(display.Socket(), kNoAuthority);
        ASSERT_TRUE(refusing.Listens());
        NoxXDisplayHold refused;
        EXPECT_FALSE(refused.IsOpen());
        EXPECT_TRUE(refused.Answers());
        EXPECT_EQ(refused.Refusal(), kNoAuthority);
        EXPECT_EQ(refused.Describe(), std::string("a connection of our own: refused or cut off; the server "
                                                  "refuses the program: ") +
                                          kNoAuthority);
    }
    DroppingSocket dropping(display.Socket());
    ASSERT_TRUE(dropping.Listens());
    NoxXDisplayHold resetting;
    EXPECT_TRUE(resetting.Answers());
    EXPECT_EQ(resetting.Refusal(), "");
}

// The start asks a display that refuses the program once, and names the refusal, instead of asking again
// for as long as a display that answers is waited for.
TEST(NoxXDisplayHold, TheVideoStartEndsAtTheFirstRefusalNamingIt)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "SDL's video runs already in this process";
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    ScopedEnv named("DISPLAY", display.Name().c_str());
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    TestRefusingDisplay refusing(display.Socket(), kNoAuthority);
    ASSERT_TRUE(refusing.Listens());
    std::string error;
    EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
    EXPECT_EQ(error.rfind("1 tries in ", 0), 0u) << error;
    EXPECT_NE(error.find(std::string("the server refuses the program: ") + kNoAuthority), std::string::npos)
        << error;
    EXPECT_GE(refusing.Refused(), 2) << "SDL's connection and the program's own were both turned away";
}
