/*
 * Checks where the per-user data folder is placed and how it is made, using temporary folders and
 * changed environment variables. GetBase picks the parent from XDG_DATA_HOME or HOME, and
 * GetFolder creates the named folder in it and gives its path. ScopedEnv limits each change to its
 * block, so the user's real folder is not touched.
 */
#include "NoxUserDataFolder.h"

#include "TestScopedEnv.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

TEST(NoxUserDataFolder, BaseFollowsXdgDataHomeThenHome)
{
    struct Case
    {
        char const* xdg;
        char const* home;
        char const* expected;
    };
    // Only an absolute XDG_DATA_HOME counts; otherwise the base is HOME with /.local/share added.
    // A trailing slash is dropped from either, so joining a name to the base gives no double
    // slash.
    Case const cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg"},
        {"/data/xdg/", "/home/u", "/data/xdg"},        // trailing slash dropped
        {nullptr, "/home/u", "/home/u/.local/share"},   // unset
        {"", "/home/u", "/home/u/.local/share"},        // empty counts as unset
        {"relative/dir", "/home/u", "/home/u/.local/share"}, // relative is invalid
        {nullptr, "/home/u/", "/home/u/.local/share"},
    };
    for (Case const& c : cases)
    {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(NoxUserDataFolder::GetBase(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(NoxUserDataFolder, CreatesTheFolderAndMissingParents)
{
    TestTempDir temp;
    // None of a, b and share exists yet, so the call has to make each level before the folder
    // itself.
    std::string base = temp.File("a/b/share");
    ScopedEnv xdg("XDG_DATA_HOME", base.c_str());

    std::string path;
    ASSERT_TRUE(NoxUserDataFolder::GetFolder("TheBrawlers", path));
    EXPECT_EQ(path, base + "/TheBrawlers/");
    EXPECT_TRUE(NoxUserDataFolder::IsDirectory(path.c_str()));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Only the owner may read, write or enter the folder; the whole mode is compared, so any right
    // for group or others fails.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A second call finds the folder that is there.
    std::string again;
    ASSERT_TRUE(NoxUserDataFolder::GetFolder("TheBrawlers", again));
    EXPECT_EQ(again, path);
}

TEST(NoxUserDataFolder, FailsWhenTheFolderCannotBeMade)
{
    TestTempDir temp;
    // A file stands where the folder should go.
    std::ofstream(temp.File("TheBrawlers")) << "not a folder";
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());

    std::string path = "untouched";
    // On failure the path is emptied, so a caller that ignores the result does not go on with an
    // old value.
    EXPECT_FALSE(NoxUserDataFolder::GetFolder("TheBrawlers", path));
    EXPECT_TRUE(path.empty());
}

TEST(NoxUserDataFolder, RefusesNamesThatAreNotPlainFolderNames)
{
    TestTempDir temp;
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());
    // Each of these would name the base itself, a folder outside it or a nested one; the name is
    // refused and not cleaned up.
    for (char const* name : {"", ".", "..", "a/b", "../escape"})
    {
        std::string path;
        EXPECT_FALSE(NoxUserDataFolder::GetFolder(name, path)) << name;
    }
}

TEST(NoxUserDataFolder, IsDirectoryTellsFoldersFromFiles)
{
    TestTempDir temp;
    std::ofstream(temp.File("file")) << "x";
    EXPECT_TRUE(NoxUserDataFolder::IsDirectory(temp.Path().c_str()));
    EXPECT_FALSE(NoxUserDataFolder::IsDirectory(temp.File("file").c_str()));
    EXPECT_FALSE(NoxUserDataFolder::IsDirectory(temp.File("missing").c_str()));
    EXPECT_FALSE(NoxUserDataFolder::IsDirectory(nullptr));
}
