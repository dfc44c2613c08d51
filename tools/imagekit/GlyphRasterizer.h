#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace imagekit
{

// The coverage of one rendered glyph; left and top place the bitmap relative to the pen on the baseline
// (top counts upward), advance is the pen step, all in pixels.
struct GlyphCoverage
{
    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    std::vector<float> coverage;
    float At(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f : coverage[size_t(y) * width + x];
    }
};

// Draws a coverage map at (x, y) (the map's top-left corner), first its outline grown by
// outlineWidth pixels in outline colour, then the glyph itself in fill colour.
void DrawCoverage(Canvas& canvas, const GlyphCoverage& glyph, int x, int y, Rgba fill, Rgba outline,
                  float outlineWidth);

// A font file rendered with FreeType at one pixel size.
class GlyphRasterizer
{
public:
    explicit GlyphRasterizer(const std::string& fontPath);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    void SetPixelSize(int pixels);
    // Widens (above 1) or narrows every glyph and its advance.
    void SetHorizontalStretch(float factor);
    bool HasGlyph(char32_t code) const;
    GlyphCoverage Render(char32_t code) const;

    // Width of a text of one-byte Latin-1 characters at the current size.
    int MeasureText(const std::string& latin1) const;
    // Draws a line of text whose pen starts at (x, baseline).
    void DrawText(Canvas& canvas, const std::string& latin1, int x, int baseline, Rgba fill, Rgba outline,
                  float outlineWidth) const;

private:
    struct Library;
    Library* m_Library;
};

} // namespace imagekit
