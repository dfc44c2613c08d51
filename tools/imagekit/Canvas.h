#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imagekit
{

struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Parses "RRGGBB" or "RRGGBBAA"; throws std::runtime_error on anything else.
Rgba ParseColor(const std::string& text);

// A picture held top row first, x to the right and y downward, as an image editor shows it.
class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);

    // Source-over blend of c at the given coverage (0..1); outside pixels are ignored.
    void Blend(int x, int y, Rgba c, float coverage);
    void FillRect(int x0, int y0, int x1, int y1, Rgba c);
    void FrameRect(int x0, int y0, int x1, int y1, int thickness, Rgba c);
    // Anti-aliased shapes; coordinates in pixels, pixel centres at +0.5.
    void FillDisc(float cx, float cy, float radius, Rgba c);
    void Segment(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    void Paste(const Canvas& source, int x, int y);

    // Writes an uncompressed 32-bit TGA (type 2) with the bottom row stored first, the usual
    // TGA order; written to a temporary file that is then renamed over the target.
    void WriteTga(const std::string& path) const;

private:
    int m_Width;
    int m_Height;
    std::vector<Rgba> m_Pixels;
};

// Writes text to a file through a temporary file and a rename.
void WriteTextFile(const std::string& path, const std::string& text);

} // namespace imagekit
