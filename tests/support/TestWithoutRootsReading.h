#pragma once

#include <filesystem>
#include <sys/fsuid.h>
#include <unistd.h>

// Root opens a file whatever its mode: while this lives, the thread's file accesses are those of another user
// (the folder is opened to others for that), as an ordinary user's would be. With `owned`, the folder and
// what it holds are that user's, as an ordinary user's data folder is: the user may write there.
class WithoutRootsReading
{
public:
    explicit WithoutRootsReading(const std::filesystem::path& folder, bool owned = false)
    {
        if (::geteuid() != 0)
            return;
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
        if (owned)
        {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                (void)::lchown(entry.path().c_str(), kUser, kUser);
            (void)::lchown(folder.c_str(), kUser, kUser);
        }
        ::setfsuid(kUser);
        m_Dropped = true;
    }
    ~WithoutRootsReading()
    {
        if (m_Dropped)
            ::setfsuid(0);
    }
    WithoutRootsReading(const WithoutRootsReading&) = delete;
    WithoutRootsReading& operator=(const WithoutRootsReading&) = delete;

private:
    static constexpr uid_t kUser = 65534;
    bool m_Dropped = false;
};
