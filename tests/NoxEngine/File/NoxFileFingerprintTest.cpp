#include "NoxFileFingerprint.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Records written by one build are read by the next: the hash is XXH3's 64-bit one with its default seed of
// the pieces' XXH3 hashes, whichever way the bytes come, whole or in parts (the known answers: XXH3 of "abc"
// is 78af5f94892f3950, the library's own; of its 8 bytes 50 39 2f 89 94 5f af 78, f267cda02014e7eb; and of
// the two pieces' hashes of 256 'h' then "xyz", f3161d0bc41531d4, each made with the library alone).
TEST(NoxFileFingerprint, TheHashIsXXH3OfThePiecesHashesWholeOrInParts)
{
    const uint64_t abc = 0xf267cda02014e7ebull;
    std::vector<uint64_t> hashes;
    EXPECT_EQ(NoxFileFingerprint::Of("abc", 3, hashes).GetHash(), abc);
    EXPECT_EQ(hashes, std::vector<uint64_t>{0x78af5f94892f3950ull});
    EXPECT_EQ(NoxFileFingerprint::Of("abc", 3).ToText(), "3\tf267cda02014e7eb");
    std::string twoPieces(static_cast<size_t>(NoxFileFingerprint::HEAD_PIECE), 'h');
    twoPieces += "xyz";
    EXPECT_EQ(NoxFileFingerprint::Of(twoPieces.data(), twoPieces.size()).GetHash(), 0xf3161d0bc41531d4ull);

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

    // Longer than a stream's read, so that it comes in several, and than a piece.
    std::string large(static_cast<size_t>(NoxFileFingerprint::HEAD_PIECE + 2 * NoxFileFingerprint::PIECE),
                      'x');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7);
    testfiles::WriteText(dir.File("large.bin"), large);
    ASSERT_TRUE(NoxFileFingerprint::OfFile(dir.File("large.bin"), file));
    EXPECT_EQ(file, NoxFileFingerprint::Of(large.data(), large.size()));
    // Taken in parts that end on, just before and just after a piece's end.
    for (size_t first : {size_t(1), size_t(255), size_t(256), size_t(257), large.size() - 1, large.size()})
    {
        NoxFileFingerprint::Maker parts;
        parts.Add(large.data(), first);
        parts.Add(large.data() + first, large.size() - first);
        EXPECT_EQ(parts.Get(), NoxFileFingerprint::Of(large.data(), large.size())) << first;
    }
    EXPECT_EQ(NoxFileFingerprint::Maker().Get(), NoxFileFingerprint::Of("", 0));
}
