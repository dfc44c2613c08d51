/*
 * Crops and combines drawn frames while keeping track of where they lie from their owner's origin,
 * then arranges the pictures on one sheet. Offsets have y upward and pixels y downward, so each
 * conversion flips y. Pack must run before Compose: it stores the sheet size that Compose
 * allocates, and its places match the pictures by index, so both calls need the same list in the
 * same order.
 */
#include "SheetPacker.h"

#include "PaintedFrame.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

using imagekit::Canvas;

PaintedFrame Trim(const Canvas& work, float originX, float originY)
{
    // The bounds start inside out, so x1 stays -1 if no pixel is covered; such a picture becomes a
    // single transparent pixel.
    int x0 = work.Width(), y0 = work.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < work.Height(); ++y)
        for (int x = 0; x < work.Width(); ++x)
            if (work.Get(x, y).a != 0)
            {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        x0 = y0 = x1 = y1 = 0;
    PaintedFrame f;
    f.picture = Canvas(x1 - x0 + 1, y1 - y0 + 1);
    f.picture.Paste(work, -x0, -y0);
    // With the origin at x = 50 and columns 40 to 49 covered, the offset is 40 + 5 - 50 = -5.
    f.offsetX = x0 + f.picture.Width() * 0.5f - originX;
    f.offsetY = originY - (y0 + f.picture.Height() * 0.5f);
    return f;
}

PaintedFrame Overlay(const PaintedFrame& back, float dx, const PaintedFrame& front)
{
    // Edges from the origin, y upward.
    struct Box
    {
        float left, top;
    };
    auto box = [](const PaintedFrame& f, float shift) {
        return Box{f.offsetX + shift - f.picture.Width() * 0.5f, f.offsetY + f.picture.Height() * 0.5f};
    };
    const Box b = box(back, dx), f = box(front, 0.0f);
    // Rounding outwards to whole pixels puts the origin on a whole pixel of the work canvas, at
    // (-left, top), which is what Trim is given below. The two spare pixels in the canvas size
    // leave room for rounding each picture's place.
    const float left = std::floor(std::min(b.left, f.left));
    const float right = std::max(b.left + back.picture.Width(), f.left + front.picture.Width());
    const float top = std::ceil(std::max(b.top, f.top));
    const float bottom = std::min(b.top - back.picture.Height(), f.top - front.picture.Height());
    Canvas work(int(std::ceil(right - left)) + 2, int(std::ceil(top - bottom)) + 2);
    auto blend = [&](const PaintedFrame& p, const Box& at) {
        const int x0 = int(std::lround(at.left - left)), y0 = int(std::lround(top - at.top));
        for (int y = 0; y < p.picture.Height(); ++y)
            for (int x = 0; x < p.picture.Width(); ++x)
                work.Blend(x0 + x, y0 + y, p.picture.Get(x, y), 1.0f);
    };
    blend(back, b);
    blend(front, f);
    PaintedFrame out = Trim(work, -left, top);
    out.hasCustom = back.hasCustom;
    // The free point keeps the exact dx, while the picture itself was rounded to whole pixels.
    out.customX = back.customX + dx, out.customY = back.customY;
    return out;
}

std::vector<SheetPacker::Place> SheetPacker::Pack(const std::vector<const Canvas*>& pictures)
{
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the input order alone, and a stable sort gives the same sheet for the
    // same input.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a]->Height() > pictures[b]->Height(); });
    double area = 0;
    int widest = 1;
    for (const Canvas* p : pictures)
    {
        area += double(p->Width() + 2 * kBorder) * (p->Height() + 2 * kBorder);
        widest = std::max(widest, p->Width() + 2 * kBorder);
    }
    // Rows fill the width tallest first; of a few widths around the square, the smallest sheet wins.
    auto layOut = [&](int width, std::vector<Place>& places) {
        int x = 0, y = 0, rowHeight = 0;
        for (size_t i : order)
        {
            const int w = pictures[i]->Width() + 2 * kBorder, h = pictures[i]->Height() + 2 * kBorder;
            // Every cell fits an empty row, because the width is never below the widest cell.
            if (x + w > width)
                x = 0, y += rowHeight, rowHeight = 0;
            places[i] = Place{x + kBorder, y + kBorder};
            x += w;
            rowHeight = std::max(rowHeight, h);
        }
        return std::max(1, y + rowHeight);
    };
    std::vector<Place> places(pictures.size()), trial(pictures.size());
    const int square = int(std::ceil(std::sqrt(area)));
    long best = -1;
    for (int step = 0; step <= 16; ++step)
    {
        // Tries 90% to 170% of the square's side, rounded up to a multiple of 4: a side of 101
        // starts at 90, then 92. Only the cap at kMaxSide can bring the width below the widest
        // picture, hence the check after it.
        int width = std::max(widest, square * (90 + 5 * step) / 100);
        width = std::min((width + 3) / 4 * 4, kMaxSide);
        if (widest > width)
            throw std::runtime_error("a picture is wider than a sheet may be");
        const int height = layOut(width, trial);
        // The strict comparison keeps the earlier, narrower sheet when two areas are equal.
        if (height <= kMaxSide && (best < 0 || long(width) * height < best))
            best = long(width) * height, m_Width = width, m_Height = height, places = trial;
    }
    if (best < 0)
        throw std::runtime_error("too many or too large frames for one sheet");
    return places;
}

Canvas SheetPacker::Compose(const std::vector<const Canvas*>& pictures, const std::vector<Place>& places) const
{
    Canvas sheet(std::max(1, m_Width), std::max(1, m_Height));
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const Canvas& p = *pictures[i];
        for (int y = -kBorder; y < p.Height() + kBorder; ++y)
            for (int x = -kBorder; x < p.Width() + kBorder; ++x)
                sheet.Set(places[i].x + x, places[i].y + y,
                          p.Get(std::clamp(x, 0, p.Width() - 1), std::clamp(y, 0, p.Height() - 1)));
    }
    return sheet;
}
