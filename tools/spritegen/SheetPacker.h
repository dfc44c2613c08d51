#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

// Packs pictures into one sheet in rows, tallest first, each surrounded by a border that repeats its
// edge pixels, so filtering at a sprite's edge never reads a neighbour.
class SheetPacker
{
public:
    struct Place
    {
        int x = 0, y = 0; // top-left corner of the picture in the sheet, pixels
    };

    // The places, in the order of the pictures; the sheet size is chosen to hold them.
    std::vector<Place> Pack(const std::vector<const imagekit::Canvas*>& pictures);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Draws the pictures at their places, with their borders.
    imagekit::Canvas Compose(const std::vector<const imagekit::Canvas*>& pictures,
                             const std::vector<Place>& places) const;

    static constexpr int kBorder = 1;
    static constexpr int kMaxSide = 4096;

private:
    int m_Width = 0;
    int m_Height = 0;
};
