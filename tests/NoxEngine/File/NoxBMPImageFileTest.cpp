/*
 * Checks how the image loader turns a 24-bit BMP file into packed pixel data, and how it refuses a
 * file that ends too early. A test builds the file's bytes in memory, writes them into a temporary
 * working folder and loads them through a file manager, then looks at the image's fields or at the
 * exception's message.
 */
#include "NoxBMPImageFile.h"
#include "NoxFileManager.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testfiles::MessageOf;
using testfiles::PutLE16;
using testfiles::PutLE32;
using ::testing::StartsWith;

namespace
{
std::vector<unsigned char> Bmp(unsigned long width, unsigned long height, const std::vector<unsigned char>& pixels)
{
    std::vector<unsigned char> bytes = {'B', 'M'};
    PutLE32(bytes, 54 + pixels.size());
    PutLE32(bytes, 0);
    PutLE32(bytes, 54); // pixel data offset
    PutLE32(bytes, 40); // header size
    PutLE32(bytes, width);
    PutLE32(bytes, height);
    PutLE16(bytes, 1);
    PutLE16(bytes, 24);
    // The 30 bytes written so far leave 24 zero bytes to add, so that the pixels start at the
    // offset 54 given above.
    while (bytes.size() < 54)
        bytes.push_back(0);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

class NoxBMPImageFileTest : public ::testing::Test
{
protected:
    NoxBMPImageFile* Load(const std::vector<unsigned char>& bytes)
    {
        testfiles::WriteBytes("image.bmp", bytes);
        NoxBMPImageFile* image = new NoxBMPImageFile();
        image->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(image);
        image->Load("image.bmp", "");
        return image;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before it is
    // entered, and the manager goes before either.
    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxBMPImageFileTest, RowsArePaddedOnDiskAndPackedInMemory)
{
    // 3 x 2 pixels: 9 bytes a row, stored in 12.
    NoxBMPImageFile* image = Load(Bmp(3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}));
    EXPECT_EQ(image->GetWidth(), 3u);
    EXPECT_EQ(image->GetHeight(), 2u);
    EXPECT_EQ(image->GetPixelFormat(), 0u);
    ASSERT_EQ(image->GetPixelDataSize(), 18u);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(image->GetData());
    // Each pixel's first and third bytes are swapped, 1, 2, 3 becoming 3, 2, 1, while the rows
    // keep their stored order.
    EXPECT_EQ(std::vector<unsigned char>(data, data + 18),
              (std::vector<unsigned char>{3, 2, 1, 6, 5, 4, 9, 8, 7, 13, 12, 11, 16, 15, 14, 19, 18, 17}));
}

TEST_F(NoxBMPImageFileTest, ShortFilesRaise)
{
    const std::vector<unsigned char> good = Bmp(3, 1, std::vector<unsigned char>(12, 7));
    std::vector<unsigned char> negativeHeight = good;
    // Byte 25 is the top byte of the height at 22 to 25, so 1 becomes 0xFF000001, negative when
    // read as signed.
    negativeHeight[25] = 0xFF;
    EXPECT_THAT(MessageOf<NoxFileException>([&] { Load({}); }), StartsWith("BMP file is too short"));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { Load(std::vector<unsigned char>(good.begin(), good.begin() + 20)); }),
                StartsWith("BMP file is too short"));
    // The last row needs only its pixels, not its padding.
    EXPECT_NO_THROW(Load(std::vector<unsigned char>(good.begin(), good.end() - 3)));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { Load(std::vector<unsigned char>(good.begin(), good.end() - 4)); }),
                StartsWith("BMP pixel data is shorter"));
    EXPECT_THAT(MessageOf<NoxFileException>([&] { Load(negativeHeight); }), StartsWith("BMP pixel data is shorter"));
}
