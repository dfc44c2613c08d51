/*
 * Tests how PNG files are opened: which header fields and palette entries come out, which damaged
 * files raise an exception, and that saving is refused. The helpers build a file in memory, chunk
 * by chunk; the fixture writes it to a temporary working folder and loads it by relative name
 * through an image registered with a file manager. A failing load is turned into its message text,
 * which is compared with the expected opening words.
 */
#include "NoxFileManager.h"
#include "NoxPNGImageFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testfiles::MessageOf;
using testfiles::WriteBytes;
using ::testing::StartsWith;

namespace
{
void PutBE32(std::vector<unsigned char>& bytes, unsigned long value)
{
    // The index must be signed, since the loop ends when it drops below zero. 640 is 0x280, so it
    // is stored as 00 00 02 80.
    for (int i = 3; i >= 0; --i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutChunk(std::vector<unsigned char>& bytes, const char* type, const std::vector<unsigned char>& data)
{
    PutBE32(bytes, data.size());
    testfiles::PutText(bytes, type);
    bytes.insert(bytes.end(), data.begin(), data.end());
    PutBE32(bytes, 0); // CRCs are not tested
}

std::vector<unsigned char> Png(unsigned int colorType, unsigned int bitDepth)
{
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> header;
    PutBE32(header, 640);
    PutBE32(header, 480);
    // The header stores the bit depth before the colour type, the reverse of this function's
    // parameters.
    header.insert(header.end(), {static_cast<unsigned char>(bitDepth), static_cast<unsigned char>(colorType), 0, 0, 0});
    PutChunk(bytes, "IHDR", header);
    return bytes;
}

class NoxPNGImageFileTest : public ::testing::Test
{
protected:
    NoxPNGImageFile* Load(const std::vector<unsigned char>& bytes)
    {
        WriteBytes("image.png", bytes);
        NoxPNGImageFile* image = new NoxPNGImageFile();
        image->Create(&m_Manager, m_Manager.NewFileID());
        // Registered before loading, so the manager already knows the image when Load throws.
        m_Manager.AddNoxFile(image);
        image->Load("image.png", "");
        return image;
    }

    std::string LoadError(const std::vector<unsigned char>& bytes)
    {
        return MessageOf<NoxFileException>([&] { Load(bytes); });
    }

    // Members are destroyed in reverse order: the manager goes first, then the working folder, and
    // the temporary directory last.
    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxPNGImageFileTest, HeaderIsReadAndNoPixels)
{
    std::vector<unsigned char> bytes = Png(6, 8);
    PutChunk(bytes, "IEND", {});
    NoxPNGImageFile* image = Load(bytes);
    EXPECT_EQ(image->GetWidth(), 640u);
    EXPECT_EQ(image->GetHeight(), 480u);
    EXPECT_EQ(image->GetColorType(), 6u);
    EXPECT_EQ(image->GetBitDepth(), 8u);
    EXPECT_EQ(image->GetData(), nullptr);
    EXPECT_EQ(image->GetPixelFormat(), 0u);
}

TEST_F(NoxPNGImageFileTest, PaletteIsReadUntilTheEnd)
{
    std::vector<unsigned char> bytes = Png(3, 8);
    PutChunk(bytes, "tEXt", {'a', 'b'});
    PutChunk(bytes, "PLTE", {1, 2, 3, 4, 5, 6});
    PutChunk(bytes, "IEND", {});
    PutChunk(bytes, "PLTE", {9}); // after the end: never read
    NoxPNGImageFile* image = Load(bytes);
    // Each palette byte becomes an entry of its own, so two colours give six entries.
    EXPECT_EQ(image->GetPalette(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(NoxPNGImageFileTest, BadFilesRaise)
{
    const std::vector<unsigned char> good = Png(2, 8);
    std::vector<unsigned char> notPng = good;
    notPng[0] = 0x88;
    std::vector<unsigned char> cutChunk = Png(3, 8);
    PutChunk(cutChunk, "PLTE", {1, 2, 3});
    // Takes off the four CRC bytes and the last data byte: the chunk still announces 3 bytes but
    // only 2 follow.
    cutChunk.resize(cutChunk.size() - 5);
    std::vector<unsigned char> hugeChunk = Png(3, 8);
    // In 32 bits this length wraps when added to an offset: 41 + 0xFFFFFFF0 gives 25, which would
    // seem to lie inside the file.
    PutBE32(hugeChunk, 0xFFFFFFF0ul);
    testfiles::PutText(hugeChunk, "PLTE");

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"wrong signature", notPng, "The file you tried to open is not a png file"},
        {"empty", {}, "The file you tried to open is not a png file"},
        {"cut signature", std::vector<unsigned char>(good.begin(), good.begin() + 7), "The file you tried"},
        {"cut header", std::vector<unsigned char>(good.begin(), good.begin() + 20),
         "Couldn't read png file, the file is currupted"},
        {"bit depth 4 in colour type 2", Png(2, 4), "Coulnd't read png file : invalid bit depth"},
        {"bit depth 16 with a palette", Png(3, 16), "Coulnd't read png file : invalid bit depth"},
        {"colour type 5", Png(5, 8), "Couldn't read png file : invalid color type"},
        {"chunk past the end", cutChunk, "Couldn't read png file, the file is currupted"},
        {"huge chunk", hugeChunk, "Couldn't read png file, the file is currupted"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(LoadError(c.bytes), StartsWith(c.message)) << c.what;
}

TEST_F(NoxPNGImageFileTest, SavingIsRefused)
{
    // The file exists beforehand to show that the refusal leaves its content alone, so Save must
    // throw before it truncates anything.
    testfiles::WriteText("keep.png", "untouched");
    NoxPNGImageFile image;
    image.Create(&m_Manager, m_Manager.NewFileID());
    EXPECT_THROW(image.Save("keep.png", NoxFile::SAVE_PLAIN), NoxFileException);
    EXPECT_EQ(testfiles::ReadText("keep.png"), "untouched");
}
