/*
 * Turns characters of one font into coverage maps through FreeType and blends them onto a Canvas.
 * The pixel size and stretch are kept in the shared face and apply to later Render calls, so set
 * the size before measuring or drawing. MeasureText and DrawText both step by the advance Render
 * returns, which keeps the measured width equal to the pen's travel.
 */
#include "GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace imagekit
{

struct GlyphRasterizer::Library
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlyphRasterizer::GlyphRasterizer(const std::string& fontPath) : m_Library(new Library)
{
    // The destructor does not run when a constructor throws, so each failure branch releases what
    // was obtained up to that point.
    if (FT_Init_FreeType(&m_Library->library) != 0)
    {
        delete m_Library;
        throw std::runtime_error("FreeType cannot start");
    }
    if (FT_New_Face(m_Library->library, fontPath.c_str(), 0, &m_Library->face) != 0)
    {
        FT_Done_FreeType(m_Library->library);
        delete m_Library;
        throw std::runtime_error("cannot open font " + fontPath);
    }
}

GlyphRasterizer::~GlyphRasterizer()
{
    // The face belongs to the library and has to be released before it.
    FT_Done_Face(m_Library->face);
    FT_Done_FreeType(m_Library->library);
    delete m_Library;
}

void GlyphRasterizer::SetPixelSize(int pixels)
{
    if (FT_Set_Pixel_Sizes(m_Library->face, 0, FT_UInt(pixels)) != 0)
        throw std::runtime_error("font size refused");
}

void GlyphRasterizer::SetHorizontalStretch(float factor)
{
    FT_Matrix matrix;
    // FreeType takes 16.16 fixed point, so 1.25 becomes 81920. A new call replaces the earlier
    // stretch instead of multiplying it.
    matrix.xx = FT_Fixed(factor * 65536.0f);
    matrix.xy = 0;
    matrix.yx = 0;
    matrix.yy = 0x10000;
    FT_Set_Transform(m_Library->face, &matrix, nullptr);
}

bool GlyphRasterizer::HasGlyph(char32_t code) const
{
    return FT_Get_Char_Index(m_Library->face, FT_ULong(code)) != 0;
}

GlyphCoverage GlyphRasterizer::Render(char32_t code) const
{
    GlyphCoverage out;
    // A failed load returns an empty map with advance 0, which draws nothing and leaves the pen in
    // place.
    if (FT_Load_Char(m_Library->face, FT_ULong(code), FT_LOAD_RENDER) != 0)
        return out;
    const FT_GlyphSlot slot = m_Library->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The advance is in 1/64 pixel and its fraction is dropped: 650 becomes 10.
    out.advance = int(slot->advance.x >> 6);
    out.coverage.resize(size_t(out.width) * out.height);
    // Copied out because the next load reuses the face's glyph slot. Rows are pitch bytes apart,
    // which can exceed the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[size_t(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
    return out;
}

void DrawCoverage(Canvas& canvas, const GlyphCoverage& glyph, int x, int y, Rgba fill, Rgba outline,
                  float outlineWidth)
{
    if (outlineWidth > 0.0f)
    {
        const int reach = int(std::ceil(outlineWidth)) + 1;
        for (int gy = -reach; gy < glyph.height + reach; ++gy)
            for (int gx = -reach; gx < glyph.width + reach; ++gx)
            {
                float grown = 0.0f;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx)
                    {
                        const float c = glyph.At(gx + dx, gy + dy);
                        if (c <= 0.0f)
                            continue;
                        // With outlineWidth 2, distances 2, 2.5 and 3 would give 1, 0.5 and 0,
                        // hence the extra pixel in reach. Taking the maximum rather than a sum
                        // keeps grown within 1.
                        const float falloff = std::clamp(outlineWidth + 1.0f - std::hypot(float(dx), float(dy)),
                                                         0.0f, 1.0f);
                        grown = std::max(grown, c * falloff);
                    }
                canvas.Blend(x + gx, y + gy, outline, grown);
            }
    }
    for (int gy = 0; gy < glyph.height; ++gy)
        for (int gx = 0; gx < glyph.width; ++gx)
            canvas.Blend(x + gx, y + gy, fill, glyph.At(gx, gy));
}

int GlyphRasterizer::MeasureText(const std::string& latin1) const
{
    int width = 0;
    // unsigned char keeps bytes above 127 from turning negative; Latin-1 values equal their
    // Unicode codes.
    for (unsigned char c : latin1)
        width += Render(c).advance;
    return width;
}

void GlyphRasterizer::DrawText(Canvas& canvas, const std::string& latin1, int x, int baseline, Rgba fill,
                               Rgba outline, float outlineWidth) const
{
    int pen = x;
    for (unsigned char c : latin1)
    {
        const GlyphCoverage glyph = Render(c);
        // top counts upward but canvas rows count downward: baseline 40 and top 12 start the map
        // at row 28.
        DrawCoverage(canvas, glyph, pen + glyph.left, baseline - glyph.top, fill, outline, outlineWidth);
        pen += glyph.advance;
    }
}

} // namespace imagekit
