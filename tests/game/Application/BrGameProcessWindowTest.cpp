// The real program, started as the player starts it: from the data folder, on the test X server.

#include "NoxBigFile.h"
#include "NoxFileManager.h"
#include "NoxVideoSubsystem.h"
#include "NoxXDisplayHold.h"
#include "TestPaths.h"
#include "TestRefusingDisplay.h"
#include "TestScriptedDisplay.h"
#include "TestTempDir.h"
#include "TestTold.h"
#include "TestUnixListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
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

// The sizes ("1920x1080") of the game's windows on a display.
std::vector<std::string> GameWindowSizes(std::string const& display)
{
    std::string const tree =
        CommandOutput(("xwininfo -display " + display + " -root -tree 2>/dev/null").c_str());
    std::regex const line("\"The Brawlers\": \\([^)]*\\) +([0-9]+x[0-9]+)\\+");
    std::vector<std::string> sizes;
    for (std::sregex_iterator match(tree.begin(), tree.end(), line), end; match != end; ++match)
        sizes.push_back((*match)[1]);
    return sizes;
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

// The plain error window's background at the screen's top-left corner (BrPlainErrorScreen).
bool PlainErrorWindowShown()
{
    return CommandOutput("import -window root -crop 1x1+5+5 -depth 8 rgb:- 2>/dev/null") ==
           std::string("\x18\x18\x1c", 3);
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// One run of the game with its own save folder; standard error goes to a file of the test.
class GameProcess
{
public:
    GameProcess(std::vector<std::string> const& arguments, std::string const& folder,
                Environment const& environment = {})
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
            for (auto const& variable : environment)
                setenv(variable.first.c_str(), variable.second.c_str(), 1);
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
    bool KilledBy(int signal) const
    {
        return m_Exited && WIFSIGNALED(m_Status) && WTERMSIG(m_Status) == signal;
    }
    int ExitCode() const { return WEXITSTATUS(m_Status); }
    std::string Errors() const { return ReadFile(m_ErrorPath); }
    void Terminate() { kill(m_Pid, SIGTERM); }
    pid_t Pid() const
    {
        return m_Pid;
    }
    bool SaveFileWritten() const { return !ReadFile(m_Temp.File("home/TheBrawlers/Profiles.xml")).empty(); }

private:
    TestTempDir m_Temp;
    std::string m_ErrorPath;
    pid_t m_Pid = -1;
    bool m_Exited = false;
    int m_Status = 0;
};

template <class Condition> bool WaitFor(double seconds, Condition condition, int pause = 100 /* ms */)
{
    auto const end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    return false;
}

// The sizes of the game's windows on the display once one shows there, or nothing once the game has ended
// (within the time).
std::vector<std::string> WaitForGameWindows(GameProcess& game, std::string const& display,
                                            int pause = 100 /* ms */)
{
    std::vector<std::string> sizes;
    WaitFor(
        60.0,
        [&]
        {
            sizes = GameWindowSizes(display);
            return !sizes.empty() || game.WaitForExit(0.0);
        },
        pause);
    return sizes;
}

bool Exists(std::string const& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// An X server of the test's own, on a display number claimed as tests/with-xvfb.sh claims its own. Unlike
// the server the tests run on, it resets whenever its last client leaves, as one that xvfb-run starts
// does: a client that connects at that moment is refused.
class OwnXServer
{
public:
    explicit OwnXServer(std::string const& screenSize) : m_ScreenSize(screenSize)
    {
        for (int number = 500; number < 1000 && m_Claim.empty(); ++number)
        {
            std::string const claim = "/tmp/nox-xvfb." + std::to_string(number);
            if (Exists("/tmp/.X" + std::to_string(number) + "-lock") ||
                Exists("/tmp/.X11-unix/X" + std::to_string(number)) || mkdir(claim.c_str(), 0700) != 0)
                continue;
            m_Claim = claim;
            m_Number = number;
        }
    }

    ~OwnXServer()
    {
        if (m_Pid > 0)
        {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        if (!m_Claim.empty())
            rmdir(m_Claim.c_str());
    }

    OwnXServer(OwnXServer const&) = delete;
    OwnXServer& operator=(OwnXServer const&) = delete;

    std::string Display() const { return ":" + std::to_string(m_Number); }
    // Its socket in the file system, where a client that finds no abstract socket connects.
    std::string Socket() const { return "/tmp/.X11-unix/X" + std::to_string(m_Number); }

    // True once the server takes connections.
    bool Start()
    {
        if (m_Claim.empty())
            return false;
        std::string const display = Display();
        std::string const screen = m_ScreenSize + "x24";
        m_Pid = fork();
        if (m_Pid == 0)
        {
            if (std::freopen("/dev/null", "w", stderr) == nullptr)
                _exit(126);
            execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "+extension", "GLX",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string const socket = "/tmp/.X11-unix/X" + std::to_string(m_Number);
        return m_Pid > 0 && WaitFor(20.0, [&] { return Exists(socket); });
    }

private:
    std::string m_ScreenSize;
    std::string m_Claim;
    int m_Number = -1;
    pid_t m_Pid = -1;
};
} // namespace

TEST(BrGameProcess, TheGameOpensItsWindowRunsFramesAndEndsCleanlyOnTerm)
{
    GameProcess game({}, testpaths::DataDir());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor(30.0, CaptionShown)) << game.Errors();
    // The black screen fades away within a second of the first frame; then the title shows (the first frames
    // may take long on a loaded machine).
    long bright = 0;
    auto const end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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
    EXPECT_NE(errors.find("(NoxEngine/src/File/"), std::string::npos)
        << "the source by its path in the project: " << errors;
    EXPECT_EQ(errors.find(testpaths::SourceDir()), std::string::npos) << errors;
    EXPECT_EQ(errors.find("alc_cleanup"), std::string::npos) << "the sound device was left open: " << errors;
}

// A damaged archive whose damage leaves the game's error screen nothing to draw with (its font, its texts,
// its background, the renderer's shader, or the archive cut short and nothing beside it) is still told in a
// window, which stays until a key (here Ctrl-C's request) and ends the run with a failure; standard error
// says it once.
TEST(BrGameProcess, ADamagedArchiveTheErrorScreenCannotDrawWithIsToldInAPlainWindow)
{
    struct
    {
        char const* entry;
        uint64_t byte; // of the entry
        bool cut;      // the archive ends there, rather than the byte changed
    } const cases[] = {
        {"Typo_BrawlersNewNoir.tga", 1000, false},
        {"En.xml", 500, false},
        {"Menu_BackgroundSimple_00.tga", 12, false},
        {"ColorShader.txt", 3, false},
        {"Dialogs.xml", 2000, true},
    };
    for (auto const& c : cases)
    {
        TestTempDir folder;
        std::string const archive = folder.File("MyBigFile.vbf");
        std::filesystem::copy_file(testpaths::DataDir() + "/MyBigFile.vbf", archive);
        uint64_t at = 0;
        {
            NoxFileManager files;
            files.AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
            NoxBigFile* loaded = files.AddBigFile(NoxUnicode("MyBigFile.vbf"));
            for (unsigned int i = 0; i < loaded->GetEntryCount(); ++i)
                if (loaded->GetEntry(i).m_Name.ToUTF8() == c.entry)
                    at =
                        loaded->GetEntry(i).m_RecordOffset + 8 + loaded->GetEntry(i).m_Name.Length() + c.byte;
        }
        ASSERT_NE(at, 0u) << c.entry;
        if (c.cut)
            std::filesystem::resize_file(archive, at);
        else
        {
            std::fstream file(archive, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(static_cast<std::streamoff>(at));
            char const byte = static_cast<char>(file.get() ^ 0x55);
            file.seekp(static_cast<std::streamoff>(at));
            file.put(byte);
        }
        GameProcess game({}, folder.Path().string());
        ASSERT_TRUE(game.Started());
        // The game's own window shows first, black, and goes when the start fails: the plain window is known
        // by its colour.
        EXPECT_TRUE(WaitFor(60.0, [&] { return PlainErrorWindowShown() || game.WaitForExit(0.0); }));
        EXPECT_TRUE(PlainErrorWindowShown() && CaptionShown()) << c.entry << ": no window; " << game.Errors();
        EXPECT_FALSE(game.WaitForExit(2.0)) << c.entry << ": the window waits for a key";
        std::string const errors = game.Errors();
        EXPECT_NE(errors.find("The archive \"MyBigFile.vbf\" is damaged"), std::string::npos) << errors;
        std::string const remedy = "remove the archive";
        EXPECT_NE(errors.find(remedy), std::string::npos) << errors;
        EXPECT_EQ(errors.find(remedy), errors.rfind(remedy)) << "told once: " << errors;
        game.Terminate();
        ASSERT_TRUE(game.WaitForExit(20.0)) << c.entry;
        ASSERT_TRUE(game.ExitedNormally()) << c.entry;
        EXPECT_EQ(game.ExitCode(), 1) << c.entry;
    }
}

TEST(BrGameProcess, TermOrCtrlCInTheFirstSecondEndsTheGamePromptly)
{
    // All at once, which loads the machine as a slow start-up does.
    int const delays[] = {0, 30, 80, 150, 250, 400, 600, 800, 1000}; // milliseconds after the start
    struct Run
    {
        std::unique_ptr<GameProcess> game;
        int signal;
        std::chrono::steady_clock::time_point sent;
    };
    std::vector<Run> runs;
    auto const start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < std::size(delays); ++i)
        runs.push_back({std::make_unique<GameProcess>(std::vector<std::string>{}, testpaths::DataDir()),
                        i % 2 == 0 ? SIGTERM : SIGINT,
                        {}});
    for (size_t i = 0; i < runs.size(); ++i)
    {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(delays[i]));
        kill(runs[i].game->Pid(), runs[i].signal);
        runs[i].sent = std::chrono::steady_clock::now();
    }
    for (size_t i = 0; i < runs.size(); ++i)
    {
        GameProcess& game = *runs[i].game;
        // A start-up takes seconds on a loaded machine; it is cut short by the signal's own action. One
        // that has reached its frames ends after the frame under way, as the quit button ends it. Nine
        // games starting at once on two busy cores take many seconds for a frame: the bound is there to
        // catch a game that never answers, not to time the answer.
        double const waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - runs[i].sent).count();
        ASSERT_TRUE(game.WaitForExit(std::max(0.0, 60.0 - waited)))
            << "signal " << runs[i].signal << " at " << delays[i]
            << " ms was not answered: " << game.Errors();
        EXPECT_TRUE((game.ExitedNormally() && game.ExitCode() == 0) || game.KilledBy(runs[i].signal))
            << delays[i] << " ms: " << game.Errors();
        EXPECT_EQ(game.Errors().find("Exception"), std::string::npos) << game.Errors();
    }
}

TEST(BrGameProcess, TheWindowIsTheDesktopsSizeOnEveryStart)
{
    // A server that resets between clients refuses connections for a moment: a program that connects,
    // leaves and connects again meets that moment, the more often the more the display is asked (here,
    // by the test looking for the window) while the program starts.
    OwnXServer server("1600x900");
    ASSERT_TRUE(server.Start());
    for (int start = 0; start < 6; ++start)
    {
        GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", server.Display()}});
        std::vector<std::string> const sizes = WaitForGameWindows(game, server.Display(), 10);
        EXPECT_EQ(sizes, std::vector<std::string>{"1600x900"}) << "start " << start << ": " << game.Errors();
        game.Terminate();
        ASSERT_TRUE(game.WaitForExit(20.0));
        // The window opens before the start-up's loading, which the signal's own action cuts short.
        EXPECT_TRUE((game.ExitedNormally() && game.ExitCode() == 0) || game.KilledBy(SIGTERM))
            << "start " << start << ": " << game.Errors();
    }
}

// A display that refuses the program's first connection and takes the next: the display's socket is the
// test's own until the program has come and been turned away, then a link to a running server's. However
// slowly the machine runs, the program is refused once and then finds the server.
class DisplayThatRefusesOnce
{
public:
    explicit DisplayThatRefusesOnce(OwnXServer const& claimed) : m_Listener(claimed.Socket()) {}

    bool Listens() const { return m_Listener.Listens(); }

    // Waits for the program's first connection; puts the link to the server in place of the socket, then
    // closes that connection unanswered. False when nobody came within the time.
    bool RefuseOnceThenLeadTo(OwnXServer const& server, double seconds)
    {
        pollfd waiting = {m_Listener.Fd(), POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(seconds * 1000.0)) != 1)
            return false;
        int const client = accept(m_Listener.Fd(), nullptr, nullptr);
        std::string const link = m_Listener.Path() + ".link";
        unlink(link.c_str());
        bool const linked = symlink(server.Socket().c_str(), link.c_str()) == 0 &&
                            rename(link.c_str(), m_Listener.Path().c_str()) == 0;
        if (client >= 0)
            close(client);
        m_Listener.Close();
        return client >= 0 && linked;
    }

private:
    TestUnixListener m_Listener;
};

TEST(BrGameProcess, AnXServerThatIsStillStartingIsWaitedFor)
{
    OwnXServer server("1600x900");
    ASSERT_TRUE(server.Start());
    OwnXServer starting("1600x900"); // its number only: the display the program is told to use
    DisplayThatRefusesOnce display(starting);
    ASSERT_TRUE(display.Listens());
    GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", starting.Display()}});
    ASSERT_TRUE(display.RefuseOnceThenLeadTo(server, 60.0)) << "the program never asked for its display";
    std::vector<std::string> const sizes = WaitForGameWindows(game, server.Display());
    EXPECT_EQ(sizes, std::vector<std::string>{"1600x900"}) << game.Errors();
    game.Terminate();
    ASSERT_TRUE(game.WaitForExit(20.0));
}

TEST(BrGameProcess, AnXDisplayThatNeverOpensIsReportedAfterAFewTries)
{
    OwnXServer server("1600x900"); // claimed, never started
    auto const start = std::chrono::steady_clock::now();
    GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", server.Display()}});
    ASSERT_TRUE(game.WaitForExit(30.0));
    double const took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(game.ExitedNormally());
    EXPECT_NE(game.ExitCode(), 0);
    std::string const errors = game.Errors();
    EXPECT_NE(errors.find("Could not open the X display \"" + server.Display() + "\""), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("(NoxEngine/src/Platform/"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("alc_cleanup"), std::string::npos) << errors;
    EXPECT_GE(took, 1.5) << "asked again over about two seconds";
}

// A server that answers and refuses the program (no authority on the display) is asked once: the game ends
// at that refusal and names its reason.
TEST(BrGameProcess, AnXDisplayThatRefusesTheProgramIsReportedAtItsFirstRefusal)
{
    OwnXServer refusing("1600x900"); // its number only
    std::string const reason = "Authorization required, but no authorization protocol specified";
    TestRefusingDisplay display(refusing.Socket(), reason);
    ASSERT_TRUE(display.Listens());
    GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", refusing.Display()}});
    ASSERT_TRUE(game.WaitForExit(60.0));
    ASSERT_TRUE(game.ExitedNormally());
    EXPECT_NE(game.ExitCode(), 0);
    std::string const errors = game.Errors();
    EXPECT_NE(errors.find("Could not open the X display \"" + refusing.Display() + "\" after 1 tries"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("the server refuses the program: " + reason), std::string::npos) << errors;
}

// A server that takes the connection and never answers it holds the start for the answering wait, told
// while it lasts, and then the game ends naming the silence.
TEST(BrGameProcess, AnXDisplayThatNeverAnswersEndsTheStartAtTheAnsweringWait)
{
    OwnXServer silent("1600x900"); // its number only
    TestScriptedDisplay display(silent.Socket(), "");
    ASSERT_TRUE(display.Listens());
    auto const start = std::chrono::steady_clock::now();
    GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", silent.Display()}});
    ASSERT_TRUE(game.WaitForExit(NoxVideoSubsystem::ANSWERING_WAIT + 30.0));
    double const took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(game.ExitedNormally());
    EXPECT_NE(game.ExitCode(), 0);
    EXPECT_GE(took, NoxVideoSubsystem::ANSWERING_WAIT - 1.0);
    std::string const errors = game.Errors();
    // The times told are read as numbers against bounds: a loaded machine wakes a wait late.
    double const silentFor =
        testtold::NumberAfter(errors, "X display \"" + silent.Display() +
                                          "\": the server took the connection and has not answered it for ");
    EXPECT_GE(silentFor, NoxXDisplayHold::SILENCE_TOLD_AFTER - 0.05) << errors;
    EXPECT_LT(silentFor, NoxVideoSubsystem::ANSWERING_WAIT) << errors;
    std::string const ended = "Could not open the X display \"" + silent.Display() + "\" after 1 tries in ";
    double const tried = testtold::NumberAfter(errors, ended);
    EXPECT_GE(tried, NoxVideoSubsystem::ANSWERING_WAIT - 0.1) << errors;
    EXPECT_LE(tried, took) << errors;
    EXPECT_NE(errors.find("the server took the connection and did not answer its set-up in"), std::string::npos)
        << errors;
}

// A display in front of a running server that acts as a server which resets when its last client leaves
// (as the one xvfb-run starts does), and takes long over it, as on a loaded machine: once the last
// connection through it has closed, it turns away every connection that comes within the reset's time. A
// program that leaves the display and comes back at once meets the reset every time.
class DisplayThatResetsWhenLeft
{
public:
    DisplayThatResetsWhenLeft(OwnXServer const& claimed, OwnXServer const& server, double reset)
        : m_Listener(claimed.Socket()), m_Server(server.Socket()), m_Reset(reset)
    {
        if (m_Listener.Listens() && pipe(m_Wake) == 0)
            m_Thread = std::thread([this] { Run(); });
    }
    ~DisplayThatResetsWhenLeft()
    {
        m_Stop = true;
        if (m_Thread.joinable())
        {
            char const wake = 0;
            (void)!write(m_Wake[1], &wake, 1);
            m_Thread.join();
        }
        for (int fd : m_Wake)
            if (fd >= 0)
                close(fd);
    }
    DisplayThatResetsWhenLeft(DisplayThatResetsWhenLeft const&) = delete;
    DisplayThatResetsWhenLeft& operator=(DisplayThatResetsWhenLeft const&) = delete;

    bool Listens() const { return m_Thread.joinable(); }
    int Served() const { return m_Served; }
    int TurnedAway() const { return m_TurnedAway; }

private:
    using Clock = std::chrono::steady_clock;

    int ConnectToServer() const
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", m_Server.c_str());
        int const fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(fd);
            return -1;
        }
        return fd;
    }

    void Run()
    {
        std::vector<std::pair<int, int>> links; // client, server
        Clock::time_point resetEnd = Clock::now();
        while (!m_Stop)
        {
            std::vector<pollfd> waiting{{m_Wake[0], POLLIN, 0}, {m_Listener.Fd(), POLLIN, 0}};
            for (auto const& link : links)
            {
                waiting.push_back({link.first, POLLIN, 0});
                waiting.push_back({link.second, POLLIN, 0});
            }
            if (poll(waiting.data(), waiting.size(), 100) <= 0)
                continue;
            // Passes what either side wrote to the other; a side that closes closes the link.
            std::vector<bool> closed(links.size(), false);
            for (size_t i = 2; i < waiting.size(); ++i)
            {
                if ((waiting[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                    continue;
                size_t const link = (i - 2) / 2;
                int const to = i % 2 == 0 ? links[link].second : links[link].first;
                char buffer[65536];
                ssize_t const got = read(waiting[i].fd, buffer, sizeof buffer);
                // A side that has closed is told by the send's error, not by a SIGPIPE that would end the
                // test program (and leave the game and the server running).
                for (ssize_t sent = 0, put = 0; got > 0 && sent < got; sent += put)
                    if ((put = send(to, buffer + sent, static_cast<size_t>(got - sent), MSG_NOSIGNAL)) <= 0)
                        break;
                if (got <= 0)
                    closed[link] = true;
            }
            for (size_t i = links.size(); i-- > 0;)
                if (closed[i])
                {
                    close(links[i].first);
                    close(links[i].second);
                    links.erase(links.begin() + static_cast<long>(i));
                    if (links.empty())
                        resetEnd = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(m_Reset));
                }
            // A client that leaves as another comes is seen leaving first, as the server sees it.
            if ((waiting[1].revents & POLLIN) != 0)
            {
                int const client = accept(m_Listener.Fd(), nullptr, nullptr);
                int const server = client >= 0 && Clock::now() >= resetEnd ? ConnectToServer() : -1;
                if (server >= 0)
                {
                    links.emplace_back(client, server);
                    ++m_Served;
                }
                else if (client >= 0)
                {
                    close(client);
                    ++m_TurnedAway;
                }
            }
        }
        for (auto const& link : links)
        {
            close(link.first);
            close(link.second);
        }
    }

    TestUnixListener m_Listener;
    std::string m_Server;
    double m_Reset; // seconds
    int m_Wake[2] = {-1, -1};
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Served{0};
    std::atomic<int> m_TurnedAway{0};
};

// SDL's start of X asks the display whether it answers (it connects and leaves), then connects for good:
// on a server that resets as its last client leaves, and slowly, that second connection comes during the
// reset on every try. The game holds the display meanwhile, so that SDL's leaving is not the last client's.
TEST(BrGameProcess, AServerThatResetsWhenItsLastClientLeavesIsHeldWhileTheGameConnects)
{
    OwnXServer server("1600x900");
    ASSERT_TRUE(server.Start());
    OwnXServer resetting("1600x900"); // its number only: the display the program is told to use
    DisplayThatResetsWhenLeft display(resetting, server, 0.8);
    ASSERT_TRUE(display.Listens());
    GameProcess game({}, testpaths::DataDir(), {{"DISPLAY", resetting.Display()}});
    std::vector<std::string> const sizes = WaitForGameWindows(game, server.Display());
    EXPECT_EQ(sizes, std::vector<std::string>{"1600x900"}) << game.Errors();
    EXPECT_GE(display.Served(), 1);
    game.Terminate();
    ASSERT_TRUE(game.WaitForExit(20.0));
}
