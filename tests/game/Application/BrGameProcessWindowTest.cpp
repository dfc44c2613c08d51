// The real program, started as the player starts it: from the data folder, on the test X server.

#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
std::string ReadFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string CommandOutput(char const* command)
{
    std::string output;
    if (FILE* pipe = popen(command, "r"))
    {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

bool CaptionShown()
{
    return CommandOutput("xwininfo -root -tree 2>/dev/null").find("\"The Brawlers\"") != std::string::npos;
}

// Pixels of the whole screen that are nearly white.
long BrightPixelsOnScreen()
{
    std::string rgb = CommandOutput("import -window root -depth 8 rgb:- 2>/dev/null");
    long bright = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        if (static_cast<unsigned char>(rgb[i]) > 200 && static_cast<unsigned char>(rgb[i + 1]) > 200 &&
            static_cast<unsigned char>(rgb[i + 2]) > 200)
            ++bright;
    return bright;
}

// One run of the game with its own save folder; standard error goes to a file of the test.
class GameProcess
{
public:
    GameProcess(std::vector<std::string> const& arguments, std::string const& folder)
        : m_ErrorPath(m_Temp.File("stderr.txt"))
    {
        std::string program = testpaths::BinDir() + "/game";
        std::string home = m_Temp.File("home");
        m_Pid = fork();
        if (m_Pid == 0)
        {
            if (chdir(folder.c_str()) != 0)
                _exit(126);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
            // The game shuts SDL down at its end, which unloads the OpenGL driver and leaves the driver's own
            // allocations without a name to suppress them by. The game's leaks are checked by the tests that
            // run it in-process, where the driver stays loaded.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#endif
            if (std::freopen(m_ErrorPath.c_str(), "w", stderr) == nullptr)
                _exit(126);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (std::string const& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }

    ~GameProcess()
    {
        if (m_Pid > 0 && !m_Exited)
        {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }

    GameProcess(GameProcess const&) = delete;
    GameProcess& operator=(GameProcess const&) = delete;

    bool Started() const { return m_Pid > 0; }

    // True once the program has ended within the time; its status is kept.
    bool WaitForExit(double seconds)
    {
        auto const end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!m_Exited)
        {
            int status = 0;
            pid_t done = waitpid(m_Pid, &status, WNOHANG);
            if (done == m_Pid)
            {
                m_Exited = true;
                m_Status = status;
                break;
            }
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    bool ExitedNormally() const { return m_Exited && WIFEXITED(m_Status); }
    int ExitCode() const { return WEXITSTATUS(m_Status); }
    std::string Errors() const { return ReadFile(m_ErrorPath); }
    void Terminate() { kill(m_Pid, SIGTERM); }
    bool SaveFileWritten() const { return !ReadFile(m_Temp.File("home/TheBrawlers/Profiles.xml")).empty(); }

private:
    TestTempDir m_Temp;
    std::string m_ErrorPath;
    pid_t m_Pid = -1;
    bool m_Exited = false;
    int m_Status = 0;
};

bool WaitFor(double seconds, bool (*condition)())
{
    auto const end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}
} // namespace

TEST(BrGameProcess, TheGameOpensItsWindowRunsFramesAndEndsCleanlyOnTerm)
{
    GameProcess game({}, testpaths::DataDir());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor(30.0, CaptionShown)) << game.Errors();
    // The black screen fades away within a second of the first frame; then the title shows.
    long bright = 0;
    auto const end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (bright < 1000 && std::chrono::steady_clock::now() < end)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        bright = BrightPixelsOnScreen();
    }
    EXPECT_GE(bright, 1000) << "the screen stayed dark";
    EXPECT_FALSE(game.WaitForExit(0.0)) << "the game ended by itself: " << game.Errors();
    EXPECT_TRUE(game.SaveFileWritten());

    game.Terminate();
    ASSERT_TRUE(game.WaitForExit(20.0)) << "the game did not end on SIGTERM";
    ASSERT_TRUE(game.ExitedNormally());
    EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
}

TEST(BrGameProcess, AnUnknownLanguageIsRefusedWithAMessage)
{
    for (char const* argument : {"xx", "EN", "", "english"})
    {
        GameProcess game({argument}, testpaths::DataDir());
        ASSERT_TRUE(game.WaitForExit(20.0)) << argument;
        ASSERT_TRUE(game.ExitedNormally()) << argument;
        EXPECT_NE(game.ExitCode(), 0) << argument;
        std::string errors = game.Errors();
        EXPECT_NE(errors.find("unknown language \"" + std::string(argument) + "\""), std::string::npos) << errors;
        EXPECT_NE(errors.find("fr, en, sp, it, ge"), std::string::npos) << errors;
    }
}

TEST(BrGameProcess, AStartUpErrorIsReportedAndEndsTheGameWithFailure)
{
    // A folder without the game's data: the archive cannot be opened.
    TestTempDir empty;
    GameProcess game({"it"}, empty.Path().string());
    ASSERT_TRUE(game.WaitForExit(30.0));
    ASSERT_TRUE(game.ExitedNormally());
    EXPECT_NE(game.ExitCode(), 0);
    std::string errors = game.Errors();
    EXPECT_NE(errors.find("MyBigFile.vbf"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Exception"), std::string::npos) << errors;
}
