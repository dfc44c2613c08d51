/*
 * Checks how SIGINT and SIGTERM are treated before, during and after the program's frames, by
 * raising the real signals in the test process. Install comes first, KeepForFrames turns a signal
 * into a request that can be read, and Uninstall ends this. Signal handlers belong to the whole
 * process, so each test that stays in it must put them back.
 */
#include "NoxQuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{
bool g_EarlierHandlerCalled = false;
void EarlierHandler(int)
{
    g_EarlierHandlerCalled = true;
}
} // namespace

TEST(NoxQuitSignal, DuringTheFramesCtrlCOrTermIsKeptAsARequestAndTheEarlierHandlersComeBack)
{
    for (int signal : {SIGINT, SIGTERM})
    {
        g_EarlierHandlerCalled = false;
        // The handler found here is kept and put back at the end of the round, so later tests do
        // not meet EarlierHandler.
        auto const earlier = std::signal(signal, EarlierHandler);
        NoxQuitSignal::Install();
        NoxQuitSignal::KeepForFrames();
        EXPECT_FALSE(NoxQuitSignal::IsRequested()) << signal;
        std::raise(signal);
        EXPECT_TRUE(NoxQuitSignal::IsRequested()) << signal;
        EXPECT_FALSE(g_EarlierHandlerCalled) << signal;

        // Uninstalling also clears the request kept above; the next signal then reaches
        // EarlierHandler and leaves no new request.
        NoxQuitSignal::Uninstall();
        EXPECT_FALSE(NoxQuitSignal::IsRequested()) << signal;
        std::raise(signal);
        EXPECT_TRUE(g_EarlierHandlerCalled) << signal;
        EXPECT_FALSE(NoxQuitSignal::IsRequested()) << signal;
        std::signal(signal, earlier);
    }
}

TEST(NoxQuitSignal, ASecondRequestFindsTheDefaultActionBack)
{
    NoxQuitSignal::Install();
    NoxQuitSignal::KeepForFrames();
    std::raise(SIGTERM);
    struct sigaction now = {};
    // With a null new action, sigaction only reads the one in force.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "a program that no longer answers still ends on a second Ctrl-C";
    sigaction(SIGINT, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_DFL) << "the other signal still asks";
    NoxQuitSignal::Uninstall();
}

TEST(NoxQuitSignalDeathTest, BeforeTheFramesARequestEndsTheProgramAtOnce)
{
    // Install alone leaves a signal deadly. The statement runs in a child process, and its exit(0)
    // is reached only if the signal did not end it, which fails the test.
    for (int signal : {SIGINT, SIGTERM})
        EXPECT_EXIT(
            {
                NoxQuitSignal::Install();
                std::raise(signal);
                std::exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
}
