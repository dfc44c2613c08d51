/*
 * Checks file name patterns on their own, then the listing of a real temporary folder, which
 * applies such patterns to the names it finds. The folder tests make their own TestTempDir, so the
 * expected lists are complete.
 */
#include "NoxFileListing.h"
#include "NoxFileException.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

TEST(NoxFileListing, PatternMatchingTable)
{
    // A pattern must cover the whole name, ignoring case. "*" may stand for nothing, "?" stands
    // for exactly one character, and a dot is an ordinary character, so "*.*" does not match a
    // name without one.
    struct
    {
        const char* name;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"a.tga", "*", true},
        {"a.tga", "*.tga", true},
        {"A.TGA", "*.tga", true},
        {"a.tga.bak", "*.tga", false},
        {"noext", "*.*", false},
        {"noext", "*", true},
        {"ab.wav", "a?.wav", true},
        {"a.wav", "a?.wav", false},
        {"", "*", true},
        {"", "?", false},
        {"aaa", "a*a*a", true},
        {"aab", "*a*b*c", false},
        {"x", "", false},
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoxFileListing::Matches(c.name, c.pattern), c.expected) << c.name << " " << c.pattern;
}

TEST(NoxFileListing, ListsRegularFilesInNameOrder)
{
    TestTempDir dir;
    for (const char* name : {"b.tga", "a.tga", "C.TGA", ".hidden.tga", "notes.txt"})
        testfiles::WriteText(dir.File(name), "x");
    // The folder's own name matches the pattern, as does the file inside it: neither may be
    // listed.
    std::filesystem::create_directory(dir.Path() / "folder.tga");
    testfiles::WriteText((dir.Path() / "folder.tga" / "inner.tga").string(), "x");

    // Matching ignores case but sorting does not: names come in character code order, "." before
    // "C" before "a".
    EXPECT_EQ(NoxFileListing::ListFiles(dir.Path().string(), "*.tga"),
              (Names{".hidden.tga", "C.TGA", "a.tga", "b.tga"}));
    EXPECT_EQ(NoxFileListing::ListFiles(dir.Path().string()),
              (Names{".hidden.tga", "C.TGA", "a.tga", "b.tga", "notes.txt"}));
    EXPECT_TRUE(NoxFileListing::ListFiles(dir.Path().string(), "*.wav").empty());
}

TEST(NoxFileListing, UnreadableFolderRaisesNamingIt)
{
    TestTempDir dir;
    const std::string missing = dir.File("missing");
    const std::string message =
        testfiles::MessageOf<NoxFileException>([&] { NoxFileListing::ListFiles(missing); });
    EXPECT_NE(message.find(missing), std::string::npos) << message;
}
