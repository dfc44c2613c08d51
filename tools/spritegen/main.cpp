// Builds the placeholder sprite data from description files (see SpriteList.h): one sheet image per
// animation, "SpriteSets.xml" listing every sheet's sprites and "Animations.xml" listing the
// animations, written in the element layout the sprite manager reads.
//
// spritegen --out DIR --ttf FONT.ttf LIST.sprites...

#include "FigurePainter.h"
#include "SpriteList.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

using imagekit::Canvas;

namespace
{
constexpr int kPadding = 2;        // transparent pixels around each sprite, against filtering bleed
constexpr int kMaxSheetSide = 4096;

int PowerOfTwoAtLeast(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

std::string Number(float v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

std::string SpriteName(const AnimationEntry& a, int frame)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, a.frames > 100 ? "%03d" : "%02d", frame);
    return a.name + "_" + digits;
}

struct Layout
{
    int columns = 1, sheetWidth = 0, sheetHeight = 0;
};

Layout LayOut(const FigureEntry& f, int frames)
{
    const int cellW = f.width + 2 * kPadding, cellH = f.height + 2 * kPadding;
    Layout l;
    l.columns = std::clamp(2048 / cellW, 1, frames);
    const int rows = (frames + l.columns - 1) / l.columns;
    l.sheetWidth = PowerOfTwoAtLeast(l.columns * cellW);
    l.sheetHeight = PowerOfTwoAtLeast(rows * cellH);
    if (l.sheetWidth > kMaxSheetSide || l.sheetHeight > kMaxSheetSide)
        throw std::runtime_error("too many or too large frames for one sheet");
    return l;
}

void Validate(const SpriteList& list)
{
    std::set<std::string> names;
    for (const FigureEntry& f : list.figures)
        if (!names.insert("figure " + f.name).second)
            throw std::runtime_error("figure " + f.name + " is described twice");
    for (const AnimationEntry& a : list.animations)
    {
        if (!names.insert(a.name).second)
            throw std::runtime_error("animation " + a.name + " is described twice");
        list.Figure(a.figure);
        if (!FigurePainter::IsKnownPose(a.pose))
            throw std::runtime_error("animation " + a.name + ": unknown pose '" + a.pose +
                                     "'; known poses: " + FigurePainter::KnownPoses());
    }
}

void Generate(const SpriteList& list, const std::string& out, const std::string& ttf)
{
    Validate(list);
    FigurePainter painter(ttf);
    std::string sets = "<SpriteSets>\n";
    std::string animations = "<Animations>\n";
    for (const AnimationEntry& a : list.animations)
    {
        FigureEntry f = list.Figure(a.figure);
        if (a.width > 0)
            f.width = a.width, f.height = a.height;
        const Layout layout = LayOut(f, a.frames);
        Canvas sheet(layout.sheetWidth, layout.sheetHeight);
        const std::string setName = "Sheet_" + a.name;
        sets += "<SpriteSet>\n<Name>" + setName + "</Name>\n";
        animations += "<Animation>\n<Name>" + a.name + "</Name>\n<Speed>" + a.fps + "</Speed>\n<Loop>" +
                      (a.loop ? "1" : "0") + "</Loop>\n";
        for (int i = 0; i < a.frames; ++i)
        {
            Canvas frame(f.width, f.height);
            painter.Paint(frame, f, a, i);
            const int x = (i % layout.columns) * (f.width + 2 * kPadding) + kPadding;
            const int y = (i / layout.columns) * (f.height + 2 * kPadding) + kPadding;
            sheet.Paste(frame, x, y);
            const std::string sprite = SpriteName(a, i);
            sets += "<Sprite>\n<Name>" + sprite + "</Name>\n<XOrigin>" + std::to_string(x) +
                    "</XOrigin>\n<YOrigin>" + std::to_string(y) + "</YOrigin>\n<XDimension>" +
                    std::to_string(f.width) + "</XDimension>\n<YDimension>" + std::to_string(f.height) +
                    "</YDimension>\n</Sprite>\n";
            animations += "<Frame>\n<Name>" + sprite + "</Name>\n<XOffset>" + Number(a.offsetX) +
                          "</XOffset>\n<YOffset>" + Number(a.offsetY) + "</YOffset>\n";
            if (a.hasCustom)
                animations += "<XCustom>" + Number(a.customX) + "</XCustom>\n<YCustom>" + Number(a.customY) +
                              "</YCustom>\n";
            animations += "</Frame>\n";
        }
        sets += "</SpriteSet>\n";
        animations += "</Animation>\n";
        sheet.WriteTga(out + "/" + setName + ".tga");
    }
    sets += "</SpriteSets>\n";
    animations += "</Animations>\n";
    imagekit::WriteTextFile(out + "/SpriteSets.xml", sets);
    imagekit::WriteTextFile(out + "/Animations.xml", animations);
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        std::string out, ttf;
        SpriteList list;
        int lists = 0;
        for (int i = 1; i < argc; ++i)
        {
            const std::string arg = argv[i];
            if ((arg == "--out" || arg == "--ttf") && i + 1 < argc)
                (arg == "--out" ? out : ttf) = argv[++i];
            else
                list.Read(arg), ++lists;
        }
        if (out.empty() || ttf.empty() || lists == 0)
            throw std::runtime_error("usage: spritegen --out DIR --ttf FONT.ttf LIST.sprites...");
        Generate(list, out, ttf);
        return 0;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
}
