// Builds the placeholder sprite data from description files (see SpriteList.h): one sheet image per
// animation, "SpriteSets.xml" listing every sheet's sprites and "Animations.xml" listing the
// animations, written in the element layout the sprite manager reads.
//
// spritegen --out DIR --ttf FONT.ttf LIST.sprites...

#include "CharacterPainter.h"
#include "FigurePainter.h"
#include "SheetPacker.h"
#include "SpriteList.h"
#include "ThingPainter.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

using imagekit::Canvas;

namespace
{
constexpr int kPadding = 2;        // transparent pixels around each sprite, against filtering bleed
// Limit for the grid sheets that LayOut sizes; a side of exactly 4096 still passes.
constexpr int kMaxSheetSide = 4096;

// Doubles from 1 until v is reached, so 100 gives 128, 128 stays 128, and zero or a negative v
// gives 1.
int PowerOfTwoAtLeast(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

// The classic locale keeps the decimal point a dot and leaves out digit grouping whatever the
// global locale is, so 0.5 is written as "0.5". The stream's default precision keeps six
// significant digits.
std::string Number(float v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

// The link between the two XML files: a frame finds its sprite by this exact text. The digit count
// depends on the animation's frame total, not on the index, so all names of one animation follow
// one pattern: frame 3 of "walk" is "walk_03" with 100 frames or fewer and "walk_003" with more.
// For a reused frame, pass the animation that drew it.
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

// Works out a grid of padded cells filled row by row. Forty frames of 60x60 have 64-pixel cells:
// 2048 / 64 gives 32 columns, the rounded-up division gives 2 rows, and the sheet is 2048x128. A
// cell wider than 2048 still gets one column, and fewer frames than fit narrow the grid to their
// number. The frame count must be at least 1, because clamp needs its upper bound to be no lower
// than its lower one.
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

// Throws on the first mistake it meets, before anything is painted or written. It expects kits to
// be expanded and reuse chains to be resolved already; the generators later look up names without
// checks of their own and rely on what is established here.
void Validate(const SpriteList& list)
{
    // Stills and animations share one set of names because both end up in Animations.xml. The
    // "figure " prefix keeps figures apart, so a figure and an animation may have the same name.
    std::set<std::string> names;
    for (const FigureEntry& f : list.figures)
        if (!names.insert("figure " + f.name).second)
            throw std::runtime_error("figure " + f.name + " is described twice");
    for (const StillEntry& still : list.stills)
        if (!names.insert(still.name).second)
            throw std::runtime_error("animation " + still.name + " is described twice");
    for (const AnimationEntry& a : list.animations)
    {
        // The anim or kit line that describes it, then its name.
        const std::string what = (a.place.empty() ? "" : a.place + ": ") + "animation " + a.name;
        if (!names.insert(a.name).second)
            throw std::runtime_error(what + " is described twice");
        if (list.FindFigure(a.figure) == nullptr)
            throw std::runtime_error(
                what + " names the figure " + a.figure +
                ", which no figure line describes (a character's is in Characters.sprites)");
        const FigureEntry& f = list.Figure(a.figure);
        if (!a.from.empty())
        {
            const AnimationEntry* source = nullptr;
            for (const AnimationEntry& b : list.animations)
                if (b.name == a.from)
                    source = &b;
            if (!source)
                throw std::runtime_error(what + ": from=" + a.from +
                                         " names no animation (no anim or kit line describes it)");
            // GeneratePacked looks for the source among the figure's own animations and shows
            // sprites from that figure's sheet, so a source belonging to another figure could not
            // be found there. Plain figures have no shared sheet to reuse from.
            if (source->figure != a.figure || !f.Packed())
                throw std::runtime_error(what + ": from=" + a.from +
                                         " must name a drawn animation of the same drawn figure");
            for (int frame : a.pick)
                if (frame >= source->frames)
                    throw std::runtime_error(what + ": " + a.from + " has no frame " + std::to_string(frame));
            // A reusing animation is never painted, so its pose, size and hold don't matter.
            continue;
        }
        // Each kind of figure goes to a different painter, and the pose is checked against the
        // vocabulary of the painter that will receive it.
        if (f.IsThing())
        {
            if (!ThingPainter::IsKnownShape(a.pose))
                throw std::runtime_error(what + ": unknown shape '" + a.pose +
                                         "'; known shapes: " + ThingPainter::KnownShapes());
            if (a.width == 0)
                throw std::runtime_error(what + " needs size=");
        }
        else if (f.Packed())
        {
            if (!CharacterPainter::IsKnownPose(a.pose))
                throw std::runtime_error(what + ": unknown pose '" + a.pose +
                                         "'; known poses: " + CharacterPainter::KnownPoses());
            if (!CharacterPainter::IsKnownHold(a.hold))
                throw std::runtime_error(what + ": unknown hold '" + a.hold + "'");
            if (!a.with.empty())
            {
                const FigureEntry& held = list.Figure(a.with);
                // The partner is painted by CharacterPainter, whatever its own animations look
                // like, so it has to be a packed figure that is not a thing, in a pose that
                // painter knows.
                if (!held.Packed() || held.IsThing() || f.IsThing() || !CharacterPainter::IsKnownPose(a.withPose))
                    throw std::runtime_error(what +
                                             ": with= must name a drawn character and a "
                                             "pose of characters; known poses: " +
                                             CharacterPainter::KnownPoses());
            }
        }
        else if (!FigurePainter::IsKnownPose(a.pose))
            throw std::runtime_error(what + ": unknown pose '" + a.pose +
                                     "'; known poses: " + FigurePainter::KnownPoses());
    }
}

// Position and size are in sheet pixels and cover the picture alone, without the padding around
// it.
std::string SpriteXml(const std::string& name, int x, int y, int w, int h)
{
    return "<Sprite>\n<Name>" + name + "</Name>\n<XOrigin>" + std::to_string(x) + "</XOrigin>\n<YOrigin>" +
           std::to_string(y) + "</YOrigin>\n<XDimension>" + std::to_string(w) + "</XDimension>\n<YDimension>" +
           std::to_string(h) + "</YDimension>\n</Sprite>\n";
}

// Refers to the sprite by name only. The custom point's elements are left out altogether when
// there is none, and cx and cy are then ignored.
std::string FrameXml(const std::string& sprite, float ox, float oy, bool custom, float cx, float cy)
{
    std::string xml = "<Frame>\n<Name>" + sprite + "</Name>\n<XOffset>" + Number(ox) + "</XOffset>\n<YOffset>" +
                      Number(oy) + "</YOffset>\n";
    if (custom)
        xml += "<XCustom>" + Number(cx) + "</XCustom>\n<YCustom>" + Number(cy) + "</YCustom>\n";
    return xml + "</Frame>\n";
}

// Leaves the Animation element open; the caller adds the frames and the closing tag.
std::string AnimationHead(const AnimationEntry& a)
{
    return "<Animation>\n<Name>" + a.name + "</Name>\n<Speed>" + a.fps + "</Speed>\n<Loop>" + (a.loop ? "1" : "0") +
           "</Loop>\n";
}

// A test figure: one untrimmed sheet per animation, frames in a grid.
void GeneratePlain(const FigureEntry& figure, const AnimationEntry& a, FigurePainter& painter, const std::string& out,
                   std::string& sets, std::string& animations)
{
    // The size override goes into a copy, so the figure's other animations keep its own size. A
    // positive width makes both width and height come from the animation.
    FigureEntry f = figure;
    if (a.width > 0)
        f.width = a.width, f.height = a.height;
    const Layout layout = LayOut(f, a.frames);
    Canvas sheet(layout.sheetWidth, layout.sheetHeight);
    const std::string setName = "Sheet_" + a.name;
    sets += "<SpriteSet>\n<Name>" + setName + "</Name>\n";
    animations += AnimationHead(a);
    for (int i = 0; i < a.frames; ++i)
    {
        Canvas frame(f.width, f.height);
        painter.Paint(frame, f, a, i);
        // Skips whole cells and then the padding at the cell's left edge. With 60x60 frames in 32
        // columns, frame 33 falls in column 1, row 1, so x and y are both 1 * 64 + 2 = 66. The
        // cell size must match the one LayOut used.
        const int x = (i % layout.columns) * (f.width + 2 * kPadding) + kPadding;
        const int y = (i / layout.columns) * (f.height + 2 * kPadding) + kPadding;
        sheet.Paste(frame, x, y);
        const std::string sprite = SpriteName(a, i);
        sets += SpriteXml(sprite, x, y, f.width, f.height);
        // Frames are not trimmed here, so one offset and one custom point from the description
        // serve them all.
        animations += FrameXml(sprite, a.offsetX, a.offsetY, a.hasCustom, a.customX, a.customY);
    }
    sets += "</SpriteSet>\n";
    animations += "</Animation>\n";
    sheet.WriteTga(out + "/" + setName + ".tga");
}

// A frame of a drawn figure, with the character it holds in front when the animation names one.
PaintedFrame PaintFrame(const SpriteList& list, const FigureEntry& figure, const AnimationEntry& a, int frame,
                        CharacterPainter& characters, ThingPainter& things)
{
    if (figure.IsThing())
        return things.Paint(figure, a, frame);
    PaintedFrame own = characters.Paint(figure, a, frame);
    if (a.with.empty())
        return own;
    // The partner is painted from a copy of the same animation with its own pose, and with the
    // hold and the partner removed, so that it appears alone. Both get the same frame index, which
    // keeps their movements in step. The distance between them grows with the holder's height: 90
    // for a height of 200.
    AnimationEntry partner = a;
    partner.pose = a.withPose;
    partner.hold.clear();
    partner.with.clear();
    // Close behind him: characters face left.
    return Overlay(own, float(figure.height) * 0.45f, characters.Paint(list.Figure(a.with), partner, frame));
}

// A drawn figure: every frame of every animation of the figure packed into "Sheet_<Figure>.tga".
void GeneratePacked(const SpriteList& list, const FigureEntry& figure, const std::vector<const AnimationEntry*>& anims,
                    CharacterPainter& characters, ThingPainter& things, const std::string& out, std::string& sets,
                    std::map<std::string, std::string>& animationXml)
{
    // Entries at the same index in frames, names and, later, pictures and places belong to the
    // same sprite, so these lists must keep the same order.
    std::vector<PaintedFrame> frames;
    std::vector<std::string> names;
    std::map<std::string, size_t> drawn; // sprite name -> index in frames
    // All drawing is finished before any animation XML is built, because an animation may reuse
    // frames of one that comes later in the list. Reusing animations add no pictures.
    for (const AnimationEntry* a : anims)
        for (int i = 0; a->from.empty() && i < a->frames; ++i)
        {
            drawn[SpriteName(*a, i)] = frames.size();
            frames.push_back(PaintFrame(list, figure, *a, i, characters, things));
            names.push_back(SpriteName(*a, i));
        }
    // Pointers are taken only once frames is complete; a later push_back could move its elements
    // and leave them dangling.
    std::vector<const Canvas*> pictures;
    for (const PaintedFrame& f : frames)
        pictures.push_back(&f.picture);
    SheetPacker packer;
    std::vector<SheetPacker::Place> places;
    try
    {
        places = packer.Pack(pictures);
    }
    catch (const std::exception& e)
    {
        // Rethrown with the figure's name, since the packer is handed only pictures and cannot
        // tell whose they are.
        throw std::runtime_error("figure " + figure.name + ": " + e.what());
    }
    const std::string setName = "Sheet_" + figure.name;
    sets += "<SpriteSet>\n<Name>" + setName + "</Name>\n";
    for (size_t k = 0; k < frames.size(); ++k)
        sets += SpriteXml(names[k], places[k].x, places[k].y, frames[k].picture.Width(), frames[k].picture.Height());
    std::map<std::string, const AnimationEntry*> byName;
    for (const AnimationEntry* a : anims)
        byName[a->name] = a;
    for (const AnimationEntry* a : anims)
    {
        std::string xml = AnimationHead(*a);
        for (int i = 0; i < a->frames; ++i)
        {
            // A reusing animation takes the sprite name from its source: with from=walk and picks
            // 4, 6, its frame 1 shows "walk_06". Speed and loop stay its own, while offsets and
            // the custom point come from the drawn frame. The list of picks must hold at least as
            // many entries as the animation has frames.
            const std::string sprite =
                a->from.empty() ? SpriteName(*a, i) : SpriteName(*byName.at(a->from), a->pick[size_t(i)]);
            const PaintedFrame& f = frames[drawn.at(sprite)];
            xml += FrameXml(sprite, f.offsetX, f.offsetY, f.hasCustom, f.customX, f.customY);
        }
        // Stored by name instead of being appended, so that Generate can write the animations in
        // list order although they are produced figure by figure.
        animationXml[a->name] = xml + "</Animation>\n";
    }
    sets += "</SpriteSet>\n";
    packer.Compose(pictures, places).WriteTga(out + "/" + setName + ".tga");
}

// An animation showing frames of one that itself shows another's is pointed at the drawn one.
void ResolveReuse(SpriteList& list)
{
    std::map<std::string, const AnimationEntry*> byName;
    for (const AnimationEntry& a : list.animations)
        byName[a.name] = &a;
    for (AnimationEntry& a : list.animations)
        for (int depth = 0; !a.from.empty(); ++depth)
        {
            auto source = byName.find(a.from);
            // Ends at a drawn source. An unknown name ends the walk too and is left for Validate
            // to report.
            if (source == byName.end() || source->second->from.empty())
                break;
            // A circle never reaches a drawn animation, so a walk still going after 17 steps is
            // taken to be one.
            if (depth > 16)
                throw std::runtime_error("animation " + a.name + ": from= goes round in a circle");
            for (int& frame : a.pick)
            {
                // Checked before the lookup because the pick indexes the source's own picks, not
                // the frames that were drawn.
                if (frame >= int(source->second->pick.size()))
                    throw std::runtime_error("animation " + a.name + ": " + a.from + " has no frame " +
                                             std::to_string(frame));
                frame = source->second->pick[size_t(frame)];
            }
            a.from = source->second->from;
        }
}

void Generate(SpriteList& list, const std::string& out, const std::string& ttf)
{
    // The order matters: kits first, so that the animations they add can reuse and be reused, then
    // reuse, since Validate compares picks with the frame count of the drawn source. The animation
    // list must not change after this, because pointers into it are kept below.
    list.ExpandKits();
    ResolveReuse(list);
    Validate(list);
    FigurePainter painter(ttf);
    CharacterPainter characters;
    ThingPainter things(ttf);
    std::string sets = "<SpriteSets>\n";
    std::map<std::string, std::string> animationXml;
    for (const FigureEntry& figure : list.figures)
    {
        std::vector<const AnimationEntry*> anims;
        for (const AnimationEntry& a : list.animations)
            if (a.figure == figure.name)
                anims.push_back(&a);
        // A figure without animations gets no sheet and no sprite set.
        if (anims.empty())
            continue;
        if (figure.Packed())
            GeneratePacked(list, figure, anims, characters, things, out, sets, animationXml);
        else
            for (const AnimationEntry* a : anims)
            {
                std::string xml;
                GeneratePlain(figure, *a, painter, out, sets, xml);
                animationXml[a->name] = xml;
            }
    }
    std::string animations = "<Animations>\n";
    // Every animation has an entry by now, since Validate made sure that its figure is described
    // and the loop above visits all figures.
    for (const AnimationEntry& a : list.animations)
        animations += animationXml.at(a.name);
    // Stills get animation entries only: no sheet is painted and no sprite is listed for them, so
    // the sprites called name_00, name_01 and so on have to be supplied elsewhere.
    for (const StillEntry& still : list.stills)
    {
        animations += "<Animation>\n<Name>" + still.name + "</Name>\n<Speed>" + still.fps + "</Speed>\n<Loop>" +
                      (still.loop ? "1" : "0") + "</Loop>\n";
        for (int i = 0; i < still.frames; ++i)
        {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%02d", i);
            animations += FrameXml(still.name + "_" + digits, still.offsetX, still.offsetY, false, 0, 0);
        }
        animations += "</Animation>\n";
    }
    sets += "</SpriteSets>\n";
    animations += "</Animations>\n";
    // Written last, so an error while painting or packing leaves both XML files untouched, though
    // sheets finished before it are already on disk.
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
            // An option counts only when a value follows it; everything else is read as a
            // description file. All files go into the same list, so an animation in one may use a
            // figure from another, and options may stand before, between or after them.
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
        // Errors from reading, checking and generating all arrive here as exceptions and give exit
        // code 1, so a calling build step can stop.
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
}
