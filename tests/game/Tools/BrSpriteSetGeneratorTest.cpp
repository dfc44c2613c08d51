/*
 * Checks how BrSpriteSetGenerator places images on a square page, records their rectangles as XML
 * and writes the page as a TGA. Most tests build a GeneratorFixture, add images with AddTGA and
 * read the page's element or free pixels. The last two run the generator through
 * BrSpriteSetPacker, one reading the index back with the sprite import, the other making the run
 * fail. Saving writes to the working folder, so those tests first switch to the out folder.
 */
#include "BrSpriteSetGenerator.h"

#include "BrSpriteSetPacker.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxSprite.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestSpriteServices.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace
{
// A plain struct and not a gtest fixture, so a test can build a new one for each case of a loop.
// Inputs go to images and results to out, which keeps written pages from being taken for images.
struct GeneratorFixture
{
    GeneratorFixture()
    {
        std::filesystem::create_directory(dir.Path() / "images");
        std::filesystem::create_directory(dir.Path() / "out");
        files.AddMediaPath(NoxUnicode(((dir.Path() / "images").string() + "/").c_str()));
    }
    // A 32-bit image of one colour (or 24-bit when asked).
    NoxTGAImageFile* Image(std::string const& name, unsigned int w, unsigned int h, unsigned char shade = 200,
                           unsigned int bits = 32)
    {
        // The shade fills every byte, alpha included, so a 32-bit image with shade 255 is opaque
        // white and differs from an uncovered pixel in each channel.
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * (bits / 8), shade);
        testfiles::WriteTGA((dir.Path() / "images" / name).string(), w, h, bits, pixels);
        return files.GetOrLoadFile<NoxTGAImageFile>(NoxUnicode(name.c_str()));
    }
    // The "Sprite" children of a page: name, x, y from the top, width, height.
    static std::string Sprites(NoxXMLElement const* set)
    {
        std::string text;
        // Child 0 is the page's Name, so sprites start at 1.
        for (unsigned int i = 1; i < set->GetChildCount(); ++i)
        {
            NoxXMLElement const* sprite = set->GetChild(i);
            for (unsigned int c = 0; c < sprite->GetChildCount(); ++c)
                text += sprite->GetChild(c)->GetContent().ToUTF8() +
                        (c + 1 < sprite->GetChildCount() ? " " : "; ");
        }
        return text;
    }

    TestTempDir dir;
    NoxFileManager files;
};
} // namespace

// Placement counts rows from 0 at one edge, while the recorded y is size - row - height. On a 2048
// page the first image gives 2048 - 0 - 50 = 1998 and the second, beside it at x 100, gives 2048 -
// 0 - 20 = 2028.
TEST(BrSpriteSetGenerator, ImagesArePlacedAtTheFirstFreePixelAndRecordedFromTheTopEdge)
{
    GeneratorFixture f;
    BrSpriteSetGenerator page(&f.files, "SpriteSet00", 2048);
    EXPECT_TRUE(page.AddTGA(f.Image("first.tga", 100, 50)));
    EXPECT_TRUE(page.AddTGA(f.Image("second.tga", 30, 20)));
    EXPECT_EQ(GeneratorFixture::Sprites(page.GetSpriteSetElement()),
              "first 0 1998 100 50; second 100 2028 30 20; ");
    EXPECT_EQ(page.GetSpriteSetElement()->GetChild(0)->GetContent(), "SpriteSet00");
    unsigned int x = 0, y = 0;
    page.ComputeNextFreePixel(x, y);
    EXPECT_EQ(x, 130u);
    EXPECT_EQ(y, 0u);
}

// An image fits only if its position plus its size stays below the page size, on both axes: 0 +
// 2047 is accepted on a 2048 page, 0 + 2048 is not.
TEST(BrSpriteSetGenerator, ExactFitsLeaveTheLastColumnAndRowUncovered)
{
    struct Row
    {
        unsigned int w, h;
        bool fits;
    } const rows[] = {
        {2047, 10, true}, {2048, 10, false}, {10, 2047, true}, {10, 2048, false}, {3000, 3000, false}};
    for (Row const& row : rows)
    {
        GeneratorFixture f;
        BrSpriteSetGenerator page(&f.files, "Page", 2048);
        EXPECT_EQ(page.AddTGA(f.Image("image.tga", row.w, row.h)), row.fits) << row.w << "x" << row.h;
        // Name alone makes one child; an accepted image adds a Sprite and makes two.
        EXPECT_EQ(page.GetSpriteSetElement()->GetChildCount(), row.fits ? 2u : 1u)
            << "a refusal changes nothing";
    }
    // Small pages fill up to their last column and row but one.
    GeneratorFixture f;
    // The two 7x3 images stack in rows 0 to 5, since column 7 may not be covered. The 1x2 image
    // would start at row 6 and reach 6 + 2 = 8, so it is refused, and the dots fill row 6 from
    // column 0 to 6.
    BrSpriteSetGenerator page(&f.files, "Small", 8);
    EXPECT_TRUE(page.AddTGA(f.Image("a.tga", 7, 3)));
    EXPECT_TRUE(page.AddTGA(f.Image("b.tga", 7, 3)));
    EXPECT_FALSE(page.AddTGA(f.Image("c.tga", 1, 2))) << "it would cover the last row";
    NoxTGAImageFile* dot = f.Image("dot.tga", 1, 1);
    unsigned int dots = 0;
    // The bound is the page's 8 x 8 pixels, so the loop ends even if AddTGA never refuses.
    while (dots < 64 && page.AddTGA(dot))
        ++dots;
    EXPECT_EQ(dots, 7u) << "the row left under the two images, but its last pixel";
    unsigned int x = 0, y = 0;
    page.ComputeNextFreePixel(x, y);
    EXPECT_EQ(x, 7u) << "the last column is free";
    EXPECT_EQ(y, 0u);
    // The arguments are also where the search starts: from the beginning of row 7 it stops there
    // at once.
    x = 0;
    y = 7;
    page.ComputeNextFreePixel(x, y);
    EXPECT_EQ(x, 0u) << "the last row is free";
    EXPECT_EQ(y, 7u);
}

// A wrong pixel format raises an exception, unlike an image that does not fit, for which AddTGA
// returns false. In both cases the page keeps only its Name.
TEST(BrSpriteSetGenerator, AnImageThatIsNot32BitIsRefusedWithItsName)
{
    GeneratorFixture f;
    BrSpriteSetGenerator page(&f.files, "Page", 64);
    try
    {
        page.AddTGA(f.Image("flat.tga", 4, 4, 200, 24));
        FAIL() << "a 24-bit image was packed";
    }
    catch (NoxException const& e)
    {
        EXPECT_NE(std::string(e.GetMessage()).find("flat.tga"), std::string::npos);
    }
    EXPECT_EQ(page.GetSpriteSetElement()->GetChildCount(), 1u);
}

TEST(BrSpriteSetGenerator, UncoveredPixelsAreTransparentAndAnEmptyPageWritesNothing)
{
    GeneratorFixture f;
    testfiles::ScopedWorkingFolder here(f.dir.Path() / "out");
    {
        BrSpriteSetGenerator empty(&f.files, "Empty", 16);
        empty.SaveSpriteSet();
    }
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path() / "out" / "Empty.tga"));

    // The document is registered in the same file manager as the page, which is how saving reaches
    // it; the child count below is read from this object in memory.
    auto* list = new NoxXMLFile();
    list->Create(&f.files, f.files.NewFileID());
    f.files.AddNoxFile(list);
    testfiles::WriteText((f.dir.Path() / "out" / "SpriteSets.xml").string(), "<SpriteSets>\n</SpriteSets>\n");
    list->Load(NoxUnicode("SpriteSets.xml"), NoxUnicode(""));
    {
        BrSpriteSetGenerator page(&f.files, "Page", 16);
        page.AddTGA(f.Image("dot.tga", 2, 2, 255));
        page.SaveSpriteSet();
        page.SaveSpriteSet(); // the element goes to the document once
        EXPECT_EQ(list->GetXMLRoot()->GetChildCount(), 1u);
    }
    // A second manager reads the page from the out folder, so the pixels checked are those on
    // disk.
    NoxFileManager reader;
    reader.AddMediaPath(NoxUnicode(((f.dir.Path() / "out").string() + "/").c_str()));
    auto* written = reader.GetOrLoadFile<NoxTGAImageFile>(NoxUnicode("Page.tga"));
    ASSERT_EQ(written->GetWidth(), 16u);
    ASSERT_EQ(written->GetImagePixelSize(), 32);
    unsigned char const* pixels = reinterpret_cast<unsigned char const*>(written->GetData());
    EXPECT_EQ(pixels[0], 255) << "the image's pixel";
    // A row is 16 x 4 = 64 bytes and the image covers the first 2 x 4 = 8 of them. Rows 0 and 1
    // hold the image, so the second loop starts at byte 128.
    for (size_t i = 2 * 4; i < 16 * 4; ++i) // the rest of the first row
        EXPECT_EQ(pixels[i], 0) << i;
    for (size_t i = 16 * 4 * 2; i < 16 * 16 * 4; ++i) // every row above the image
        EXPECT_EQ(pixels[i], 0) << i;
}

// The whole tool over a folder: the index it writes is the one the engine's sprite import reads, and a
// sprite read from it has the rectangle packed.
TEST(BrSpriteSetGenerator, ThePackedIndexIsReadBackByTheSpriteImport)
{
    // Written in reverse order of name, to show that the packer sorts: a_lamp goes first at x 0,
    // and b_crate follows at x 40, the lamp's width.
    GeneratorFixture f;
    f.Image("b_crate.tga", 120, 80);
    f.Image("a_lamp.tga", 40, 200);
    std::ostringstream progress;
    {
        testfiles::ScopedWorkingFolder here(f.dir.Path() / "out");
        BrSpriteSetPacker packer(
            &f.files,
            [](NoxFileManager* files, std::string const& name, unsigned int size)
            { return std::make_unique<BrSpriteSetGenerator>(files, name, size); },
            progress);
        EXPECT_EQ(packer.Run((f.dir.Path() / "images").string()), 1u);
    }
    EXPECT_EQ(progress.str(), "a_lamp.tga\nb_crate.tga\n") << "names in order";

    TestSpriteServices services;
    services.AddMediaPath((f.dir.Path() / "out").string() + "/");
    NoxSprite* crate = services.sprites.ImportSprite(NoxUnicode("b_crate"));
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->GetOrigin().GetX(), 40.0f);
    EXPECT_FLOAT_EQ(crate->GetOrigin().GetY(), 2048.0f - 80.0f);
    EXPECT_FLOAT_EQ(crate->GetDimension().GetX(), 120.0f);
    NoxSprite* lamp = services.sprites.ImportSprite(NoxUnicode("a_lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->GetOrigin().GetY(), 2048.0f - 200.0f);
}

// The good image sorts first and is packed before the 24-bit one raises. The exception must reach
// the caller, and the index on disk must stay identical to the old text.
TEST(BrSpriteSetGenerator, ARunThatFailsLeavesTheIndexThatWasThere)
{
    GeneratorFixture f;
    f.Image("a_good.tga", 10, 10);
    f.Image("b_flat.tga", 10, 10, 200, 24);
    std::string const old = "<SpriteSets>\n<SpriteSet>\n<Name>Old</Name>\n</SpriteSet>\n</SpriteSets>\n";
    testfiles::WriteText((f.dir.Path() / "out" / "SpriteSets.xml").string(), old);
    std::ostringstream progress;
    testfiles::ScopedWorkingFolder here(f.dir.Path() / "out");
    BrSpriteSetPacker packer(
        &f.files,
        [](NoxFileManager* files, std::string const& name, unsigned int size)
        { return std::make_unique<BrSpriteSetGenerator>(files, name, size); },
        progress);
    EXPECT_THROW(packer.Run((f.dir.Path() / "images").string()), NoxException);
    EXPECT_EQ(testfiles::ReadText((f.dir.Path() / "out" / "SpriteSets.xml").string()), old);
}
