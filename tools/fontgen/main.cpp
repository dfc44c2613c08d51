// Builds a bitmap font image: a 16 x 16 grid of equal cells, cell i holding the Latin-1 character
// 32 + i (space in cell 0, 'A' in cell 33, 'ÿ' in cell 223), and cell 254, where the font draws
// every character above 255, holding the replacement mark. Cells 224-253 and 255 stay empty.
// The grid's first row is the top of the picture, which the TGA stores last.
//
// fontgen --ttf FILE --out FILE.tga --size PIXELS --fill RRGGBB[AA] [--outline RRGGBB[AA] --outline-width PX]
//         [--stretch FACTOR]
// fontgen --ttf FILE --cpp FILE.cpp --symbol NAME --size PIXELS
//         writes the grid's coverage instead, one byte a pixel, as the C++ array NAME, with NAME_SIZE (the
//         grid's side in pixels) and NAME_STEP (the pen's step of a fixed-width face): a font built into a
//         program, which needs no file to draw.
// The engine advances the pen by a fixed step, wider than a narrow glyph: --stretch widens the glyphs to
// fill it better.

#include "Canvas.h"
#include "GlyphRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

using namespace imagekit;

namespace
{
constexpr int kGrid = 16;
constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr int kFallbackCell = 254;
constexpr char32_t kReplacement = 0xFFFD;

char32_t CellCharacter(int cell)
{
    if (cell == kFallbackCell)
        return kReplacement;
    const int code = cell + kFirstCode;
    // The C1 control codes have no picture.
    if (code > kLastCode || (code >= 0x7F && code < 0xA0))
        return 0;
    return char32_t(code);
}

struct Options
{
    std::string ttf, out, cpp, symbol;
    int size = 0;
    Rgba fill{255, 255, 255, 255};
    Rgba outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    float stretch = 1.0f;
};

Options ParseOptions(int argc, char** argv)
{
    std::map<std::string, std::string> values;
    for (int i = 1; i + 1 < argc; i += 2)
        values[argv[i]] = argv[i + 1];
    if (argc % 2 == 0)
        throw std::runtime_error("options come in pairs");
    Options o;
    o.ttf = values["--ttf"];
    o.out = values["--out"];
    o.cpp = values["--cpp"];
    o.symbol = values["--symbol"];
    o.size = std::atoi(values["--size"].c_str());
    if (o.cpp.empty() != o.symbol.empty() || (!o.cpp.empty() && !o.out.empty()))
        throw std::runtime_error("--cpp goes with --symbol, and without --out");
    if (o.ttf.empty() || (o.out.empty() && o.cpp.empty()) || o.size < kGrid * 8 || o.size > 4096 ||
        o.size % kGrid != 0)
        throw std::runtime_error("usage: fontgen --ttf FILE --out FILE --size N (multiple of 16, 128-4096) "
                                 "--fill RRGGBB [--outline RRGGBB --outline-width PX]");
    if (values.count("--fill"))
        o.fill = ParseColor(values["--fill"]);
    if (values.count("--outline"))
        o.outline = ParseColor(values["--outline"]);
    if (values.count("--outline-width"))
        o.outlineWidth = float(std::atof(values["--outline-width"].c_str()));
    if (values.count("--stretch"))
        o.stretch = float(std::atof(values["--stretch"].c_str()));
    if (!(o.stretch >= 0.5f && o.stretch <= 2.0f))
        throw std::runtime_error("--stretch must lie between 0.5 and 2");
    return o;
}

struct Extent
{
    int ascent = 0, descent = 0, width = 0;
};

Extent MeasureGrid(const GlyphRasterizer& font)
{
    Extent e;
    for (int cell = 0; cell < kGrid * kGrid; ++cell)
    {
        const char32_t c = CellCharacter(cell);
        if (c == 0)
            continue;
        const GlyphCoverage g = font.Render(c);
        if (g.width == 0)
            continue;
        e.ascent = std::max(e.ascent, g.top);
        e.descent = std::max(e.descent, g.height - g.top);
        e.width = std::max({e.width, g.advance, g.width});
    }
    return e;
}

void Build(const Options& o)
{
    const int cell = o.size / kGrid;
    const int margin = int(std::ceil(o.outlineWidth)) + std::max(1, cell / 16);
    GlyphRasterizer font(o.ttf);
    font.SetHorizontalStretch(o.stretch);

    // The largest size at which every glyph, accents and descenders included, fits inside its cell.
    int pixels = cell;
    Extent extent;
    for (; pixels > 4; --pixels)
    {
        font.SetPixelSize(pixels);
        extent = MeasureGrid(font);
        if (extent.ascent + extent.descent + 2 * margin <= cell && extent.width + 2 * margin <= cell)
            break;
    }
    const int baseline = (cell - extent.ascent - extent.descent) / 2 + extent.ascent;

    Canvas canvas(o.size, o.size);
    for (int index = 0; index < kGrid * kGrid; ++index)
    {
        const char32_t c = CellCharacter(index);
        if (c == 0 || !font.HasGlyph(c))
            continue;
        const GlyphCoverage g = font.Render(c);
        // The pen box is centred in the cell, so every glyph sits where its neighbours expect it;
        // drawing into a cell of its own keeps an overhanging glyph out of the next cell.
        Canvas glyphCell(cell, cell);
        const int penX = (cell - g.advance) / 2;
        DrawCoverage(glyphCell, g, penX + g.left, baseline - g.top, o.fill, o.outline, o.outlineWidth);
        canvas.Paste(glyphCell, (index % kGrid) * cell, (index / kGrid) * cell);
    }
    if (o.cpp.empty())
    {
        canvas.WriteTga(o.out);
        return;
    }
    FILE* file = std::fopen(o.cpp.c_str(), "w");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + o.cpp);
    std::fprintf(file,
                 "// Made by fontgen from %s: a %d x %d grid of glyph cells, one coverage byte a pixel.\n",
                 o.ttf.c_str(), kGrid, kGrid);
    // The pen's step, the same for every glyph of a fixed-width face: a glyph is centred on it in its cell.
    std::fprintf(file, "extern const int %s_SIZE = %d;\nextern const int %s_STEP = %d;\n", o.symbol.c_str(),
                 o.size, o.symbol.c_str(), font.Render(U'M').advance);
    std::fprintf(file, "extern const unsigned char %s[] = {", o.symbol.c_str());
    for (int y = 0; y < o.size; ++y)
    {
        std::fprintf(file, "\n");
        for (int x = 0; x < o.size; ++x)
            std::fprintf(file, "%d,", canvas.Get(x, y).a);
    }
    const bool written = std::fprintf(file, "\n};\n") > 0;
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + o.cpp);
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        Build(ParseOptions(argc, argv));
        return 0;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
}
