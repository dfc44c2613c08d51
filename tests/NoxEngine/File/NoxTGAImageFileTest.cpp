/*
 * Tests the reading, saving and pasting of TGA images. A header struct and a few helpers build
 * file bytes in memory; the fixture writes them to a temporary working folder and loads them
 * through images registered with one file manager, or fills an image directly without a file. The
 * tests pin down the form in which pixels are held, red first and from the bottom left, and that
 * saving turns them back to the blue-first order of the file. The rest covers refusals:
 * unsupported or damaged files, sizes that do not match the pixel block, and pastes that do not
 * fit.
 */
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using testfiles::MessageOf;
using testfiles::PutLE16;
using testfiles::ReadBytes;
using testfiles::WriteBytes;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
struct TgaHeader
{
    // Set apart from the ID text given to Tga, so a test can announce an ID that the file does not
    // hold.
    unsigned char idLength = 0;
    unsigned char colorMapType = 0;
    unsigned char imageType = 2;
    unsigned int width = 2;
    unsigned int height = 2;
    unsigned char bits = 32;
    // 0x20 says that the rows start at the top and 0x08 that there are eight alpha bits, so a
    // default image has its rows turned round on loading.
    unsigned char descriptor = 0x28;
};

// The pixels are appended as given, with no check against width, height or depth, which lets the
// tests build files that are too short.
std::vector<unsigned char> Tga(const TgaHeader& h, const std::vector<unsigned char>& pixels, std::string id = "")
{
    // The last five bytes are the colour map specification. They are nonzero so that the save
    // tests can see them being cleared.
    std::vector<unsigned char> bytes = {h.idLength, h.colorMapType, h.imageType, 1, 2, 3, 4, 5};
    PutLE16(bytes, 3); // x origin
    PutLE16(bytes, 4); // y origin
    PutLE16(bytes, h.width);
    PutLE16(bytes, h.height);
    bytes.push_back(h.bits);
    bytes.push_back(h.descriptor);
    bytes.insert(bytes.end(), id.begin(), id.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

std::vector<unsigned char> Repeat(std::vector<unsigned char> pixel, int count)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < count; ++i)
        bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return bytes;
}

std::vector<unsigned char> Pixels(const NoxImageFile& image)
{
    const unsigned char* data = reinterpret_cast<const unsigned char*>(image.GetData());
    return std::vector<unsigned char>(data, data + image.GetPixelDataSize());
}

class NoxTGAImageFileTest : public ::testing::Test
{
protected:
    NoxTGAImageFile* NewImage()
    {
        NoxTGAImageFile* image = new NoxTGAImageFile();
        image->Create(&m_Manager, m_Manager.NewFileID());
        m_Manager.AddNoxFile(image);
        return image;
    }

    NoxTGAImageFile* Load(const std::vector<unsigned char>& bytes, const char* name = "image.tga")
    {
        WriteBytes(name, bytes);
        NoxTGAImageFile* image = NewImage();
        image->Load(name, "");
        return image;
    }

    // A 32-bit image whose every pixel holds its own index in all four bytes.
    NoxTGAImageFile* Numbered(unsigned int width, unsigned int height, unsigned char base)
    {
        NoxTGAImageFile* image = NewImage();
        image->SetImageTypeCode(2);
        image->SetWidth(width);
        image->SetHeight(height);
        image->SetImagePixelSize(32);
        // Must follow the setters, since the block is sized from the width, height and pixel size
        // as they stand at the call.
        image->ResetImageData();
        // With base 100, bytes 4 to 7 belong to pixel 1 and hold 101. The cast wraps values past
        // 255, so pixels stay distinct only up to 256 of them.
        for (size_t i = 0; i < image->GetPixelDataSize(); ++i)
            image->GetData()[i] = static_cast<char>(base + i / 4);
        return image;
    }

    // The working folder is built from the directory's path, so the directory has to be declared
    // first.
    TestTempDir m_Dir;
    testfiles::ScopedWorkingFolder m_WorkingFolder{m_Dir.Path()};
    NoxFileManager m_Manager;
};
} // namespace

TEST_F(NoxTGAImageFileTest, PixelsBecomeRedGreenBlue)
{
    TgaHeader header;
    NoxTGAImageFile* rgba = Load(Tga(header, Repeat({10, 20, 30, 40}, 4)));
    EXPECT_EQ(rgba->GetWidth(), 2u);
    EXPECT_EQ(rgba->GetHeight(), 2u);
    EXPECT_EQ(rgba->GetPixelFormat(), 1u);
    // The file holds blue, green, red, alpha. Only the first and third bytes change places, so 10
    // 20 30 40 becomes 30 20 10 40.
    EXPECT_EQ(Pixels(*rgba), Repeat({30, 20, 10, 40}, 4));
    EXPECT_EQ(rgba->GetXOrigin(), 3u);
    EXPECT_EQ(rgba->GetYOrigin(), 4u);
    EXPECT_EQ(rgba->GetImageDescByte(), 0x08) << "the rows are held from the bottom";
    EXPECT_EQ(rgba->GetSystemFile(), nullptr);

    header.bits = 24;
    NoxTGAImageFile* rgb = Load(Tga(header, Repeat({10, 20, 30}, 4)), "rgb.tga");
    EXPECT_EQ(rgb->GetPixelFormat(), 0u);
    EXPECT_EQ(Pixels(*rgb), Repeat({30, 20, 10}, 4));

    // Every pixel its own, in a row whose length is no multiple of what is swapped at once.
    header.bits = 32;
    // A single row leaves nothing for the row order to change, so a mismatch below points at the
    // swap within the row.
    header.height = 1;
    for (unsigned int width : {1u, 3u, 4u, 5u, 9u})
    {
        header.width = width;
        std::vector<unsigned char> stored, expected;
        for (unsigned int i = 0; i < width; ++i)
        {
            // Bases 50 apart keep the channels distinct for up to nine pixels: pixel 2 is stored
            // as 2 52 102 152 and expected as 102 52 2 152.
            const auto byte = [i](unsigned int base) { return static_cast<unsigned char>(base + i); };
            stored.insert(stored.end(), {byte(0), byte(50), byte(100), byte(150)});
            expected.insert(expected.end(), {byte(100), byte(50), byte(0), byte(150)});
        }
        const std::string name = "row" + std::to_string(width) + ".tga";
        EXPECT_EQ(Pixels(*Load(Tga(header, stored), name.c_str())), expected) << width;
    }
}

TEST_F(NoxTGAImageFileTest, ImageIDIsSkipped)
{
    TgaHeader header;
    header.idLength = 5;
    header.width = 1;
    header.height = 1;
    NoxTGAImageFile* image = Load(Tga(header, {1, 2, 3, 4}, "ident"));
    // If the five ID bytes were not skipped, the pixel would be read from the letters "iden"
    // instead.
    EXPECT_EQ(Pixels(*image), (std::vector<unsigned char>{3, 2, 1, 4}));
}

TEST_F(NoxTGAImageFileTest, UnsupportedOrDamagedFilesRaiseNamingTheFile)
{
    TgaHeader rle;
    // This file and the colour-mapped one get no pixel data, yet the message must name the
    // unsupported field, so that check has to come before the one on the data length.
    rle.imageType = 10;
    TgaHeader colorMapped;
    colorMapped.colorMapType = 1;
    TgaHeader sixteen;
    sixteen.bits = 16;
    TgaHeader huge;
    // The header asks for 65535 * 65535 * 4 = 17,179,344,900 bytes, more than 32 bits can count,
    // while the file brings 16.
    huge.width = 65535;
    huge.height = 65535;
    TgaHeader longID;
    // The pixels would start at 18 + 255 = 273 in a file of 18 bytes, so the length left over is
    // negative, or wraps if taken as unsigned.
    longID.idLength = 255;
    // 18 header bytes and 16 pixel bytes. The cut cases keep 17 bytes, one short of a header, or
    // 33, one short of the pixels.
    const std::vector<unsigned char> good = Tga(TgaHeader(), Repeat({1, 2, 3, 4}, 4));
    TgaHeader noSize;
    noSize.width = 0;
    noSize.height = 0;
    TgaHeader noWidth;
    noWidth.width = 0;
    TgaHeader noHeight;
    noHeight.height = 0;
    TgaHeader interleaved;
    // 0x40 is bit 6, one of the two interleaving bits; the 0x08 beside it is the usual alpha
    // count.
    interleaved.descriptor = 0x48;

    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"run-length encoded", Tga(rle, {}),
         "TGA image type not supported (field 'image type' 10, run-length encoded): the game draws "
         "uncompressed true-colour TGA images (type 2) of 24 or 32 bits a pixel (file \"bad.tga\")"},
        {"colour map", Tga(colorMapped, {}),
         "TGA colors maps aren't supported, get to work ! (field 'color map type' 1): the game draws "
         "uncompressed true-colour TGA images (type 2) of 24 or 32 bits a pixel (file \"bad.tga\")"},
        {"16 bits", Tga(sixteen, Repeat({1, 2}, 4)),
         "TGA image pixel size not supported, get to work ! (field 'pixel depth' 16): the game draws "
         "uncompressed true-colour TGA images (type 2) of 24 or 32 bits a pixel (file \"bad.tga\")"},
        {"interleaved rows", Tga(interleaved, Repeat({1, 2, 3, 4}, 4)),
         "TGA image with interleaved rows (bits 6 and 7 of the field 'image descriptor') is not drawn"},
        {"empty file", {}, "TGA file is too short"},
        {"cut header", std::vector<unsigned char>(good.begin(), good.begin() + 17), "TGA file is too short"},
        {"cut pixels", std::vector<unsigned char>(good.begin(), good.end() - 1), "TGA pixel data is shorter"},
        {"huge size", Tga(huge, Repeat({1, 2, 3, 4}, 4)), "TGA pixel data is shorter"},
        {"ID longer than the file", Tga(longID, {}), "TGA pixel data is shorter"},
        {"0 x 0", Tga(noSize, Repeat({1, 2, 3, 4}, 4)),
         "TGA image has no pixels, its header says 0 x 0 (fields 'width' and 'height')"},
        {"no width", Tga(noWidth, Repeat({1, 2, 3, 4}, 4)), "TGA image has no pixels, its header says 0 x 2"},
        {"no height", Tga(noHeight, Repeat({1, 2, 3, 4}, 4)),
         "TGA image has no pixels, its header says 2 x 0"},
    };
    for (const Case& c : cases)
    {
        WriteBytes("bad.tga", c.bytes);
        NoxTGAImageFile* image = NewImage();
        const std::string message = MessageOf<NoxFileException>([&] { image->Load("bad.tga", ""); });
        EXPECT_THAT(message, StartsWith(c.message)) << c.what;
        EXPECT_THAT(message, HasSubstr("bad.tga")) << c.what;
        // A refused load must leave the image empty and without an open file, not half filled.
        EXPECT_EQ(image->GetData(), nullptr) << c.what;
        EXPECT_EQ(image->GetSystemFile(), nullptr) << c.what;
        m_Manager.DeleteNoxFile(image);
        // The header alone, read when textures are filled later, is refused alike.
        NoxTGAImageFile* header = NewImage();
        // Picks the three zero-size cases by their message, so a new case of that kind needs the
        // same words to be tried through LoadHeader too.
        if (std::string(c.message).find("no pixels") != std::string::npos)
        {
            EXPECT_THAT(MessageOf<NoxFileException>([&] { header->LoadHeader("bad.tga", ""); }), StartsWith(c.message))
                << c.what;
        }
        m_Manager.DeleteNoxFile(header);
    }
}

// A valid image stored from the top (descriptor bit 5) or with each row from the right (bit 4) holds the same
// pixels as that picture stored from the bottom left, the order the engine reads; saved, it is stored so.
TEST_F(NoxTGAImageFileTest, RowsFromTheTopOrPixelsFromTheRightAreHeldFromTheBottomLeft)
{
    // A picture of 3 x 2: top row a b c, bottom row d e f (one byte a pixel, given in all four).
    auto picture = [](std::vector<unsigned char> order)
    {
        std::vector<unsigned char> bytes;
        for (unsigned char p : order)
            bytes.insert(bytes.end(), {p, p, p, p});
        return bytes;
    };
    // The bottom row comes first in memory, hence d e f before a b c.
    const std::vector<unsigned char> fromBottomLeft = picture({'d', 'e', 'f', 'a', 'b', 'c'});
    struct Case
    {
        const char* what;
        unsigned char descriptor;
        std::vector<unsigned char> stored;
    } const cases[] = {
        {"from the bottom left", 0x08, picture({'d', 'e', 'f', 'a', 'b', 'c'})},
        {"from the top left", 0x28, picture({'a', 'b', 'c', 'd', 'e', 'f'})},
        {"from the bottom right", 0x18, picture({'f', 'e', 'd', 'c', 'b', 'a'})},
        {"from the top right", 0x38, picture({'c', 'b', 'a', 'f', 'e', 'd'})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TgaHeader header;
        header.width = 3;
        header.descriptor = c.descriptor;
        NoxTGAImageFile* image = Load(Tga(header, c.stored));
        EXPECT_EQ(Pixels(*image), fromBottomLeft);
        EXPECT_EQ(image->GetImageDescByte(), 0x08);
        NoxTGAImageFile* memory = NewImage();
        const std::vector<unsigned char> bytes = Tga(header, c.stored);
        // Takes the whole file from memory, header included, and must give the same pixels as
        // loading from disk.
        memory->LoadImageType2(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_EQ(Pixels(*memory), fromBottomLeft);
        image->Save("copy.tga", NoxFile::SAVE_PLAIN);
        // The copy is expected in the order the image is held in, not the one it was loaded from,
        // whatever descriptor the source had.
        header.descriptor = 0x08;
        std::vector<unsigned char> expected = Tga(header, fromBottomLeft);
        // Clears bytes 3 to 7, the colour map specification, which Save writes as zeros. The
        // origins after them are expected unchanged.
        std::fill(expected.begin() + 3, expected.begin() + 8, 0);
        EXPECT_EQ(ReadBytes("copy.tga"), expected);
        m_Manager.DeleteNoxFile(image);
        m_Manager.DeleteNoxFile(memory);
    }
}

TEST_F(NoxTGAImageFileTest, LoadThenSaveGivesTheSameBytesButTheColorMapSpecification)
{
    TgaHeader fromTheBottom;
    // With the default descriptor the rows would be reordered on loading and the copy could not
    // match the original byte for byte.
    fromTheBottom.descriptor = 0x08;
    const std::vector<unsigned char> original =
        Tga(fromTheBottom, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    NoxTGAImageFile* image = Load(original);
    image->Save("copy.tga", NoxFile::SAVE_PLAIN);
    std::vector<unsigned char> expected = original;
    std::fill(expected.begin() + 3, expected.begin() + 8, 0);
    EXPECT_EQ(ReadBytes("copy.tga"), expected);
    EXPECT_EQ(image->GetSystemFile(), nullptr); // the file is complete and closed

    // A second save must give the same bytes, so the first one may not leave the held pixels with
    // red and blue exchanged.
    image->Save(NoxUnicode("unicode.tga"), NoxFile::SAVE_PLAIN);
    EXPECT_EQ(ReadBytes("unicode.tga"), expected);
}

TEST_F(NoxTGAImageFileTest, SavedImageOmitsTheImageID)
{
    TgaHeader header;
    header.idLength = 5;
    header.width = 1;
    header.height = 1;
    NoxTGAImageFile* image = Load(Tga(header, {1, 2, 3, 4}, "ident"));
    image->Save("copy.tga", NoxFile::SAVE_PLAIN);
    NoxTGAImageFile* reread = Load(ReadBytes("copy.tga"), "reread.tga");
    // A count of 5 left in the header without the text would make the reader skip pixel bytes as
    // if they were the ID.
    EXPECT_EQ(reread->GetIDFieldCharCount(), 0);
    EXPECT_EQ(Pixels(*reread), Pixels(*image));
}

TEST_F(NoxTGAImageFileTest, SaveRefusesPixelsThatDoNotMatchTheSize)
{
    NoxTGAImageFile* image = Numbered(2, 2, 0);
    // The block still has 2 * 2 * 4 = 16 bytes, while a width of 3 calls for 24.
    image->SetWidth(3);
    EXPECT_THROW(image->Save("bad.tga", NoxFile::SAVE_PLAIN), NoxFileException);
    // At 16 bits the size would be 3 * 2 * 2 = 12 bytes, which does not match the block either.
    image->SetImagePixelSize(16);
    EXPECT_THROW(image->Save("bad.tga", NoxFile::SAVE_PLAIN), NoxFileException);
    // The checks must run before the file is created, or a refused save would leave one behind.
    EXPECT_FALSE(std::filesystem::exists("bad.tga"));
}

TEST_F(NoxTGAImageFileTest, ResetImageDataSizesTheBlock)
{
    NoxTGAImageFile* image = NewImage();
    image->SetWidth(3);
    image->SetHeight(2);
    image->SetImagePixelSize(24);
    image->ResetImageData();
    // 3 * 2 * 3 bytes: rows are packed without padding. Rows filled up to a multiple of four would
    // give 24.
    EXPECT_EQ(image->GetPixelDataSize(), 18u);
    EXPECT_EQ(image->GetPixelFormat(), 0u);
    image->SetImagePixelSize(32);
    image->ResetImageData();
    EXPECT_EQ(image->GetPixelDataSize(), 24u);
    EXPECT_EQ(image->GetPixelFormat(), 1u);
    image->SetWidth(0);
    image->ResetImageData();
    // With no pixels the block is dropped, and the data pointer is null rather than pointing to an
    // empty block.
    EXPECT_EQ(image->GetData(), nullptr);
}

TEST_F(NoxTGAImageFileTest, PasteCopiesTheSourceRowsAtThePlace)
{
    NoxTGAImageFile* sheet = Numbered(4, 4, 0);
    std::memset(sheet->GetData(), 0, sheet->GetPixelDataSize());
    NoxTGAImageFile* sprite = Numbered(2, 2, 100);
    sheet->PasteImageFile(sprite, 1, 1);
    const std::vector<unsigned char> pixels = Pixels(*sheet);
    for (unsigned int p = 0; p < 16; ++p)
    {
        unsigned char expected = 0;
        // These are columns 1 and 2 of rows 1 and 2 in a sheet four pixels wide. Pixel 9 is row 2,
        // column 1, so it takes sprite pixel 2 and holds 102.
        if (p == 5 || p == 6 || p == 9 || p == 10)
            expected = static_cast<unsigned char>(100 + (p / 4 - 1) * 2 + (p % 4 - 1));
        // One byte a pixel is enough here, since Numbered gives all four the same value.
        EXPECT_EQ(pixels[p * 4], expected) << "pixel " << p;
    }

    sheet->Save("sheet.tga", NoxFile::SAVE_PLAIN);
    NoxTGAImageFile* reread = Load(ReadBytes("sheet.tga"), "reread.tga");
    EXPECT_EQ(Pixels(*reread), pixels);
}

TEST_F(NoxTGAImageFileTest, PasteRefusesWhatDoesNotFit)
{
    NoxTGAImageFile* sheet = Numbered(4, 4, 0);
    NoxTGAImageFile* sprite = Numbered(2, 2, 100);
    // Column 3 plus a width of 2 reaches 5, past the sheet's 4.
    EXPECT_THROW(sheet->PasteImageFile(sprite, 3, 0), NoxFileException);
    // In 32 bits this row plus the height of 2 wraps to 1, which a plain check of the sum against
    // 4 would let through.
    EXPECT_THROW(sheet->PasteImageFile(sprite, 0, 0xFFFFFFFFu), NoxFileException);
    EXPECT_THROW(sheet->PasteImageFile(nullptr, 0, 0), NoxFileException);
    sprite->SetImagePixelSize(24);
    // Sizes the sprite's block anew to 12 bytes, so the sprite is consistent in itself and differs
    // from the sheet only in depth.
    sprite->ResetImageData();
    EXPECT_THROW(sheet->PasteImageFile(sprite, 0, 0), NoxFileException);
}
