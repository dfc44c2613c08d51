// Draws the HUD's pictures, one TGA each, named after the sprite or animation that shows it (a name with
// no entry in the sprite sets or the animation list is the still image of that name). Sizes follow the
// HUD's layout for the 1920 x 1080 reference screen, one pixel a HUD unit.
//
// The faces take their colours and head from the characters' figures in the sprite list, so a face on the HUD
// looks like the character in the street:
//
// hudgen --out FOLDER --ttf FONT --figures Characters.sprites [--pictures NAME,NAME,...]
//
// With --pictures (the build's list of the pictures it expects, NOX_HUD_IMAGES in data/hud/CMakeLists.txt),
// a picture drawn but not listed, or listed but drawn by no row here, is an error: the build knows its
// outputs, and a row left out does not pass for one by the picture an earlier build left behind.

#include "Canvas.h"
#include "GlyphRasterizer.h"
#include "SpriteList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace imagekit;

namespace
{
Rgba const kPanel{24, 26, 38, 225};
Rgba const kTrough{8, 8, 12, 255};
Rgba const kWhite{255, 255, 255, 255};
Rgba const kBlack{0, 0, 0, 255};
Rgba const kSkin{236, 196, 160, 255};

struct Context
{
    std::string out;
    GlyphRasterizer* font;
    SpriteList const* figures;
    std::string figuresPath;
    std::vector<std::string>* drawn; // the pictures written, by name
};

// Writes the picture "<name>.tga" into the output folder.
void Write(Context const& ctx, Canvas const& canvas, std::string const& name)
{
    canvas.WriteTga(ctx.out + "/" + name + ".tga");
    ctx.drawn->push_back(name);
}

Rgba Shade(Rgba c, float factor)
{
    auto channel = [factor](uint8_t v)
    {
        float const scaled = v * factor;
        return static_cast<uint8_t>(scaled > 255.0f ? 255.0f : scaled);
    };
    return Rgba{channel(c.r), channel(c.g), channel(c.b), c.a};
}

void Text(Context const& ctx, Canvas& canvas, std::string const& text, int x, int baseline, int size,
          Rgba fill, bool centred = false)
{
    ctx.font->SetPixelSize(size);
    int const left = centred ? x - ctx.font->MeasureText(text) / 2 : x;
    ctx.font->DrawText(canvas, text, left, baseline, fill, kBlack, size > 30 ? 3.0f : 2.0f);
}

// A rounded box with a border.
void Box(Canvas& canvas, int x0, int y0, int x1, int y1, Rgba fill, Rgba border, int thickness)
{
    int const r = 12;
    canvas.FillRect(x0 + r, y0, x1 - r, y1, fill);
    canvas.FillRect(x0, y0 + r, x1, y1 - r, fill);
    for (float cx : {float(x0 + r), float(x1 - r)})
        for (float cy : {float(y0 + r), float(y1 - r)})
            canvas.FillDisc(cx, cy, r, fill);
    canvas.FrameRect(x0 + r, y0, x1 - r, y0 + thickness, thickness, border);
    canvas.FrameRect(x0 + r, y1 - thickness, x1 - r, y1, thickness, border);
    canvas.FrameRect(x0, y0 + r, x0 + thickness, y1 - r, thickness, border);
    canvas.FrameRect(x1 - thickness, y0 + r, x1, y1 - r, thickness, border);
}

// What tops a face: hair in the figure's colour under a band of its accent, a helmet, or a bald crown over a
// beard with the suit, shirt and tie below.
enum class Head
{
    Hair,
    Helmet,
    SuitAndBeard,
};

// A face in a square: head, hair in the figure's colour, eyes and mouth.
void Face(Canvas& canvas, int x, int y, int size, Rgba hair, Rgba accent, Head head)
{
    canvas.FillRect(x, y, x + size, y + size, Shade(hair, 0.35f));
    float const cx = x + size * 0.5f, cy = y + size * 0.55f, r = size * 0.32f;
    if (head == Head::SuitAndBeard)
    {
        // Shoulders in the suit's colour, the shirt's collar in the accent and a dark tie.
        canvas.FillRect(int(cx - r * 1.45f), int(cy + r * 1.05f), int(cx + r * 1.45f), y + size, hair);
        canvas.FillDisc(cx - r * 1.05f, cy + r * 1.45f, r * 0.42f, hair);
        canvas.FillDisc(cx + r * 1.05f, cy + r * 1.45f, r * 0.42f, hair);
        canvas.FillRect(int(cx - r * 0.32f), int(cy + r * 0.95f), int(cx + r * 0.32f), y + size, accent);
        canvas.Segment(cx, cy + r * 1.05f, cx, float(y + size), r * 0.16f, Shade(hair, 0.5f));
    }
    canvas.FillDisc(cx, cy + r * 0.9f, r * 0.55f, kSkin); // neck
    canvas.FillDisc(cx, cy, r, kSkin);
    Rgba mouth = Shade(kSkin, 0.5f);
    switch (head)
    {
    case Head::Helmet:
        canvas.FillRect(int(cx - r * 1.05f), int(cy - r * 1.15f), int(cx + r * 1.05f), int(cy - r * 0.2f),
                        hair);
        break;
    case Head::Hair:
        canvas.FillDisc(cx, cy - r * 0.75f, r * 0.75f, hair);
        canvas.FillRect(int(cx - r), int(cy - r * 0.9f), int(cx + r), int(cy - r * 0.45f), hair);
        break;
    case Head::SuitAndBeard:
    {
        // Grey at the temples and round the jaw, a bare crown between.
        Rgba const grey{150, 146, 140, 255};
        canvas.FillDisc(cx - r * 0.92f, cy - r * 0.15f, r * 0.22f, grey);
        canvas.FillDisc(cx + r * 0.92f, cy - r * 0.15f, r * 0.22f, grey);
        canvas.FillDisc(cx, cy + r * 0.55f, r * 0.6f, grey);
        canvas.FillRect(int(cx - r * 0.85f), int(cy + r * 0.2f), int(cx + r * 0.85f), int(cy + r * 0.55f),
                        grey);
        canvas.FillRect(int(cx - r * 0.6f), int(cy - r * 0.32f), int(cx - r * 0.18f), int(cy - r * 0.22f),
                        grey);
        canvas.FillRect(int(cx + r * 0.18f), int(cy - r * 0.32f), int(cx + r * 0.6f), int(cy - r * 0.22f),
                        grey);
        mouth = kBlack;
        break;
    }
    }
    if (head != Head::SuitAndBeard)
        canvas.FillRect(int(cx - r * 0.95f), int(cy - r * 0.35f), int(cx + r * 0.95f), int(cy - r * 0.22f),
                        accent);
    canvas.FillDisc(cx - r * 0.38f, cy + r * 0.05f, r * 0.12f, kBlack);
    canvas.FillDisc(cx + r * 0.38f, cy + r * 0.05f, r * 0.12f, kBlack);
    canvas.Segment(cx - r * 0.3f, cy + r * 0.5f, cx + r * 0.3f, cy + r * 0.5f, r * 0.1f, mouth);
}

// A picture of a character: what the HUD names and writes; the colours are the figure's.
struct Figure
{
    char const* picture; // the file's name, without ".tga"
    char const* label;   // what the picture says
    char const* figure;  // the figure of the sprite list that the character walks the street as
};

struct Look
{
    Rgba body;
    Rgba accent;
    Head head;
};

bool Wears(FigureEntry const& figure, char const* gear)
{
    return std::find(figure.gear.begin(), figure.gear.end(), gear) != figure.gear.end();
}

Look LookOf(Context const& ctx, Figure const& who)
{
    FigureEntry const* found = nullptr;
    try
    {
        found = &ctx.figures->Figure(who.figure);
    }
    catch (std::runtime_error const& e)
    {
        throw std::runtime_error(ctx.figuresPath + ": " + e.what() + " (for " + who.picture + ")");
    }
    Head head = Head::Hair;
    // A helicopter's face is its pilot's, under a flying helmet.
    if (Wears(*found, "helmet") || found->kind == "helicopter")
        head = Head::Helmet;
    else if (Wears(*found, "suit") && Wears(*found, "beard"))
        head = Head::SuitAndBeard;
    return Look{found->body, found->accent, head};
}

Figure const kHeroes[] = {
    {"HUD_BarreVie_Razad", "RAZAD", "Razad"},
    {"HUD_BarreVie_Zerido", "ZERIDO", "Zerido"},
    {"HUD_BarreVie_Dozi", "DOZI", "Dozi"},
};

// Frame of a hero's panel: 860 x 150, centred on the panel. The face sits at the left; the troughs of
// the life bar (500 x 34 at 53, 6) and of the stamina bar (250 x 18 at -138, -36) and the lives box
// (from 360) follow the panel's layout. The stamina bar's word is the panel's own label, in the game's
// language.
void HeroPanel(Context const& ctx, Figure const& hero)
{
    Look const look = LookOf(ctx, hero);
    int const w = 860, h = 150, ox = w / 2, oy = h / 2;
    Canvas canvas(w, h);
    auto X = [&](int x) { return ox + x; };
    auto Y = [&](int y) { return oy - y; };
    Box(canvas, X(-362), 2, X(430), h - 2, kPanel, look.body, 4);
    Face(canvas, X(-352), Y(58), 112, look.body, look.accent, look.head);
    canvas.FrameRect(X(-352), Y(58), X(-240), Y(-54), 3, look.accent);
    canvas.FillRect(X(53 - 254), Y(6 + 21), X(53 + 254), Y(6 - 21), kTrough);
    canvas.FillRect(X(-138 - 129), Y(-36 + 13), X(-138 + 129), Y(-36 - 13), kTrough);
    Text(ctx, canvas, hero.label, X(150), Y(40), 26, look.accent);
    canvas.FillDisc(X(378), Y(-30), 9, look.body); // lives
    canvas.FillDisc(X(394), Y(-30), 9, look.body);
    canvas.Segment(X(370), Y(-36), X(386), Y(-52), 10, look.body);
    canvas.Segment(X(402), Y(-36), X(386), Y(-52), 10, look.body);
    Write(ctx, canvas, hero.picture);
}

void Gauge(Context const& ctx, char const* name, int w, int h, Rgba top, Rgba bottom)
{
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y)
    {
        float const t = float(y) / float(h > 1 ? h - 1 : 1);
        Rgba const c{uint8_t(top.r + (bottom.r - top.r) * t), uint8_t(top.g + (bottom.g - top.g) * t),
                     uint8_t(top.b + (bottom.b - top.b) * t), 255};
        canvas.FillRect(0, y, w, y + 1, c);
    }
    // Ticks every tenth, so a fraction can be read off.
    for (int i = 1; i < 10; ++i)
        canvas.FillRect(w * i / 10, 0, w * i / 10 + 2, h, Shade(bottom, 0.7f));
    canvas.FrameRect(0, 0, w, h, 2, Shade(bottom, 0.5f));
    Write(ctx, canvas, name);
}

Figure const kEnemies[] = {
    {"HUD_BarreVie_Agent", "AGENT", "AgentSecu"}, {"HUD_BarreVie_Fratboy", "FRAT BOY", "FratBoy"},
    {"HUD_BarreVie_Ivy", "IVY", "Ivy"},           {"HUD_BarreVie_RiotCop", "RIOT COP", "RiotCop"},
    {"HUD_BarreVie_FatCat", "FAT CAT", "FatCat"}, {"HUD_BarreVie_Yuppie", "YUPPIE", "Yuppie"},
    {"HUD_BarreVie_ZEV", "ZEV", "ZEV"},
};

// Frame of an enemy's bar on a panel: 300 x 90, its gauge (220 x 20) 30 right of and 20 below its centre.
void EnemyFrame(Context const& ctx, Figure const& enemy)
{
    Look const look = LookOf(ctx, enemy);
    int const w = 300, h = 90, ox = w / 2, oy = h / 2;
    Canvas canvas(w, h);
    Box(canvas, 2, 2, w - 2, h - 2, kPanel, look.body, 3);
    Face(canvas, 10, 10, 70, look.body, look.accent, look.head);
    canvas.FillRect(ox + 30 - 113, oy + 20 - 13, ox + 30 + 113, oy + 20 + 13, kTrough);
    Text(ctx, canvas, enemy.label, 90, 36, 22, kWhite);
    Write(ctx, canvas, enemy.picture);
}

Figure const kBosses[] = {
    {"HUD_BarreVie_Junior", "JUNIOR", "Junior"},
    {"HUD_BarreVie_Schuld", "SCHULD", "Schuld"},
    {"HUD_BarreVie_Fox", "T. FOX", "TFox"},
    {"HUD_BarreVie_Davaze", "DAVAZE", "Davaze"},
    {"HUD_BarreVie_Redore", "F. REDORE", "FRedore"},
    {"HUD_BarreVie_Sheperd", "SHEPERD", "Sheperd"},
    {"HUD_BarreVieHelicopter", "HELICOPTER", "Helico"},
};

// The first colour bright enough to read on the dark panel, else the second, else white: a figure's accent
// may be near black.
Rgba ReadableOnPanel(Rgba first, Rgba second)
{
    auto bright = [](Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b >= 64.0f; };
    return bright(first) ? first : bright(second) ? second : kWhite;
}

// Frame of the boss bar: 1000 x 110, its gauge (840 x 26) 38 right of and 32 below its centre.
void BossFrame(Context const& ctx, Figure const& boss)
{
    Look const look = LookOf(ctx, boss);
    Rgba const trim = ReadableOnPanel(look.accent, look.body);
    int const w = 1000, h = 110, ox = w / 2, oy = h / 2;
    Canvas canvas(w, h);
    Box(canvas, 2, 2, w - 2, h - 2, kPanel, trim, 4);
    Face(canvas, 12, 10, 90, look.body, look.accent, look.head);
    canvas.FillRect(ox + 38 - 424, oy + 32 - 17, ox + 38 + 424, oy + 32 + 17, kTrough);
    Text(ctx, canvas, std::string("BOSS  ") + boss.label, 118, 44, 30, trim);
    Write(ctx, canvas, boss.picture);
}

void GoArrow(Context const& ctx, bool right)
{
    int const w = 400, h = 200;
    Canvas canvas(w, h);
    // A bright fill inside a dark rim, so that the arrow stands out on light streets and dark ones alike.
    Rgba const fill{255, 215, 20, 255};
    Rgba const rim{30, 20, 10, 255};
    int const border = 6;
    float const dir = right ? 1.0f : -1.0f;
    float const cx = w * 0.5f;
    float const tip = cx + dir * 184.0f, base = cx + dir * 80.0f;
    // The shaft runs into the head's base.
    int const shaftFrom = right ? int(cx - 150) : int(base - 4);
    int const shaftTo = right ? int(base + 4) : int(cx + 150);
    auto arrow = [&](Rgba colour, int grow)
    {
        canvas.FillRect(shaftFrom - grow, 80 - grow, shaftTo + grow, 120 + grow, colour);
        for (int i = 0; i <= 60; ++i)
        {
            float const t = i / 60.0f;
            canvas.Segment(base, 34.0f + t * 132.0f, tip, 100.0f, 8.0f + 2.0f * grow, colour);
        }
    };
    arrow(rim, border);
    arrow(fill, 0);
    Text(ctx, canvas, "GO", int(cx - dir * 40), 72, 64, kWhite, true);
    Write(ctx, canvas, right ? "HUD_Go" : "HUD_GoReverse");
}

// The dialog box: 1000 x 480 centred on the screen; portraits 190 square at (-375, 110) and (375, -110). With
// both speakers it is two panels one above the other; a box with one speaker is that speaker's panel alone
// (the other half of the picture left clear), so that no empty frame waits for a second speaker.
void DialogBackground(Context const& ctx)
{
    int const w = 1000, h = 480, ox = w / 2, oy = h / 2;
    // Light paper: the dialog font draws dark glyphs.
    Rgba const ink{40, 40, 60, 255};
    Rgba const paper{246, 240, 222, 240};
    auto upperFrame = [&](Canvas& canvas)
    { canvas.FrameRect(ox - 375 - 98, oy - 110 - 98, ox - 375 + 98, oy - 110 + 98, 4, ink); };
    auto lowerFrame = [&](Canvas& canvas)
    { canvas.FrameRect(ox + 375 - 98, oy + 110 - 98, ox + 375 + 98, oy + 110 + 98, 4, ink); };

    Canvas both(w, h);
    Box(both, 2, 2, w - 2, h - 2, paper, ink, 5);
    both.FillRect(20, oy - 2, w - 20, oy + 2, Rgba{40, 40, 60, 120});
    upperFrame(both);
    lowerFrame(both);
    Write(ctx, both, "HUD_DialogueBackground");

    // Each half keeps the whole box's border where the separating line ran.
    Canvas upper(w, h);
    Box(upper, 2, 2, w - 2, oy + 2, paper, ink, 5);
    upperFrame(upper);
    Write(ctx, upper, "HUD_DialogueBackgroundUpper");

    Canvas lower(w, h);
    Box(lower, 2, oy - 2, w - 2, h - 2, paper, ink, 5);
    lowerFrame(lower);
    Write(ctx, lower, "HUD_DialogueBackgroundLower");
}

void Portrait(Context const& ctx, Figure const& who)
{
    Look const look = LookOf(ctx, who);
    Canvas canvas(190, 190);
    Face(canvas, 0, 0, 190, look.body, look.accent, look.head);
    Text(ctx, canvas, who.label, 95, 182, 22, kWhite, true);
    Write(ctx, canvas, who.picture);
}

Figure const kSpeakers[] = {
    {"HUD_DialogueRazad", "RAZAD", "Razad"},
    {"HUD_DialogueZerido", "ZERIDO", "Zerido"},
    {"HUD_DialogueDozi", "DOZI", "Dozi"},
    {"HUD_DialogueDoze", "DOZE", "Doze"},
    {"HUD_DialogueZEV", "ZEV", "ZEV"},
    {"HUD_DialogueAgentSecu", "AGENT", "AgentSecu"},
    {"HUD_DialogueJunior", "JUNIOR", "Junior"},
    {"HUD_DialogueSchuld", "SCHULD", "Schuld"},
    {"HUD_DialogueTFox", "T. FOX", "TFox"},
    {"HUD_DialogueDavaze", "DAVAZE", "Davaze"},
    {"HUD_DialogueFRedore", "F. REDORE", "FRedore"},
    {"HUD_DialogueSheperd", "SHEPERD", "Sheperd"},
    {"HUD_DialogueYuppie", "YUPPIE", "Yuppie"},
};

// A television set, the speaker of the news.
void PortraitTV(Context const& ctx)
{
    Canvas canvas(190, 190);
    canvas.FillRect(0, 0, 190, 190, Rgba{40, 40, 50, 255});
    Box(canvas, 12, 30, 178, 160, Rgba{70, 60, 50, 255}, Rgba{30, 25, 20, 255}, 4);
    canvas.FillRect(26, 44, 140, 146, Rgba{120, 200, 230, 255});
    canvas.Segment(70, 30, 45, 6, 4, kWhite);
    canvas.Segment(100, 30, 130, 6, 4, kWhite);
    canvas.FillDisc(158, 70, 8, kBlack);
    canvas.FillDisc(158, 100, 8, kBlack);
    Text(ctx, canvas, "TV", 83, 110, 40, kWhite, true);
    Write(ctx, canvas, "HUD_DialogueTV");
}

// The pop-up box: 700 x 360 around its position; only its top half rises above the screen's bottom. Light
// paper, as the notice's font draws dark glyphs.
void PopUpBox(Context const& ctx)
{
    int const w = 700, h = 360;
    Canvas canvas(w, h);
    Box(canvas, 2, 2, w - 2, h - 2, Rgba{246, 240, 222, 240}, Rgba{220, 150, 30, 255}, 5);
    canvas.FrameRect(350 - 280 - 52, 180 - 100 - 52, 350 - 280 + 52, 180 - 100 + 52, 3,
                     Rgba{220, 150, 30, 255});
    Write(ctx, canvas, "HUD_BoxChoix");
}

void Sign(Context const& ctx, std::string const& name, std::string const& text, Rgba fill)
{
    Canvas canvas(200, 110);
    canvas.FillDisc(100, 55, 52, Shade(fill, 0.35f));
    canvas.FillDisc(100, 55, 46, Rgba{fill.r, fill.g, fill.b, 200});
    Text(ctx, canvas, text, 100, 78, 64, kWhite, true);
    Write(ctx, canvas, name);
}

void GameOver(Context const& ctx)
{
    Canvas canvas(900, 220);
    Box(canvas, 2, 2, 898, 218, Rgba{10, 10, 10, 200}, Rgba{200, 30, 30, 255}, 6);
    Text(ctx, canvas, "GAME OVER", 450, 145, 110, Rgba{230, 40, 40, 255}, true);
    Write(ctx, canvas, "HUD_GameOver");
}
// The sign over a beaten boss: the finishing hero's brawl begins.
void BrawlingTime(Context const& ctx)
{
    Canvas canvas(900, 220);
    Box(canvas, 2, 2, 898, 218, Rgba{10, 10, 10, 200}, Rgba{240, 170, 30, 255}, 6);
    // As large as the box holds between its borders, with room for the outline.
    std::string const text = "BRAWLING TIME!";
    int size = 96;
    for (ctx.font->SetPixelSize(size); size > 24 && ctx.font->MeasureText(text) > 900 - 2 * 40;
         ctx.font->SetPixelSize(size))
        size -= 2;
    Text(ctx, canvas, text, 450, 110 + size * 36 / 100, size, Rgba{250, 200, 40, 255}, true);
    Write(ctx, canvas, "HUD_BrawlingTime");
}
// The boxes of the level scripts' cards: the title card that opens a level and the recap that closes a
// time-attack run. Their labels are drawn over them by the game.
void ScriptCard(Context const& ctx, std::string const& name, Rgba border)
{
    int const w = 900, h = 260;
    Canvas canvas(w, h);
    Box(canvas, 2, 2, w - 2, h - 2, Rgba{16, 18, 30, 225}, border, 6);
    canvas.FillRect(60, 112, w - 60, 116, Shade(border, 0.7f));
    Write(ctx, canvas, name);
}
} // namespace

int main(int argc, char** argv)
{
    std::string out, ttf, figuresPath;
    std::vector<std::string> listed;
    bool checkListed = false;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string const key = argv[i];
        if (key == "--out")
            out = argv[i + 1];
        else if (key == "--ttf")
            ttf = argv[i + 1];
        else if (key == "--figures")
            figuresPath = argv[i + 1];
        else if (key == "--pictures")
        {
            checkListed = true;
            std::string const names = argv[i + 1];
            for (size_t start = 0; start < names.size();)
            {
                size_t const comma = std::min(names.find(',', start), names.size());
                if (comma > start)
                    listed.push_back(names.substr(start, comma - start));
                start = comma + 1;
            }
        }
    }
    if (out.empty() || ttf.empty() || figuresPath.empty())
    {
        std::fprintf(stderr, "usage: hudgen --out FOLDER --ttf FONT --figures Characters.sprites "
                             "[--pictures NAME,NAME,...]\n");
        return 2;
    }
    std::vector<std::string> drawn;
    try
    {
        SpriteList figures;
        figures.Read(figuresPath);
        GlyphRasterizer font(ttf);
        Context const ctx{out, &font, &figures, figuresPath, &drawn};
        for (Figure const& hero : kHeroes)
            HeroPanel(ctx, hero);
        Gauge(ctx, "HUD_BarreVieJaunePerso", 500, 34, Rgba{255, 236, 90, 255}, Rgba{226, 150, 20, 255});
        Gauge(ctx, "HUD_BarreVieBleuePerso", 250, 18, Rgba{120, 200, 255, 255}, Rgba{30, 90, 220, 255});
        Gauge(ctx, "HUD_BarreVieJauneEnnemi", 220, 20, Rgba{255, 236, 90, 255}, Rgba{226, 150, 20, 255});
        Gauge(ctx, "HUD_BarreVieJauneBoss", 840, 26, Rgba{255, 120, 80, 255}, Rgba{200, 30, 20, 255});
        for (Figure const& enemy : kEnemies)
            EnemyFrame(ctx, enemy);
        for (Figure const& boss : kBosses)
            BossFrame(ctx, boss);
        GoArrow(ctx, true);
        GoArrow(ctx, false);
        DialogBackground(ctx);
        for (Figure const& speaker : kSpeakers)
            Portrait(ctx, speaker);
        PortraitTV(ctx);
        PopUpBox(ctx);
        Rgba const combo{230, 60, 40, 255}, time{40, 170, 80, 255};
        Sign(ctx, "HUD_ComboX2", "x2", combo);
        Sign(ctx, "HUD_ComboX3", "x3", combo);
        Sign(ctx, "HUD_ComboX4", "x4", combo);
        Sign(ctx, "HUD_Time+2", "+2", time);
        Sign(ctx, "HUD_Time+5", "+5", time);
        Sign(ctx, "HUD_Time+10", "+10", time);
        GameOver(ctx);
        ScriptCard(ctx, "HUD_BoxNiveauTitre", Rgba{220, 150, 30, 255});
        ScriptCard(ctx, "HUD_Recap", Rgba{40, 170, 80, 255});
        BrawlingTime(ctx);
    }
    catch (std::exception const& e)
    {
        std::fprintf(stderr, "hudgen: %s\n", e.what());
        return 1;
    }
    if (!checkListed)
        return 0;
    int problems = 0;
    for (std::string const& name : drawn)
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
        {
            std::fprintf(stderr,
                         "hudgen: draws %s, which the build does not list (NOX_HUD_IMAGES in "
                         "data/hud/CMakeLists.txt)\n",
                         name.c_str());
            ++problems;
        }
    for (std::string const& name : listed)
        if (std::find(drawn.begin(), drawn.end(), name) == drawn.end())
        {
            std::fprintf(stderr,
                         "hudgen: %s is listed (NOX_HUD_IMAGES in data/hud/CMakeLists.txt) but no row of "
                         "tools/hudgen/main.cpp draws it\n",
                         name.c_str());
            ++problems;
        }
    return problems == 0 ? 0 : 1;
}
