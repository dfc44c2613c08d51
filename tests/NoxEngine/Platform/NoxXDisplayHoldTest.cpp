#include "NoxXDisplayHold.h"

#include "NoxVideoSubsystem.h"
#include "TestRefusingDisplay.h"
#include "TestScriptedDisplay.h"
#include "TestScopedEnv.h"
#include "TestUnixListener.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <csignal>
#include <pthread.h>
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
// A deadline far enough for a server that answers at once.
NoxXDisplayHold::Clock::time_point Soon()
{
    return NoxXDisplayHold::Clock::now() + std::chrono::seconds(10);
}

double SecondsSince(NoxXDisplayHold::Clock::time_point began)
{
    return std::chrono::duration<double>(NoxXDisplayHold::Clock::now() - began).count();
}

// The video start on a claimed display whose socket a test's stand-in server takes, on SDL's X11 driver.
class NoxXDisplayHoldVideoStart : public testing::Test
{
protected:
    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "SDL's video runs already in this process";
        ASSERT_TRUE(display.Claimed());
        named.emplace("DISPLAY", display.Name().c_str());
        driver.emplace("SDL_VIDEODRIVER", "x11");
    }

    ClaimedDisplay display;
    std::optional<ScopedEnv> named;
    std::optional<ScopedEnv> driver;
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
        NoxXDisplayHold nobody(Soon());
        EXPECT_FALSE(nobody.IsOpen());
        EXPECT_FALSE(nobody.Answers());
        EXPECT_EQ(nobody.Describe(),
                  "a connection of our own: refused or cut off; its socket: No such file or "
                  "directory");

        DroppingSocket dropping(display.Socket());
        ASSERT_TRUE(dropping.Listens());
        NoxXDisplayHold resetting(Soon());
        EXPECT_FALSE(resetting.IsOpen());
        EXPECT_TRUE(resetting.Answers()) << "a server is there, turning clients away for now";
        EXPECT_EQ(resetting.Describe(),
                  "a connection of our own: refused or cut off; its socket takes connections");
    }
    ScopedEnv unset("DISPLAY", nullptr);
    NoxXDisplayHold none(Soon());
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
        NoxXDisplayHold refused(Soon());
        EXPECT_FALSE(refused.IsOpen());
        EXPECT_TRUE(refused.Answers());
        EXPECT_EQ(refused.Refusal(), kNoAuthority);
        EXPECT_EQ(refused.Describe(), std::string("a connection of our own: refused or cut off; the server "
                                                  "refuses the program: ") +
                                          kNoAuthority);
    }
    DroppingSocket dropping(display.Socket());
    ASSERT_TRUE(dropping.Listens());
    NoxXDisplayHold resetting(Soon());
    EXPECT_TRUE(resetting.Answers());
    EXPECT_EQ(resetting.Refusal(), "");
}

// The start asks a display that refuses the program once, and names the refusal, instead of asking again
// for as long as a display that answers is waited for; SDL, which the display would refuse as well (its X
// library printing the reason raw), is not asked.
TEST_F(NoxXDisplayHoldVideoStart, TheVideoStartEndsAtTheFirstRefusalNamingIt)
{
    TestRefusingDisplay refusing(display.Socket(), kNoAuthority);
    ASSERT_TRUE(refusing.Listens());
    std::string error;
    EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
    EXPECT_EQ(error.rfind("1 tries in ", 0), 0u) << error;
    EXPECT_NE(error.find(std::string("the server refuses the program: ") + kNoAuthority), std::string::npos)
        << error;
    EXPECT_EQ(refusing.Refused(), 1) << "the program's own connection was turned away, and SDL's not made";
}

// A server that takes the connection and then answers with no end in sight (nothing, or a byte at a time)
// holds the connection until the deadline, not longer: the hold says so, and the start asks nobody else.
TEST(NoxXDisplayHold, AServerThatDoesNotAnswerByTheDeadlineIsCutOff)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    ScopedEnv named("DISPLAY", display.Name().c_str());
    struct Case
    {
        char const* what;
        std::string reply;
        size_t piece;
    };
    Case const cases[] = {
        {"silent", "", 0},
        {"a refusal's head, then silence", TestScriptedDisplay::Refusal(40, std::string(40, 'x')).substr(0, 8), 0},
        {"a byte every 1.5 s", TestScriptedDisplay::Refusal(20, std::string(20, 'x')), 1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestScriptedDisplay server(display.Socket(), c.reply, c.piece, std::chrono::milliseconds(1500));
        ASSERT_TRUE(server.Listens());
        auto const began = NoxXDisplayHold::Clock::now();
        NoxXDisplayHold hold(began + std::chrono::milliseconds(1200));
        double const waited = SecondsSince(began);
        EXPECT_GE(waited, 1.1);
        EXPECT_LT(waited, 2.5);
        EXPECT_FALSE(hold.IsOpen());
        EXPECT_TRUE(hold.Answers());
        EXPECT_TRUE(hold.TimedOut());
        EXPECT_EQ(hold.Refusal(), "");
        EXPECT_EQ(hold.Describe().rfind("a connection of our own: the server took the connection and did not "
                                        "answer its set-up in 1.",
                                        0),
                  0u)
            << hold.Describe();
    }
}

// A signal the program handles (its handler returns) interrupts the wait without ending it: the server is
// still waited for until the deadline, not taken for one that cut the connection.
TEST(NoxXDisplayHold, AHandledSignalDoesNotCutTheWaitShort)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    ScopedEnv named("DISPLAY", display.Name().c_str());
    TestScriptedDisplay silent(display.Socket(), "");
    ASSERT_TRUE(silent.Listens());
    struct sigaction handled = {};
    handled.sa_handler = [](int) {};
    sigemptyset(&handled.sa_mask);
    struct sigaction previous = {};
    ASSERT_EQ(sigaction(SIGUSR1, &handled, &previous), 0);
    pthread_t const waiter = pthread_self();
    std::thread signaller(
        [waiter]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            pthread_kill(waiter, SIGUSR1);
        });
    auto const began = NoxXDisplayHold::Clock::now();
    NoxXDisplayHold hold(began + std::chrono::milliseconds(1000));
    double const waited = SecondsSince(began);
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_GE(waited, 0.9);
    EXPECT_TRUE(hold.TimedOut()) << hold.Describe();
}

// Whatever a refusing server sends, its reason is told as one printable line of at most MAX_REASON
// characters, cut where its stated length ends.
TEST(NoxXDisplayHold, ARefusalsReasonIsOnePrintableLineOfItsStatedLength)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    ScopedEnv named("DISPLAY", display.Name().c_str());
    std::string const longest(65535 * 4, 'A');
    struct Case
    {
        char const* what;
        std::string reply;
        std::string reason;
    };
    Case const cases[] = {
        {"stated shorter than its words", TestScriptedDisplay::Refusal(10, "Bad cookieXYZW"), "Bad cookie"},
        {"control characters and a second line",
         TestScriptedDisplay::Refusal(24, "No\tauth\x1b[31m\nrm -rf ~/"), "No?auth?[31m"},
        {"a reason cut short by the server's leaving",
         TestScriptedDisplay::Refusal(40, std::string(40, 'x')).substr(0, 12), "no reason given"},
        {"no reason", TestScriptedDisplay::Refusal(0, ""), "no reason given"},
        {"authenticate", TestScriptedDisplay::Authenticate("more, please"), "more, please"},
        {"authenticate, the longest there is", TestScriptedDisplay::Authenticate(longest),
         std::string(NoxXDisplayHold::MAX_REASON - 3, 'A') + "..."},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestScriptedDisplay server(display.Socket(), c.reply);
        ASSERT_TRUE(server.Listens());
        server.CloseAfterReply();
        auto const began = NoxXDisplayHold::Clock::now();
        NoxXDisplayHold hold(began + std::chrono::seconds(3));
        EXPECT_LT(SecondsSince(began), 1.0);
        EXPECT_FALSE(hold.TimedOut());
        EXPECT_FALSE(hold.IsOpen());
        EXPECT_EQ(hold.Refusal(), c.reason);
        EXPECT_EQ(hold.Describe().find('\n'), std::string::npos);
    }
}

// The start asks a server that never answers until the answering wait has passed since it began, tells the
// wait while it lasts, and then ends naming the silence (SDL's connection, which waits with no limit, is
// not made).
TEST_F(NoxXDisplayHoldVideoStart, TheVideoStartEndsOnASilentServerAtTheAnsweringWait)
{
    TestScriptedDisplay silent(display.Socket(), "");
    ASSERT_TRUE(silent.Listens());
    std::string error;
    testing::internal::CaptureStderr();
    auto const began = NoxXDisplayHold::Clock::now();
    EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
    double const waited = SecondsSince(began);
    std::string const told = testing::internal::GetCapturedStderr();
    EXPECT_GE(waited, NoxVideoSubsystem::ANSWERING_WAIT - 0.1);
    EXPECT_LT(waited, NoxVideoSubsystem::ANSWERING_WAIT + 2.0);
    EXPECT_EQ(error.rfind("1 tries in 30.", 0), 0u) << error;
    EXPECT_NE(error.find("the server took the connection and did not answer its set-up in"), std::string::npos)
        << error;
    EXPECT_NE(told.find("has not answered it for 2."), std::string::npos) << told;
    EXPECT_EQ(silent.Connections(), 1) << "only the program's own connection was made";
}
