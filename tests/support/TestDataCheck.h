#pragma once

#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

// A copy of the shipped data set that tests may damage, and the data build's check run on it.
namespace testdatacheck
{
// A "data" folder in the test's folder holding a link to every shipped file but `except`, as the build packs
// it.
inline std::filesystem::path ShippedDataWithout(TestTempDir const& dir, std::string const& except)
{
    std::filesystem::path const folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    for (auto const& [name, path] : testpaths::ShippedFiles())
        if (name != except)
            std::filesystem::create_symlink(path, folder / name);
    return folder;
}

// One data check process that checks one folder after another ("datacheck --cases"), for tests of many cases:
// starting the checker (above all a sanitized one) cost more than checking a small folder. Each case gets
// what a run of its own would give: its exit status and its lines (a leak found after it, its status 23; a
// sanitizer's stop, -1 and the report, and the next case starts a new process).
class Checker
{
public:
    ~Checker() { Stop(); }

    std::pair<int, std::string> Run(std::filesystem::path const& folder,
                                    std::vector<std::string> const& tables)
    {
        std::string line = folder.string();
        for (std::string const& table : tables)
            line += "\t" + table;
        line += "\n";
        if (m_Socket < 0)
            Start();
        std::string output;
        for (size_t sent = 0; sent < line.size();)
        {
            ssize_t const n = send(m_Socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return Stopped(output);
            sent += static_cast<size_t>(n);
        }
        std::string const end = "datacheck: end ";
        for (char buffer[4096];;)
        {
            ssize_t const n = read(m_Socket, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return Stopped(output);
            output.append(buffer, static_cast<size_t>(n));
            if (output.empty() || output.back() != '\n')
                continue;
            size_t const lastLine = output.rfind('\n', output.size() - 2);
            size_t const start = lastLine == std::string::npos ? 0 : lastLine + 1;
            if (output.compare(start, end.size(), end) == 0)
            {
                int const status = std::atoi(output.c_str() + start + end.size());
                output.erase(start);
                return {status, output};
            }
        }
    }

private:
    void Start()
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd : {0, 1, 2})
            posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
        std::string const program = testpaths::BinDir() + "/datacheck";
        char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--cases"), nullptr};
        if (posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            m_Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (m_Pid < 0)
            close(ends[0]);
        else
            m_Socket = ends[0];
    }
    // The process ended amid a case: what it said, and the next case starts another.
    std::pair<int, std::string> Stopped(std::string output)
    {
        int const status = Stop();
        output += "(the data check ended amid the case, status " + std::to_string(status) + ")";
        return {-1, output};
    }
    int Stop()
    {
        if (m_Socket < 0)
            return -1;
        close(m_Socket);
        m_Socket = -1;
        int status = 0;
        while (waitpid(m_Pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        m_Pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t m_Pid = -1;
    int m_Socket = -1;
};

// The checker the cases of a test run share; every test of the process shares it.
inline Checker& SharedChecker()
{
    static Checker checker;
    return checker;
}

// The frame tables the shipped set is checked with.
inline std::vector<std::string> ShippedFrameTables()
{
    std::vector<std::string> tables;
    for (auto const& table : std::filesystem::directory_iterator(testpaths::SourceDir() + "/data/checks"))
        tables.push_back(table.path().string());
    return tables;
}

// The data check on the folder with the shipped frame tables: its exit status and output (also in the test
// folder's "log").
inline std::pair<int, std::string> Run(TestTempDir const& dir, std::filesystem::path const& folder)
{
    std::pair<int, std::string> run = SharedChecker().Run(folder, ShippedFrameTables());
    testfiles::WriteText(dir.File("log"), run.second);
    return run;
}

// One folder of links to the shipped set that the cases of a test share, one after the other: each puts its
// file in place of one link and the link is put back after. Making and removing a folder of some 500 links
// for each case cost most of such a test's time on a busy disk (removing them above all).
class SharedShippedData
{
public:
    SharedShippedData() : m_Folder(ShippedDataWithout(m_Dir, std::string())) {}

    // The data check on the set with the file holding `text` (in place of the shipped one, or added).
    std::pair<int, std::string> RunWith(std::string const& file, std::string const& text)
    {
        std::filesystem::path const path = m_Folder / file;
        // Whatever the run does, the link is back for the next case.
        struct Restore
        {
            std::filesystem::path path;
            ~Restore()
            {
                std::error_code error;
                std::filesystem::remove(path, error);
                auto const shipped = testpaths::ShippedFiles().find(path.filename().string());
                if (shipped != testpaths::ShippedFiles().end())
                    std::filesystem::create_symlink(shipped->second, path, error);
            }
        } const restore{path};
        std::filesystem::remove(path);
        testfiles::WriteText(path.string(), text);
        return SharedChecker().Run(m_Folder, ShippedFrameTables());
    }

private:
    TestTempDir m_Dir;
    std::filesystem::path m_Folder;
};
} // namespace testdatacheck
