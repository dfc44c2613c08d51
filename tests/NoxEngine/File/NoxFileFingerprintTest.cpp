#include "NoxFileFingerprint.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Records written by one build are read by the next: the hash is XXH3's 64-bit one with its default seed,
// whichever way the bytes come, whole or in pieces (the known answer for "abc" is the library's own).
TEST(NoxFileFingerprint, TheHashIsXXH3OfTheBytesWholeOrInPieces)
{
    const uint64_t abc = 0x78af5f94892f3950ull;
    EXPECT_EQ(NoxFileFingerprint::Of("abc", 3).GetHash(), abc);
    EXPECT_EQ(NoxFileFingerprint::Of("abc", 3).ToText(), "3\t78af5f94892f3950");

    NoxFileFingerprint::Maker pieces;
    pieces.Add("a", 1);
    pieces.Add("", 0);
    pieces.Add("bc", 2);
    EXPECT_EQ(pieces.Get(), NoxFileFingerprint::Of("abc", 3));

    TestTempDir dir;
    testfiles::WriteText(dir.File("abc.txt"), "abc");
    NoxFileFingerprint file;
    ASSERT_TRUE(NoxFileFingerprint::OfFile(dir.File("abc.txt"), file));
    EXPECT_EQ(file.GetHash(), abc);
    EXPECT_EQ(file.GetSize(), 3u);

    // Longer than a stream's read, so that it comes in several.
    std::string large(200000, 'x');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7);
    testfiles::WriteText(dir.File("large.bin"), large);
    ASSERT_TRUE(NoxFileFingerprint::OfFile(dir.File("large.bin"), file));
    EXPECT_EQ(file, NoxFileFingerprint::Of(large.data(), large.size()));
}
