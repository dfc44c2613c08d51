#include "NoxXDisplayHold.h"

#include "NoxVideoSubsystem.h"
#include "TestRefusingDisplay.h"
#include "TestScopedEnv.h"
#include "TestScriptedDisplay.h"
#include "TestTold.h"
#include "TestUnixListener.h"
#include "TestWatchdog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// A deadline far enough for a server that answers at once.
NoxXDisplayHold::Clock::time_point Soon()
{
    return NoxXDisplayHold::Clock::now() + std::chrono::seconds(10);
}

double SecondsSince(NoxXDisplayHold::Clock::time_point began)
{
    return std::chrono::duration<double>(NoxXDisplayHold::Clock::now() - began).count();
}

using testtold::CountOf;
using testtold::NumberAfter;

// Time enough for a wait that its deadline ends, on a loaded machine: a call still waiting past it has
// lost its deadline, and its test's watchdog ends the stand-in it waits on.
constexpr std::chrono::seconds kWatchdog(60);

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

        TestScriptedDisplay dropping(display.Socket(), "");
        ASSERT_TRUE(dropping.Listens());
        dropping.CloseAtOnce();
        NoxXDisplayHold resetting(Soon());
        EXPECT_FALSE(resetting.IsOpen());
        EXPECT_TRUE(resetting.Answers()) << "a server is there, turning clients away for now";
        EXPECT_TRUE(resetting.Cut());
        EXPECT_EQ(resetting.Describe(),
                  "a connection of our own: the server closed the connection without answering its set-up");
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
    TestScriptedDisplay dropping(display.Socket(), "");
    ASSERT_TRUE(dropping.Listens());
    dropping.CloseAtOnce();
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
        TestWatchdog watchdog(kWatchdog, [&server] { server.Stop(); });
        auto const began = NoxXDisplayHold::Clock::now();
        auto const deadline = began + std::chrono::milliseconds(1200);
        NoxXDisplayHold hold(deadline);
        double const waited = SecondsSince(began);
        EXPECT_FALSE(watchdog.Fired()) << "the wait outlasted its deadline by far";
        // A loaded machine may wake the wait late, never early; the slow answers would take 42 s or more.
        EXPECT_GE(waited, 1.1);
        EXPECT_LT(waited, 12.0);
        // The hold's wait for the answer began before the stand-in read its set-up, which a loaded machine
        // may put well after the test began: from then to the deadline at least.
        ASSERT_GT(server.RequestRead().time_since_epoch().count(), 0) << "the set-up was never sent";
        double const least = std::chrono::duration<double>(deadline - server.RequestRead()).count();
        EXPECT_FALSE(hold.IsOpen());
        EXPECT_TRUE(hold.Answers());
        EXPECT_TRUE(hold.TimedOut());
        EXPECT_EQ(hold.Refusal(), "");
        std::string const words =
            "a connection of our own: the server took the connection and did not answer its "
            "set-up in ";
        EXPECT_EQ(hold.Describe().rfind(words, 0), 0u) << hold.Describe();
        double const told = NumberAfter(hold.Describe(), words);
        EXPECT_GE(told, least - 0.05) << hold.Describe();
        EXPECT_LE(told, waited + 0.05) << hold.Describe();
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
    TestWatchdog watchdog(kWatchdog, [&silent] { silent.Stop(); });
    auto const began = NoxXDisplayHold::Clock::now();
    NoxXDisplayHold hold(began + std::chrono::milliseconds(1000));
    double const waited = SecondsSince(began);
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_FALSE(watchdog.Fired()) << "the wait outlasted its deadline by far";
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
        // Read as soon as it is whole, not waited on to the deadline.
        auto const began = NoxXDisplayHold::Clock::now();
        NoxXDisplayHold hold(began + std::chrono::seconds(60));
        EXPECT_LT(SecondsSince(began), 30.0);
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
    {
        TestWatchdog watchdog(std::chrono::duration<double>(NoxVideoSubsystem::ANSWERING_WAIT) + kWatchdog,
                              [&silent] { silent.Stop(); });
        EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
        EXPECT_FALSE(watchdog.Fired()) << "the wait outlasted its deadline by far";
    }
    double const waited = SecondsSince(began);
    std::string const told = testing::internal::GetCapturedStderr();
    EXPECT_GE(waited, NoxVideoSubsystem::ANSWERING_WAIT - 0.1);
    EXPECT_LT(waited, NoxVideoSubsystem::ANSWERING_WAIT + 15.0);
    EXPECT_EQ(error.rfind("1 tries in ", 0), 0u) << error;
    double const tried = NumberAfter(error, "1 tries in ");
    EXPECT_GE(tried, NoxVideoSubsystem::ANSWERING_WAIT - 0.1) << error;
    EXPECT_LE(tried, waited + 0.05) << error;
    EXPECT_NE(error.find("the server took the connection and did not answer its set-up in"), std::string::npos)
        << error;
    double const silentFor = NumberAfter(told, "the server took the connection and has not answered it for ");
    EXPECT_GE(silentFor, NoxXDisplayHold::SILENCE_TOLD_AFTER - 0.05) << told;
    EXPECT_LT(silentFor, NoxVideoSubsystem::ANSWERING_WAIT) << told;
    EXPECT_EQ(CountOf(told, "has not answered it for"), 1u) << told;
    EXPECT_EQ(silent.Connections(), 1) << "only the program's own connection was made";
}

namespace
{
// A display's stand-in that fails the start in one way, and what the start is to say of it.
struct FailingDisplay
{
    char const* what;
    std::string reply;
    bool closesAtOnce;
    char const* screen; // after the display's number in DISPLAY
    std::string reason; // the words the start ends with, after "the last got a connection of our own: "
};

std::string TakenReply(std::string body)
{
    return TestScriptedDisplay::Reply(1, std::move(body));
}

std::vector<FailingDisplay> const& FailingDisplays()
{
    static std::vector<FailingDisplay> const displays = {
        {"closes each connection at once", "", true, "",
         "the server closed the connection without answering its set-up"},
        {"closes each connection part way through its answer",
         TakenReply(TestScriptedDisplay::TakenBody(1)).substr(0, 20), false, "",
         "the server closed the connection part way through its answer to the set-up"},
        {"takes the set-up with nothing after the head", TakenReply(""), false, "",
         "the server's answer to the set-up is broken: it takes the connection in 0 bytes after its head, "
         "short of the 32 such an answer holds"},
        {"takes the set-up with less than its fixed part", TakenReply(std::string(16, '\0')), false, "",
         "the server's answer to the set-up is broken: it takes the connection in 16 bytes after its head, "
         "short of the 32 such an answer holds"},
        {"takes the set-up listing a screen it does not hold",
         TakenReply(TestScriptedDisplay::TakenBody(2).substr(0, 72)), false, "",
         "the server's answer to the set-up is broken: its screen 1 of 2 runs past its end"},
        {"takes the set-up listing no screen", TakenReply(TestScriptedDisplay::TakenBody(0)), false, "",
         "the server's answer to the set-up is broken: it lists no screen"},
        {"answers with a status no X server answers", TestScriptedDisplay::Reply(7, ""), false, "",
         "the server's answer to the set-up is broken: its status is 7, where an X server answers 0, 1 or 2"},
        {"has no such screen", TakenReply(TestScriptedDisplay::TakenBody(1)), false, ".1",
         "the display has 1 screen, and screen 1 was asked for"},
    };
    return displays;
}
} // namespace

// A server that answers the set-up amiss (no X server's answer, or without the screen asked for) is told
// so with what is amiss; one that closes the connection unanswered or part way through its answer is told
// as cut off, as a server resetting does for a moment.
TEST(NoxXDisplayHold, ASetUpAnsweredAmissOrCutOffIsToldForWhatItIs)
{
    ClaimedDisplay display;
    ASSERT_TRUE(display.Claimed());
    for (FailingDisplay const& failing : FailingDisplays())
    {
        SCOPED_TRACE(failing.what);
        ScopedEnv named("DISPLAY", (display.Name() + failing.screen).c_str());
        TestScriptedDisplay server(display.Socket(), failing.reply);
        ASSERT_TRUE(server.Listens());
        server.CloseAfterReply();
        if (failing.closesAtOnce)
            server.CloseAtOnce();
        TestWatchdog watchdog(kWatchdog, [&server] { server.Stop(); });
        NoxXDisplayHold hold(NoxXDisplayHold::Clock::now() + kWatchdog);
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_FALSE(hold.IsOpen());
        EXPECT_TRUE(hold.Answers());
        EXPECT_FALSE(hold.TimedOut());
        EXPECT_EQ(hold.Refusal(), "");
        bool const cut = failing.reason.find("closed the connection") != std::string::npos;
        EXPECT_EQ(hold.Cut(), cut);
        EXPECT_EQ(hold.Amiss(), !cut);
        EXPECT_EQ(hold.Describe(), "a connection of our own: " + failing.reason);
    }
}

// A display that fails the start in one way ends it, each way told once with what it is: a server that
// answers amiss is asked once (SDL's connection, which would meet the same, is not made); one that cuts
// every connection is asked again, a few times, while a server resetting would have come back, and no
// longer. Before, each was asked for 30 s, 100 tries and more, each told on its own line, the last told as
// a silence.
TEST_F(NoxXDisplayHoldVideoStart, ADisplayThatFailsTheStartIsToldOnceForWhatItIsAndAskedAFewTimesAtMost)
{
    for (FailingDisplay const& failing : FailingDisplays())
    {
        SCOPED_TRACE(failing.what);
        ScopedEnv screen("DISPLAY", (display.Name() + failing.screen).c_str());
        TestScriptedDisplay server(display.Socket(), failing.reply);
        ASSERT_TRUE(server.Listens());
        server.CloseAfterReply();
        if (failing.closesAtOnce)
            server.CloseAtOnce();
        std::string error;
        testing::internal::CaptureStderr();
        auto const began = NoxXDisplayHold::Clock::now();
        {
            TestWatchdog watchdog(std::chrono::duration<double>(NoxVideoSubsystem::ANSWERING_WAIT) +
                                      kWatchdog,
                                  [&server] { server.Stop(); });
            EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
        }
        double const waited = SecondsSince(began);
        std::string const told = testing::internal::GetCapturedStderr();
        EXPECT_NE(error.find("a connection of our own: " + failing.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("did not answer"), std::string::npos) << error;
        EXPECT_EQ(CountOf(told + error, failing.reason), 1u) << "told once: " << told << error;
        double const tries = NumberAfter(error, ""); // it begins "<tries> tries in"
        if (failing.reason.find("closed the connection") == std::string::npos)
        {
            EXPECT_EQ(error.rfind("1 tries in ", 0), 0u) << error;
            EXPECT_EQ(server.Connections(), 1) << "only the program's own connection was made";
            EXPECT_LT(waited, 30.0);
            continue;
        }
        // Asked again while a reset could last, by the program's own connection alone.
        EXPECT_GE(tries, 3) << error;
        EXPECT_LE(tries, 8) << error;
        EXPECT_EQ(server.Connections(), tries) << error;
        EXPECT_NE(error.find("as it did every try for "), std::string::npos) << error;
        EXPECT_GE(waited, NoxVideoSubsystem::RESET_WAIT - 2.0);
        EXPECT_LT(waited, NoxVideoSubsystem::RESET_WAIT + 15.0);
    }
}

// Tries in a row that get the same are told as one line once the display answers another way; the last
// way, which ends the start, is told by the error alone. A server resetting that then refuses the program:
// one line for its closes, however many tries met them, and the refusal in the error.
TEST_F(NoxXDisplayHoldVideoStart, TriesThatGetTheSameAreOneLineTheLastOnesTheError)
{
    struct Row
    {
        int closes;
        std::string line; // how the line on standard error counts the tries
    };
    for (Row const& row : {Row{1, "try 1 at "}, Row{3, "tries 1 to 3 ("}})
    {
        SCOPED_TRACE(row.closes);
        TestScriptedDisplay server(display.Socket(), TestScriptedDisplay::Refusal(6, "no way"));
        ASSERT_TRUE(server.Listens());
        server.CloseFirstAtOnce(row.closes);
        std::string error;
        testing::internal::CaptureStderr();
        {
            TestWatchdog watchdog(std::chrono::duration<double>(NoxVideoSubsystem::ANSWERING_WAIT) +
                                      kWatchdog,
                                  [&server] { server.Stop(); });
            EXPECT_FALSE(NoxVideoSubsystem::TryStart(error));
        }
        std::string const told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountOf(told, "\n"), 1u) << told;
        EXPECT_EQ(told.rfind("X display \"" + display.Name() + "\", " + row.line, 0), 0u) << told;
        EXPECT_EQ(CountOf(told, "the server closed the connection without answering its set-up"), 1u) << told;
        EXPECT_EQ(CountOf(told, "no way"), 0u) << told;
        EXPECT_EQ(error.rfind(std::to_string(row.closes + 1) + " tries in ", 0), 0u) << error;
        EXPECT_NE(error.find("the server refuses the program: no way"), std::string::npos) << error;
        EXPECT_EQ(CountOf(error, "closed the connection"), 0u) << error;
        EXPECT_EQ(server.Connections(), row.closes + 1);
    }
}

namespace
{
// A clock of the test's: its time moves only by the waits asked of it, each RETRY_DELAY and a late wake.
class LateWakingClock : public NoxVideoSubsystem::Clock
{
public:
    explicit LateWakingClock(int lateBy) : m_LateBy(lateBy) {}
    double Seconds() override { return m_Milliseconds / 1000.0; }
    void Wait(int milliseconds) override
    {
        ++m_Waits;
        m_Milliseconds += milliseconds + m_LateBy;
    }
    int Waits() const { return m_Waits; }

private:
    int const m_LateBy;
    int m_Milliseconds = 0;
    int m_Waits = 0;
};
} // namespace

// No try begins past the start's limit, however late a wait ends, and no wait is asked for that would end
// past it on time: where nothing answers on the display, the tries, RETRY_DELAY apart at least, all begin
// within NO_ANSWER_WAIT. Counted on the test's clock, so a loaded machine changes nothing.
TEST_F(NoxXDisplayHoldVideoStart, NoTryBeginsPastTheLimit)
{
    struct Row
    {
        int lateBy; // ms
        int tries;
        char const* lastAt; // as the error tells it
        int waits;
    };
    static_assert(NoxVideoSubsystem::RETRY_DELAY == 250 && NoxVideoSubsystem::NO_ANSWER_WAIT == 2.0,
                  "the rows count 250 ms tries within 2 s");
    // On time: at 0, 0.25 ... 1.75 s; a wait after that one would end at the limit. Waking 150 ms late: at 0,
    // 0.4 ... 1.6 s, and the wait after that one ends at 2.0 s, too late for a sixth. Waking 1.8 s late: the
    // first wait ends past the limit.
    for (Row const& row : {Row{0, 8, "1.8", 7}, Row{150, 5, "1.6", 5}, Row{1800, 1, "0.0", 1}})
    {
        SCOPED_TRACE(row.lateBy);
        LateWakingClock clock(row.lateBy);
        std::string error;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(NoxVideoSubsystem::TryStart(error, clock));
        std::string const told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(error.rfind(std::to_string(row.tries) + " tries in " + row.lastAt + " s,", 0), 0u) << error;
        EXPECT_EQ(clock.Waits(), row.waits) << error;
        EXPECT_EQ(told, "") << "one way, told by the error";
    }
}
