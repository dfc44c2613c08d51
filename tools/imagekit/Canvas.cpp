/*
 * Holds a picture as one row-major array of pixels, draws shapes into it and saves it as TGA. The
 * shape methods end in Blend, which clips to the picture and composites by coverage, while Paste
 * overwrites through Set. Both file writers fill a temporary file, close it and then let
 * CommitTemporary move it to its final name.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace imagekit
{

Rgba ParseColor(const std::string& text)
{
    if (text.size() != 6 && text.size() != 8)
        throw std::runtime_error("colour must be RRGGBB or RRGGBBAA: " + text);
    // Six digits leave alpha at 255, so FF8000 becomes 255, 128, 0, 255.
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i)
    {
        const std::string pair = text.substr(i * 2, 2);
        char* end = nullptr;
        value[i] = static_cast<unsigned>(std::strtoul(pair.c_str(), &end, 16));
        if (end != pair.c_str() + 2)
            throw std::runtime_error("bad colour: " + text);
    }
    return Rgba{uint8_t(value[0]), uint8_t(value[1]), uint8_t(value[2]), uint8_t(value[3])};
}

Canvas::Canvas(int width, int height) : m_Width(width), m_Height(height)
{
    // Checked before the resize, since a negative size cast to size_t would ask for a huge array.
    // New pixels start as transparent black.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        throw std::runtime_error("canvas size out of range");
    m_Pixels.resize(size_t(width) * size_t(height));
}

Rgba Canvas::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Rgba{};
    return m_Pixels[size_t(y) * m_Width + x];
}

void Canvas::Set(int x, int y, Rgba c)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    m_Pixels[size_t(y) * m_Width + x] = c;
}

// Colours are stored without alpha multiplied in, so the weighted sum is divided by the resulting
// alpha. Opaque 255 at coverage 0.5 gives 128 over opaque 0, but stays 255 with alpha 128 over a
// transparent pixel.
void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f)
        return;
    Rgba& d = m_Pixels[size_t(y) * m_Width + x];
    const float sa = std::min(coverage, 1.0f) * c.a / 255.0f;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Keeps mix from dividing by zero when source and destination are both fully transparent.
    if (oa <= 0.0f)
        return;
    auto mix = [&](uint8_t s, uint8_t dst) {
        return uint8_t(std::lround((s * sa + dst * da * (1.0f - sa)) / oa));
    };
    d = Rgba{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::lround(oa * 255.0f))};
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgba c)
{
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x)
            Blend(x, y, c, 1.0f);
}

// The side bars skip the rows of the top and bottom bars, so a translucent colour is not blended
// twice in the corners: with y0 0, y1 10 and thickness 2 they cover rows 2 to 7.
void Canvas::FrameRect(int x0, int y0, int x1, int y1, int thickness, Rgba c)
{
    FillRect(x0, y0, x1, y0 + thickness, c);
    FillRect(x0, y1 - thickness, x1, y1, c);
    FillRect(x0, y0 + thickness, x0 + thickness, y1 - thickness, c);
    FillRect(x1 - thickness, y0 + thickness, x1, y1 - thickness, c);
}

void Canvas::FillDisc(float cx, float cy, float radius, Rgba c)
{
    const int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    const int y0 = int(std::floor(cy - radius - 1)), y1 = int(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Coverage falls from 1 to 0 across one pixel centred on the edge: with radius 5,
            // distances 4.5, 5 and 5.5 give 1, 0.5 and 0.
            Blend(x, y, c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Segment(float ax, float ay, float bx, float by, float thickness, Rgba c)
{
    const float r = thickness * 0.5f;
    const int x0 = int(std::floor(std::min(ax, bx) - r - 1)), x1 = int(std::ceil(std::max(ax, bx) + r + 1));
    const int y0 = int(std::floor(std::min(ay, by) - r - 1)), y1 = int(std::ceil(std::max(ay, by) + r + 1));
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            // t marks the nearest point along the segment, and clamping it to the ends gives round
            // caps. Equal end points would divide by zero, so t is 0 and a dot is drawn.
            const float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            const float d = std::hypot(px - t * dx, py - t * dy);
            Blend(x, y, c, std::clamp(r + 0.5f - d, 0.0f, 1.0f));
        }
}

// Copies alpha too, so transparent source pixels erase what was there; Set drops the parts beyond
// the edge.
void Canvas::Paste(const Canvas& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            Set(x + sx, y + sy, source.Get(sx, sy));
}

namespace
{
// Expects the temporary file to be closed already, and tries to delete it before throwing when the
// rename fails.
void CommitTemporary(const std::string& temporary, const std::string& path)
{
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot rename " + temporary + " to " + path);
    }
}
} // namespace

void Canvas::WriteTga(const std::string& path) const
{
    if (m_Width > 0xFFFF || m_Height > 0xFFFF)
        throw std::runtime_error("image too large for TGA: " + path);
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2; // uncompressed true colour
    // Sizes are stored low byte first: a width of 300 becomes 0x2C, 0x01.
    bytes[12] = uint8_t(m_Width & 0xFF);
    bytes[13] = uint8_t(m_Width >> 8);
    bytes[14] = uint8_t(m_Height & 0xFF);
    bytes[15] = uint8_t(m_Height >> 8);
    bytes[16] = 32;
    bytes[17] = 8; // 8 alpha bits, bottom-left origin
    bytes.reserve(18 + size_t(m_Width) * m_Height * 4);
    for (int y = m_Height - 1; y >= 0; --y)
        for (int x = 0; x < m_Width; ++x)
        {
            const Rgba& p = m_Pixels[size_t(y) * m_Width + x];
            bytes.insert(bytes.end(), {p.b, p.g, p.r, p.a});
        }
    const std::string temporary = path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + temporary);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered data may fail only then.
    if (std::fclose(f) != 0 || !ok)
    {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary);
    }
    CommitTemporary(temporary, path);
}

// Binary mode keeps line breaks as given, and an empty text yields an empty file.
void WriteTextFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + temporary);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok)
    {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary);
    }
    CommitTemporary(temporary, path);
}

} // namespace imagekit
