/*
 * Checks the font class from splitting text to drawing quads. The first tests use its static
 * helpers, which cut text into line ranges and map characters to grid cells, with no font created.
 * Font images from the data directory are then loaded and probed cell by cell for visible pixels.
 * The drawing tests build a font over a small image written for them and draw through a renderer
 * that keeps the quads, so that positions and texture coordinates can be compared with hand-worked
 * values. The last test creates a font from an application's services instead of a texture
 * manager.
 */
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxNullRenderer.h"
#include "NoxPass.h"
#include "NoxTGAImageFile.h"
#include "NoxTextureManager.h"
#include "NoxVertex.h"
#include "TestFiles.h"
#include "TestTGA.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Lines = std::vector<std::pair<uint32_t, uint32_t>>;

// Returns each line as the indexes of its first and last character, both inclusive. An empty line
// therefore has its last index one below its first, such as {2, 1}.
Lines Split(NoxUnicode const& text, unsigned int max = NoxFont::MAX_LINES)
{
    std::vector<NoxFont::unicode_chunk_struct> chunks(max + 1);
    unsigned int count = 0;
    NoxFont::GetUnicodeChunks(text, chunks.data(), max, count);
    Lines lines;
    for (unsigned int i = 0; i < count; ++i)
        lines.emplace_back(chunks[i].first, chunks[i].last);
    return lines;
}

TEST(NoxFontLines, SplitAtLineBreaks)
{
    struct Case
    {
        char const* what;
        char const* text;
        Lines lines;
    };
    // In "A\r\nB" the characters have indexes 0 to 3: the CR is dropped along with its LF, so the
    // lines are 0 to 0 and 3 to 3. A break at index 0 does not end a line, which is why "\n" gives
    // {0, 0} and "\nA" gives {0, 1}.
    const Case cases[] = {
        {"one line", "AB", {{0, 1}}},
        {"LF", "A\nB", {{0, 0}, {2, 2}}},
        {"CR LF", "A\r\nB", {{0, 0}, {3, 3}}},
        {"lone CR stays in the line", "A\rB", {{0, 2}}},
        {"break at the end gives an empty line", "A\n", {{0, 0}, {2, 1}}},
        {"two breaks give an empty line between", "A\n\nB", {{0, 0}, {2, 1}, {3, 3}}},
        {"LF alone is one line holding it", "\n", {{0, 0}}},
        {"a leading break belongs to the first line", "\nA", {{0, 1}}},
        {"empty text has no line", "", {}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Split(NoxUnicode(c.text)), c.lines) << c.what;
}

TEST(NoxFontLines, StopAtTheMaximum)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "x\n";
    const Lines lines = Split(NoxUnicode(text.c_str()));
    ASSERT_EQ(lines.size(), 256u);
    // Each line takes two characters, so line n starts at 2n and the last one kept, number 255, is
    // at 510.
    EXPECT_EQ(lines.back(), std::make_pair(uint32_t(510), uint32_t(510)));
    EXPECT_EQ(Split(NoxUnicode("a\nb\nc"), 2).size(), 2u);

    // Starts at 7 to show that the count is reset to 0 even when there is no array to fill.
    unsigned int count = 7;
    NoxFont::GetUnicodeChunks(NoxUnicode("abc"), nullptr, 4, count);
    EXPECT_EQ(count, 0u);
}

TEST(NoxFontCodePage, MapsCharactersToGlyphCells)
{
    struct Case
    {
        char16_t character;
        unsigned char code; // cell + 1, 0 for none
    };
    // Up to 255 the code is the character minus 31: 'A' is 65 and gives 34, U+00FF gives 224. The
    // two characters above 255 share code 255, and the line feed and the null character have no
    // glyph.
    for (Case c : {Case{u' ', 1}, Case{u'!', 2}, Case{u'A', 34}, Case{u'\u00E9', 202}, Case{u'\u00FF', 224},
                   Case{u'\u0153', 255}, Case{u'\u20AC', 255}, Case{u'\n', 0}, Case{0, 0}})
        EXPECT_EQ(NoxFont::GetCode(c.character), c.code) << int(c.character);
}

TEST(NoxFont, CopyingIsRefused)
{
    NoxFont font;
    // Copying compiles but throws at run time, so a font passed by value fails only when the call
    // is made.
    EXPECT_THROW(NoxFont copy(font), NoxException);
    NoxFont other;
    EXPECT_THROW(other = font, NoxException);
}

TEST(NoxFont, FontNeverCreatedDrawsNothing)
{
    NoxFont font;
    font.SetColor(NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(font.GetMaterial(), nullptr);
    // There is no material or texture yet, so both drawing calls have to return without using
    // them.
    font.RenderUnicode(NoxUnicode("Hello"), NOX_FONT_ALIGN_CENTER);
    font.RenderText("Hello", NOX_FONT_ALIGN_LEFT);
}
} // namespace

namespace
{
// The generated font images: a 16 x 16 grid whose cell c - 32 holds character c, read the way the font
// reads it (grid row 0 at the texture's top, which is the end of the pixel data).
class NoxFontImages : public testing::TestWithParam<char const*>
{
protected:
    // One pixel with an alpha above 128 is enough to count as ink. The image must be square, with
    // a side that is a multiple of 16 and four bytes per pixel.
    static bool CellHasInk(NoxTGAImageFile const& image, unsigned int cell)
    {
        const unsigned int size = image.GetWidth() / 16;
        const unsigned int column = cell % 16, row = cell / 16;
        const unsigned char* pixels = reinterpret_cast<const unsigned char*>(image.GetData());
        for (unsigned int y = 0; y < size; ++y)
        {
            // Grid rows count from the top but data rows from the bottom. In a 256-pixel image a
            // cell is 16 pixels, so the first line of cell 33, in grid row 2, is data row 255 - 32
            // = 223.
            const unsigned int dataRow = image.GetHeight() - 1 - (row * size + y);
            // The alpha is the fourth byte of a pixel, hence the + 3.
            for (unsigned int x = 0; x < size; ++x)
                if (pixels[(size_t(dataRow) * image.GetWidth() + column * size + x) * 4 + 3] > 128)
                    return true;
        }
        return false;
    }
};

TEST_P(NoxFontImages, HoldTheLatinOneGlyphsInTheirCells)
{
    NoxFileManager files;
    auto* image = new NoxTGAImageFile();
    image->Create(&files, files.NewFileID());
    // The image is handed to the file manager here, so the test does not delete it.
    files.AddNoxFile(image);
    image->Load(NoxUnicode(GetParam()), NoxUnicode((testpaths::DataDir() + "/").c_str()));
    // These checks stop the test, because CellHasInk would read the wrong pixels in an image of
    // another layout.
    ASSERT_EQ(image->GetPixelFormat(), 1u);
    ASSERT_EQ(image->GetWidth(), image->GetHeight());
    ASSERT_EQ(image->GetWidth() % 16, 0u);

    EXPECT_FALSE(CellHasInk(*image, 0)) << "space";
    // GetCode returns the cell plus one, so 'A' with code 34 is looked up in cell 33.
    for (char16_t c : {u'!', u'A', u'z', u'0', u'?', u'\u00E9', u'\u00E8', u'\u00EA', u'\u00E0', u'\u00E7', u'\u00F1',
                       u'\u00BF', u'\u00A1', u'\u00FC', u'\u00F6', u'\u00E4', u'\u00DF', u'\u00C9', u'\u00F9', u'\u00EC',
                       u'\u00F2', u'\u00AB', u'\u00BB'})
        EXPECT_TRUE(CellHasInk(*image, NoxFont::GetCode(c) - 1u)) << "character " << int(c);
    EXPECT_TRUE(CellHasInk(*image, NoxFont::GetCode(u'\u20AC') - 1u)) << "the mark for characters above 255";
    // The first cell after U+00FF, which sits in cell 223, so it must be blank.
    EXPECT_FALSE(CellHasInk(*image, 224));
    EXPECT_FALSE(CellHasInk(*image, 0x7F - 32)) << "control codes";
}

// Each name makes a separate run of the test, so a bad image is reported by itself.
INSTANTIATE_TEST_SUITE_P(Generated, NoxFontImages,
                         testing::Values("Typo_BrawlersNewNoir.tga", "Typo_Score.tga",
                                         "Typo_BrawlersNewBlancContourNoir.tga",
                                         "Typo_BrawlersNewOrangeContourNoir.tga", "Typo_ZedoVavidOvar.tga"));
} // namespace

namespace
{
// Keeps every drawn quad: four vertices between a Begin and an End.
class RecordingRenderer : public NoxNullRenderer
{
public:
    struct Quad
    {
        float left, bottom, right, top; // positions
        float uLeft, vBottom, uRight, vTop;
        // Glyph quads are centred on the pen, so the centre tells where the pen was.
        float CentreX() const { return (left + right) * 0.5f; }
        float CentreY() const { return (bottom + top) * 0.5f; }
    };

    // Gathers vertices by count alone, without looking at Begin or End, and turns every fourth one
    // into a quad. Glyphs must therefore arrive as complete groups of four, or all later quads are
    // shifted.
    void Vertex(NoxVertex* vertex) override
    {
        NoxNullRenderer::Vertex(vertex);
        m_Open.push_back(*vertex);
        if (m_Open.size() == 4)
        {
            // Vertex 0 is the lower left corner and vertex 2 the upper right one.
            quads.push_back(Quad{m_Open[0].GetPosition().GetX(), m_Open[0].GetPosition().GetY(),
                                 m_Open[2].GetPosition().GetX(), m_Open[2].GetPosition().GetY(),
                                 m_Open[0].GetUV().GetX(), m_Open[0].GetUV().GetY(), m_Open[2].GetUV().GetX(),
                                 m_Open[2].GetUV().GetY()});
            m_Open.clear();
        }
    }

    std::vector<Quad> quads;

private:
    // Copies of the vertices of the unfinished quad; between calls it holds 0 to 3 of them.
    std::vector<NoxVertex> m_Open;
};

// A font over a small image written for the test; the grid is given by the description.
class NoxFontDrawing : public testing::Test
{
protected:
    NoxFontDrawing()
    {
        // The image content does not matter to these tests. The grid is worked out from the sizes
        // in the description, so a 16-pixel image can serve for a described 512.
        testfiles::WriteTGA(m_Folder.File("Glyphs.tga"), 16, 16, 32, std::vector<unsigned char>(16 * 16 * 4, 255));
        m_Files.AddMediaPath(NoxUnicode((m_Folder.Path().string() + "/").c_str()));
        m_Renderer.SetFileManager(&m_Files);
        m_Renderer.Setup(0, 0, 1920, 1080);
    }

    // The sizes set the grid: 160 / 10 gives 16 columns, and a height of 64 with symbols of 8
    // gives 8 rows. A font can be created only once, so a second call in the same test throws.
    void Make(float imageSize, float rowsHigh, float symbol, float spacing, float coef = 1.0f)
    {
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("Glyphs.tga");
        desc.ImageWidth = imageSize;
        desc.ImageHeight = rowsHigh;
        desc.SymbolWidth = symbol;
        desc.SymbolHeight = symbol;
        desc.SymbolSpacing = spacing;
        desc.SizeCoef = coef;
        m_Font.Create(&m_Textures, desc);
    }

    // Returns the renderer's own list, so the next Draw replaces what an earlier reference shows.
    std::vector<RecordingRenderer::Quad> const& Draw(NoxUnicode const& text, NoxFontAlign align)
    {
        m_Renderer.quads.clear();
        m_Font.RenderUnicode(text, align);
        return m_Renderer.quads;
    }

    // Members are destroyed in reverse order: the font goes before the texture manager it was
    // created with, and that before the renderer it was given.
    TestTempDir m_Folder;
    NoxFileManager m_Files;
    RecordingRenderer m_Renderer;
    NoxTextureManager m_Textures{&m_Renderer};
    NoxFont m_Font;
};

TEST_F(NoxFontDrawing, GlyphQuadsAreTwiceTheCellCentredOnThePen)
{
    Make(512, 512, 32, 0);
    auto const& quads = Draw(NoxUnicode("AB"), NOX_FONT_ALIGN_LEFT);
    ASSERT_EQ(quads.size(), 2u);
    // A symbol of 32 gives a quad 64 wide, from -32 to 32 around the pen at 0. With no spacing the
    // pen moves by 32 only, so neighbouring quads overlap by half.
    EXPECT_FLOAT_EQ(quads[0].left, -32);
    EXPECT_FLOAT_EQ(quads[0].right, 32);
    EXPECT_FLOAT_EQ(quads[0].bottom, -32);
    EXPECT_FLOAT_EQ(quads[0].top, 32);
    EXPECT_FLOAT_EQ(quads[1].CentreX(), 32);
}

TEST_F(NoxFontDrawing, PlacesCharactersAndLines)
{
    struct Case
    {
        char const* what;
        NoxUnicode text;
        NoxFontAlign align;
        // Lists drawn glyphs only; a character that draws nothing shows up as a gap between
        // centres.
        std::vector<std::pair<float, float>> centres;
    };
    // w = 10, s = 2, h = 10: the pen advances 12, a line is 20 below the one before.
    const Case cases[] = {
        {"centred three", NoxUnicode("abc"), NOX_FONT_ALIGN_CENTER, {{-12, 0}, {0, 0}, {12, 0}}},
        {"left three", NoxUnicode("abc"), NOX_FONT_ALIGN_LEFT, {{0, 0}, {12, 0}, {24, 0}}},
        {"LF", NoxUnicode("a\nb"), NOX_FONT_ALIGN_LEFT, {{0, 0}, {0, -20}}},
        {"CR LF", NoxUnicode("a\r\nb"), NOX_FONT_ALIGN_LEFT, {{0, 0}, {0, -20}}},
        {"lone CR takes a place", NoxUnicode("a\rb"), NOX_FONT_ALIGN_LEFT, {{0, 0}, {24, 0}}},
        {"leading LF takes a place", NoxUnicode("\nb"), NOX_FONT_ALIGN_LEFT, {{12, 0}}},
        {"LF alone draws nothing", NoxUnicode("\n"), NOX_FONT_ALIGN_LEFT, {}},
    };
    // Centred text starts at -(n - 1) * 12 / 2, which is -12 for three characters. In "a\rb" the
    // CR draws nothing but moves the pen, which puts b at 24; the CR of a CR LF pair belongs to
    // the break and takes no place.
    Make(160, 160, 10, 2);
    for (Case const& c : cases)
    {
        auto const& quads = Draw(c.text, c.align);
        // Stops on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(quads.size(), c.centres.size()) << c.what;
        for (size_t i = 0; i < quads.size(); ++i)
        {
            EXPECT_FLOAT_EQ(quads[i].CentreX(), c.centres[i].first) << c.what << " glyph " << i;
            EXPECT_FLOAT_EQ(quads[i].CentreY(), c.centres[i].second) << c.what << " glyph " << i;
        }
    }
}

TEST_F(NoxFontDrawing, SizeCoefficientScalesGlyphsAndSpacing)
{
    Make(160, 160, 10, 2, 2.0f);
    auto const& quads = Draw(NoxUnicode("ab"), NOX_FONT_ALIGN_LEFT);
    ASSERT_EQ(quads.size(), 2u);
    // The quad is twice the scaled cell, 2 * 10 * 2 = 40, and the pen advances (10 + 2) * 2 = 24.
    EXPECT_FLOAT_EQ(quads[0].right - quads[0].left, 40);
    EXPECT_FLOAT_EQ(quads[1].CentreX(), 24);
    // These two getters give the sizes from the description, without the coefficient.
    EXPECT_FLOAT_EQ(m_Font.GetRealSymbolWidth(), 10);
    EXPECT_FLOAT_EQ(m_Font.GetRealSymbolSpacing(), 2);
}

TEST_F(NoxFontDrawing, CellsComeFromTheGridTopRowFirst)
{
    // 16 columns and 8 rows: 'A' is cell 33, row 2 and column 1.
    Make(128, 64, 8, 0);
    NoxUnicode text("A");
    auto const& quads = Draw(text, NOX_FONT_ALIGN_LEFT);
    ASSERT_EQ(quads.size(), 1u);
    // Column 1 of 16 spans 1/16 to 2/16. The v coordinate grows upwards, so row 2 of 8 has its top
    // at 1 - 2/8 = 0.75 and its bottom at 0.625.
    EXPECT_FLOAT_EQ(quads[0].uLeft, 1.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].uRight, 2.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].vTop, 1.0f - 2.0f / 8);
    EXPECT_FLOAT_EQ(quads[0].vBottom, 1.0f - 3.0f / 8);

    // A character above 255 shows cell 254 (row 15, column 14 of a 16 x 16 grid); a control character
    // draws nothing but keeps its place.
    m_Renderer.quads.clear();
    NoxFont square;
    NoxFontDesc desc;
    desc.ImageName = NoxUnicode("Glyphs.tga");
    desc.ImageWidth = desc.ImageHeight = 256;
    desc.SymbolWidth = desc.SymbolHeight = 16;
    square.Create(&m_Textures, desc);
    NoxUnicode euro;
    // Four bytes but two characters: a control character, then the three-byte UTF-8 form of
    // U+20AC. Only the second draws, one advance of 16 from the start.
    euro.SetFromUTF8("\x01\xE2\x82\xAC", 4);
    square.RenderUnicode(euro, NOX_FONT_ALIGN_LEFT);
    ASSERT_EQ(m_Renderer.quads.size(), 1u);
    EXPECT_FLOAT_EQ(m_Renderer.quads[0].CentreX(), 16);
    EXPECT_FLOAT_EQ(m_Renderer.quads[0].uLeft, 14.0f / 16);
    // Row 15 is the last of the grid, so its lower edge is the bottom of the texture.
    EXPECT_FLOAT_EQ(m_Renderer.quads[0].vBottom, 0.0f);
}

TEST_F(NoxFontDrawing, DrawsAtMostTheLineTableOfLines)
{
    Make(160, 160, 10, 2);
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "x\n";
    // Each line draws one glyph, so 256 quads means that the 44 lines past the table were dropped.
    EXPECT_EQ(Draw(NoxUnicode(text.c_str()), NOX_FONT_ALIGN_LEFT).size(), 256u);
}

TEST_F(NoxFontDrawing, CreatedOnceWithSmoothClampedGlyphs)
{
    Make(160, 160, 10, 2);
    ASSERT_NE(m_Font.GetMaterial(), nullptr);
    NoxPass* pass = m_Font.GetMaterial()->GetPass(0);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_EQ(pass->GetWrapMethod(), WRAP_CLAMP);
    EXPECT_EQ(m_Font.GetTexture()->GetUserCount(), 1);
    // A try block rather than EXPECT_THROW, because the message is checked as well.
    try
    {
        Make(160, 160, 10, 2);
        FAIL() << "created twice";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "Create() - non NULL tex");
    }
}

TEST_F(NoxFontDrawing, MissingImageFailsWithoutLeavingTheTextureBehind)
{
    NoxFont font;
    NoxFontDesc desc;
    desc.ImageName = NoxUnicode("Missing.tga");
    EXPECT_THROW(font.Create(&m_Textures, desc), NoxException);
    // The font that failed is still in scope and keeps its texture in use, so this call does not
    // remove it. The fixture's own font was never created, so the one texture counted is the one
    // for the missing image.
    m_Textures.CleanUp();
    EXPECT_EQ(m_Textures.GetTextureCount(), 1u) << "the font still holds its texture";
}
} // namespace

#include "TestRendererApplication.h"

namespace
{
class FontApplication : public TestRendererApplication
{
public:
    // The base class is built first, so its renderer exists when the texture manager takes its
    // address.
    FontApplication() : textures(&renderer)
    {
        files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
        renderer.SetFileManager(&files);
        m_pFileManager = &files;
        m_pTextureManager = &textures;
    }
    // Both managers are members of this class and are destroyed before the base destructor runs,
    // so its pointers are cleared to keep it from reaching dead objects.
    ~FontApplication() override
    {
        m_pFileManager = nullptr;
        m_pTextureManager = nullptr;
    }
    // Declared before the texture manager, so it is destroyed after it.
    NoxFileManager files;
    NoxTextureManager textures;
};

TEST(NoxFontApplication, CreatedOnceFromTheApplicationsServices)
{
    FontApplication app;
    NoxFont font;
    NoxFontDesc desc;
    desc.ImageName = NoxUnicode("Typo_Score.tga");
    desc.ImageWidth = desc.ImageHeight = 256;
    desc.SymbolWidth = desc.SymbolHeight = 16;
    desc.SymbolSpacing = 5;
    font.Create(&app, desc);
    EXPECT_EQ(font.GetApplication(), &app);
    EXPECT_EQ(font.GetTexture()->GetUserCount(), 1);
    EXPECT_EQ(app.files.GetFile(NoxUnicode("Typo_Score.tga")), nullptr) << "the image goes once in the texture";
    try
    {
        font.Create(&app, desc);
        FAIL() << "created twice";
    }
    catch (NoxException const& e)
    {
        // The font now has both an application and a texture, and this way of creating it
        // complains about the application first.
        EXPECT_STREQ(e.GetMessage(), "Create() - non NULL app");
    }
}
} // namespace
