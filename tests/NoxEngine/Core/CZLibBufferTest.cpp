/*
 * Compresses data into a buffer and unpacks it again. The packed form is an 8-byte header, holding
 * two magic bytes, two zeros and the original length with its lowest byte first, followed by a
 * zlib stream. Unpacking has three outcomes: done, plain input that leaves the buffer as it was,
 * and failed input that empties it. The helpers copy results into vectors so that tests can alter
 * single bytes before feeding them back.
 */
#include "CZLibBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Copies by size, not capacity, so the padding up to the granule stays out of comparisons.
std::vector<unsigned char> Bytes(const CStdBuffer& buffer)
{
    return std::vector<unsigned char>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

// Uses EXPECT because the ASSERT macros return without a value and can't be used in a function
// that returns one.
std::vector<unsigned char> Compressed(const std::string& text)
{
    CZLibBuffer buffer;
    EXPECT_EQ(buffer.Compress(reinterpret_cast<const unsigned char*>(text.data()), text.size(), 1),
              CZLibBuffer::RESULT_DONE);
    return Bytes(buffer);
}
} // namespace

TEST(CZLibBufferTest, CompressWritesHeaderAndStream)
{
    const std::string text = "<Profiles>\n<Name>Bob</Name>\n</Profiles>\n";
    const std::vector<unsigned char> packed = Compressed(text);
    ASSERT_GT(packed.size(), 9u);
    EXPECT_EQ(packed[0], 0x37);
    EXPECT_EQ(packed[1], 0x7A);
    EXPECT_EQ(packed[2], 0);
    EXPECT_EQ(packed[3], 0);
    // The text is 40 bytes long, so the length fits in the lowest byte and the other three stay
    // zero. A text of 256 bytes or more would need other checks here.
    EXPECT_EQ(packed[4], text.size());
    EXPECT_EQ(packed[5] | packed[6] | packed[7], 0);

    // The rest is a zlib stream (RFC 1950): deflate with a 32 KB window, header checksum correct.
    EXPECT_EQ(packed[8], 0x78);
    // The two header bytes, read as one big-endian number, must be a multiple of 31: for example
    // 0x7801 is 30721, or 31 * 991.
    EXPECT_EQ(((packed[8] << 8) | packed[9]) % 31, 0);
}

TEST(CZLibBufferTest, CompressOfNothingIsHeaderAndEmptyStream)
{
    CZLibBuffer buffer;
    // Gives the call a valid pointer, so that only the length is zero.
    const unsigned char none = 0;
    EXPECT_EQ(buffer.Compress(&none, 0, 1), CZLibBuffer::RESULT_DONE);
    ASSERT_GT(buffer.GetSize(), 8u);
    EXPECT_EQ(std::memcmp(buffer.GetData(), "7z\0\0\0\0\0\0", 8), 0);

    CZLibBuffer back;
    EXPECT_EQ(back.Uncompress(buffer.GetData(), buffer.GetSize()), CZLibBuffer::RESULT_DONE);
    // Size 0 is a success here; only the result code tells it from a failure, which also leaves
    // size 0.
    EXPECT_EQ(back.GetSize(), 0u);
    EXPECT_TRUE(back.CheckConsistency());
}

TEST(CZLibBufferTest, CompressReservesATenthMore)
{
    // The room reserved before compressing is visible when the stream cannot fit: an incompressible
    // block of 1000 bytes fits in the 1120 bytes reserved.
    std::vector<unsigned char> noise(1000);
    // A fixed seed gives the same noise in each run. The top byte is used because the low bits of
    // such a generator repeat after short periods.
    uint32_t seed = 12345;
    for (unsigned char& b : noise)
    {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<unsigned char>(seed >> 24);
    }
    CZLibBuffer buffer;
    ASSERT_EQ(buffer.Compress(noise.data(), noise.size(), 9), CZLibBuffer::RESULT_DONE);
    EXPECT_LE(buffer.GetSize(), 1120u);
    CZLibBuffer back;
    ASSERT_EQ(back.Uncompress(buffer.GetData(), buffer.GetSize()), CZLibBuffer::RESULT_DONE);
    EXPECT_EQ(Bytes(back), noise);
}

TEST(CZLibBufferTest, RoundTripGivesTheSameBytes)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "<Element>" + std::to_string(i) + "</Element>\n";
    const std::vector<unsigned char> packed = Compressed(text);
    EXPECT_LT(packed.size(), text.size());

    CZLibBuffer back;
    ASSERT_EQ(back.Uncompress(packed.data(), packed.size()), CZLibBuffer::RESULT_DONE);
    EXPECT_EQ(std::string(back.GetData(), back.GetData() + back.GetSize()), text);
}

TEST(CZLibBufferTest, UncompressResults)
{
    // The text has 23 bytes, so byte 4 of the header holds 23; the variants below set it to less
    // and to more.
    const std::vector<unsigned char> good = Compressed("hello hello hello hello");

    std::vector<unsigned char> shortLength = good; // header says fewer bytes than the stream holds
    shortLength[4] = 5;
    std::vector<unsigned char> longLength = good; // header says more bytes than the stream holds
    longLength[4] = 200;
    std::vector<unsigned char> hugeLength = good; // far more than any stream of this size can hold
    // Byte 7 is the highest byte of the length, which now reads 0x7F000017, about 2 GB.
    hugeLength[7] = 0x7F;
    std::vector<unsigned char> damaged = good;
    // Index 10 is past the 8-byte header and the 2 bytes of zlib header, so the change hits the
    // deflate data.
    damaged[10] ^= 0xFF;
    // A zlib stream ends in a 4-byte checksum; cutting 3 bytes leaves it incomplete.
    std::vector<unsigned char> truncated(good.begin(), good.end() - 3);
    // The magic is right, but at least one byte must follow the header for the input to count as
    // packed.
    const std::vector<unsigned char> headerOnly = {0x37, 0x7A, 0, 0, 0, 0, 0, 0};
    const std::string xml = "<a>text</a>";
    const std::vector<unsigned char> plain(xml.begin(), xml.end());
    // Nine bytes are long enough for a packed input, so only the second magic byte decides the
    // result.
    const std::vector<unsigned char> nearlyMagic = {'7', 'y', 0, 0, 1, 0, 0, 0, 0};

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        int result;
    };
    const Case cases[] = {
        {"too short for the header", headerOnly, CZLibBuffer::RESULT_PLAIN},
        {"plain text", plain, CZLibBuffer::RESULT_PLAIN},
        {"wrong second byte", nearlyMagic, CZLibBuffer::RESULT_PLAIN},
        {"stored length too small", shortLength, CZLibBuffer::RESULT_FAILED},
        {"stored length too large", longLength, CZLibBuffer::RESULT_FAILED},
        {"huge stored length", hugeLength, CZLibBuffer::RESULT_FAILED},
        {"damaged stream", damaged, CZLibBuffer::RESULT_FAILED},
        {"truncated stream", truncated, CZLibBuffer::RESULT_FAILED},
    };
    for (const Case& c : cases)
    {
        CZLibBuffer buffer;
        ASSERT_TRUE(buffer.SetSize(3)); // shows whether the buffer was touched
        const int result = buffer.Uncompress(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(result, c.result) << c.what;
        if (c.result == CZLibBuffer::RESULT_PLAIN)
        {
            EXPECT_EQ(buffer.GetSize(), 3u) << c.what;
        }
        if (c.result == CZLibBuffer::RESULT_FAILED)
        {
            // The 3 bytes set beforehand must be gone too: a failure leaves neither old content
            // nor half-unpacked data.
            EXPECT_EQ(buffer.GetSize(), 0u) << c.what;
            EXPECT_EQ(buffer.GetData(), nullptr) << c.what;
        }
        EXPECT_TRUE(buffer.CheckConsistency()) << c.what;
    }
}

TEST(CZLibBufferTest, UncompressOfNothingFails)
{
    CZLibBuffer buffer;
    const unsigned char byte = '7';
    // No input at all is a failure, unlike short input, which counts as plain.
    EXPECT_EQ(buffer.Uncompress(nullptr, 10), CZLibBuffer::RESULT_FAILED);
    EXPECT_EQ(buffer.Uncompress(&byte, 0), CZLibBuffer::RESULT_FAILED);
}
