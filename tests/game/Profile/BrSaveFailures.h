#pragma once

#include "BrProfilesFile.h"
#include "TestFiles.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <vector>

// Saves that cannot reach the disk, for the tests of what the game does then.
namespace savefailures
{
namespace fs = std::filesystem;

// A disk that takes no more than a few bytes per file, for the root user too (who writes in a read-only
// folder): writing past the limit fails with "File too large" instead of raising SIGXFSZ. Room is left
// for the captured standard error.
class ScopedFullDisk
{
public:
    static constexpr rlim_t LIMIT = 1024; // bytes

    ScopedFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        m_Handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_Saved;
        limited.rlim_cur = LIMIT;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_Handler);
    }
    ScopedFullDisk(ScopedFullDisk const&) = delete;
    ScopedFullDisk& operator=(ScopedFullDisk const&) = delete;

private:
    rlimit m_Saved{};
    void (*m_Handler)(int) = nullptr;
};

// The save folder taken away and a plain file put in its place, as when the folder is made unwritable: no
// file can be made in it, whoever runs the game. Put back as it was.
class ScopedFolderGone
{
public:
    explicit ScopedFolderGone(fs::path const& folder) : m_Folder(folder), m_Moved(folder.string() + ".away")
    {
        fs::rename(m_Folder, m_Moved);
        testfiles::WriteText(m_Folder.string(), "not a folder");
    }
    ~ScopedFolderGone()
    {
        fs::remove(m_Folder);
        fs::rename(m_Moved, m_Folder);
    }
    ScopedFolderGone(ScopedFolderGone const&) = delete;
    ScopedFolderGone& operator=(ScopedFolderGone const&) = delete;

private:
    fs::path m_Folder;
    fs::path m_Moved;
};

struct FailureCase
{
    char const* what;
    std::function<std::shared_ptr<void>(fs::path const& folder)> start; // the failure lasts while held
    BrProfilesFile::WriteFailure failure;                               // what the profiles file tells of it
};

inline std::vector<FailureCase> const& FailureCases()
{
    static std::vector<FailureCase> const cases = {
        {"disk full", [](fs::path const&) { return std::make_shared<ScopedFullDisk>(); },
         BrProfilesFile::WriteFailure::DiskFull},
        {"save folder unwritable",
         [](fs::path const& folder) { return std::make_shared<ScopedFolderGone>(folder); },
         BrProfilesFile::WriteFailure::FolderUnwritable},
    };
    return cases;
}
} // namespace savefailures
