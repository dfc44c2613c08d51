/*
 * Reads a line-based text list into figures, animations and stills, and keeps kits, which are sets
 * of animations that several figures can share. Read may be called for several files and adds to
 * what is there; it doesn't check that a named figure or kit exists, so entries may come in any
 * order. ExpandKits must follow the last Read, since only then are all kits and all separately
 * described animations known. Errors are thrown as exceptions that carry the file and line of the
 * entry where they can.
 */
#include "SpriteList.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

namespace
{
bool IsName(const std::string& s)
{
    if (s.empty())
        return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '+' || c == '!' ||
              c == ' '))
            return false;
    return true;
}

int ToInt(const std::string& s, int low, int high)
{
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Text left after the digits, as in "12px", is refused. The empty string needs its own test
    // because strtol reads it as 0 with nothing left over. The range is checked while the value is
    // still a long, before it is narrowed.
    if (s.empty() || *end != '\0' || v < low || v > high)
        throw std::runtime_error("expected a whole number from " + std::to_string(low) + " to " +
                                 std::to_string(high) + ", got '" + s + "'");
    return int(v);
}

float ToFloat(const std::string& s)
{
    std::istringstream in(s);
    // The classic locale fixes the decimal point as '.', whatever the machine's settings. "1,5"
    // then stops at the comma, short of the end, and is refused.
    in.imbue(std::locale::classic());
    float v = 0;
    if (!(in >> v) || !in.eof() || !std::isfinite(v))
        throw std::runtime_error("expected a number, got '" + s + "'");
    return v;
}

void ToPair(const std::string& s, float& x, float& y)
{
    // Splits at the first comma, so a third number ends up in the second half and ToFloat refuses
    // it.
    const size_t comma = s.find(',');
    if (comma == std::string::npos)
        throw std::runtime_error("expected <x>,<y>, got '" + s + "'");
    x = ToFloat(s.substr(0, comma));
    y = ToFloat(s.substr(comma + 1));
}

void ToSize(const std::string& s, int& w, int& h)
{
    const size_t x = s.find('x');
    if (x == std::string::npos)
        throw std::runtime_error("expected <width>x<height>, got '" + s + "'");
    w = ToInt(s.substr(0, x), 1, 2048);
    h = ToInt(s.substr(x + 1), 1, 2048);
}

using Fields = std::map<std::string, std::string>;

// Hands out a line's values and removes each from the caller's map as it goes. Whatever remains
// once an entry has been read is a key that entry doesn't know, which is how Read finds misspelt
// keys.
struct Taker
{
    Fields& fields;
    std::string Take(const std::string& key)
    {
        auto it = fields.find(key);
        if (it == fields.end())
            throw std::runtime_error("missing " + key + "=");
        // Copied before the erase, which destroys the stored string.
        std::string v = it->second;
        fields.erase(it);
        return v;
    }
    bool Has(const std::string& key) const { return fields.count(key) != 0; }
};

// The keys an anim line and a kitanim line share.
AnimationEntry ReadAnimationKeys(Taker& t)
{
    // The caller fills in name, figure and place; absent optional keys leave the entry's defaults.
    // Frames must be read before peak and pick, which are checked against it, and from before
    // pick.
    AnimationEntry a;
    a.pose = t.Take("pose");
    a.frames = ToInt(t.Take("frames"), 1, 999);
    // The rate stays as the text that was written; it is converted only to check that it is above
    // 0.
    a.fps = t.Take("fps");
    if (!(ToFloat(a.fps) > 0))
        throw std::runtime_error("fps must be above 0");
    a.loop = ToInt(t.Take("loop"), 0, 1) == 1;
    if (t.Has("size"))
        ToSize(t.Take("size"), a.width, a.height);
    if (t.Has("peak"))
        a.peak = ToInt(t.Take("peak"), 0, a.frames - 1);
    if (t.Has("hold"))
        a.hold = t.Take("hold");
    if (t.Has("colour"))
    {
        a.colour = imagekit::ParseColor(t.Take("colour"));
        a.hasColour = true;
    }
    if (t.Has("offset"))
    {
        ToPair(t.Take("offset"), a.offsetX, a.offsetY);
        a.hasOffset = true;
    }
    if (t.Has("custom"))
    {
        ToPair(t.Take("custom"), a.customX, a.customY);
        a.hasCustom = true;
    }
    if (t.Has("from"))
        a.from = t.Take("from");
    if (t.Has("trim"))
        a.trim = ToInt(t.Take("trim"), 0, 1) == 1;
    if (t.Has("with"))
    {
        const std::string with = t.Take("with");
        const size_t colon = with.find(':');
        // Both sides of the colon must be non-empty. Only the first colon splits, so "A:b:c" gives
        // figure "A" and pose "b:c".
        if (colon == std::string::npos || colon == 0 || colon + 1 == with.size())
            throw std::runtime_error("with= takes <Figure>:<Pose>, found '" + with + "'");
        a.with = with.substr(0, colon);
        a.withPose = with.substr(colon + 1);
    }
    if (t.Has("pick"))
    {
        // Pick chooses which source frames to use, one for each frame of this animation: frames=3
        // with pick=0,2,4 is accepted, pick=0,2 is not. With from but no pick, the first frames
        // are taken in order, here 0, 1, 2.
        if (a.from.empty())
            throw std::runtime_error("pick= needs from=");
        std::istringstream picks(t.Take("pick"));
        for (std::string item; std::getline(picks, item, ',');)
            a.pick.push_back(ToInt(item, 0, 998));
        if (int(a.pick.size()) != a.frames)
            throw std::runtime_error("pick= must list frames= frames");
    }
    else if (!a.from.empty())
        for (int i = 0; i < a.frames; ++i)
            a.pick.push_back(i);
    return a;
}
} // namespace

void SpriteList::Read(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        try
        {
            // Everything from '#' on is dropped, even inside quotes, so no name or value can
            // contain one. Lines left blank are skipped but still counted, which keeps the numbers
            // in messages right.
            const size_t hash = line.find('#');
            if (hash != std::string::npos)
                line.erase(hash);
            std::istringstream words(line);
            std::string kind, name;
            if (!(words >> kind))
                continue;
            // A name the game spells with a space is written in double quotes.
            if (!(words >> std::quoted(name)) || !IsName(name))
                throw std::runtime_error("an entry needs a name of letters, digits, '_', '-', '+', '!' and "
                                         "quoted spaces");
            // For kitanim the two names are the kit and the suffix of one animation; for kit they
            // are the figure and the kit it asks for. This second name is a plain word, so it
            // can't hold a space.
            std::string second;
            if (kind == "kitanim" || kind == "kit")
                if (!(words >> second) || !IsName(second))
                    throw std::runtime_error(kind + " needs two names");
            Fields fields;
            for (std::string word; words >> word;)
            {
                const size_t eq = word.find('=');
                // Words split at the first '=', so a value may contain more of them but no spaces.
                // emplace refuses a key already present, which makes a repeated key an error
                // instead of letting one value win.
                if (eq == std::string::npos || !fields.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
                    throw std::runtime_error("expected one key=value per key, got '" + word + "'");
            }
            Taker t{fields};

            if (kind == "figure")
            {
                FigureEntry f;
                f.name = name;
                f.body = imagekit::ParseColor(t.Take("body"));
                f.accent = imagekit::ParseColor(t.Take("accent"));
                // Giving a kind switches the figure to the keys for drawn characters and things,
                // where width isn't accepted. Without a kind, width and height are both required.
                if (t.Has("kind"))
                {
                    f.kind = t.Take("kind");
                    if (f.kind != "human" && f.kind != "helicopter" && f.kind != "scooter" && f.kind != "thing")
                        throw std::runtime_error("unknown kind '" + f.kind + "'");
                    if (t.Has("height"))
                        f.height = ToInt(t.Take("height"), 16, 1024);
                    if (t.Has("build"))
                        f.build = t.Take("build");
                    if (t.Has("skin"))
                        f.skin = imagekit::ParseColor(t.Take("skin"));
                    if (t.Has("gear"))
                    {
                        std::string gear = t.Take("gear");
                        // Splits at each '+': "cap+bat" gives "cap", then start becomes 4 and
                        // gives "bat". Running while start <= size also keeps an empty last piece,
                        // so "cap+" gives "cap" and an empty string.
                        for (size_t start = 0; start <= gear.size();)
                        {
                            const size_t plus = gear.find('+', start);
                            const size_t end = plus == std::string::npos ? gear.size() : plus;
                            f.gear.push_back(gear.substr(start, end - start));
                            start = end + 1;
                        }
                    }
                    // Zero can only mean that height was left out, since a given height is at
                    // least 16.
                    if (!f.IsThing() && f.height == 0)
                        throw std::runtime_error("a character figure needs height=");
                }
                else
                {
                    f.width = ToInt(t.Take("width"), 16, 1024);
                    f.height = ToInt(t.Take("height"), 16, 1024);
                }
                figures.push_back(f);
            }
            else if (kind == "anim")
            {
                const std::string figure = t.Take("figure");
                AnimationEntry a = ReadAnimationKeys(t);
                a.name = name;
                a.figure = figure;
                // The place, as path:line, lets later messages point back to the entry.
                a.place = path + ":" + std::to_string(number);
                animations.push_back(a);
            }
            else if (kind == "still")
            {
                StillEntry still;
                still.name = name;
                still.frames = ToInt(t.Take("frames"), 1, 99);
                still.fps = t.Take("fps");
                if (!(ToFloat(still.fps) > 0))
                    throw std::runtime_error("fps must be above 0");
                still.loop = ToInt(t.Take("loop"), 0, 1) == 1;
                if (t.Has("offset"))
                    ToPair(t.Take("offset"), still.offsetX, still.offsetY);
                stills.push_back(still);
            }
            else if (kind == "kitanim")
            {
                AnimationEntry a = ReadAnimationKeys(t);
                // The first line for a kit creates it and later ones append, so its animations
                // keep the order of the list.
                m_Kits[name].emplace_back(second, a);
            }
            else if (kind == "kit")
            {
                // The request and its place are stored in two lists matched by index; always add
                // to both together.
                m_KitRequests.emplace_back(name, second);
                m_KitRequestPlaces.push_back(path + ":" + std::to_string(number));
            }
            else
                throw std::runtime_error("unknown entry '" + kind + "'");
            // This runs for each kind of entry, so a kit line, which takes no keys, is refused if
            // it has one.
            if (!fields.empty())
                throw std::runtime_error("unknown key " + fields.begin()->first + "=");
        }
        catch (const std::exception& e)
        {
            // Puts the path and line in front of messages thrown by the small parsers, which don't
            // know where their text came from.
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

void SpriteList::ExpandKits()
{
    // Names already taken. An animation described on its own wins over the kit's version, and an
    // earlier kit request wins over a later one.
    std::set<std::string> described;
    for (const AnimationEntry& a : animations)
        described.insert(a.name);
    for (size_t r = 0; r < m_KitRequests.size(); ++r)
    {
        const auto& [figure, kit] = m_KitRequests[r];
        auto found = m_Kits.find(kit);
        if (found == m_Kits.end())
            throw std::runtime_error(m_KitRequestPlaces[r] + ": no kit named " + kit);
        for (const auto& [suffix, entry] : found->second)
        {
            // Works on a copy, so the kit stays unchanged for the next figure that asks for it.
            AnimationEntry a = entry;
            a.name = figure + suffix;
            a.figure = figure;
            a.place = m_KitRequestPlaces[r];
            // A source starting with '_' is a suffix within the same figure: for figure "Boss",
            // "_idle" becomes "Boss_idle", while "Other_idle" stays as written.
            if (!a.from.empty() && a.from[0] == '_')
                a.from = figure + a.from;
            if (described.insert(a.name).second)
                animations.push_back(a);
        }
    }
    // Cleared so that a second call doesn't handle the same requests again. The kits remain
    // available to requests read later.
    m_KitRequests.clear();
    m_KitRequestPlaces.clear();
}

// For callers that can't go on without the figure: an unknown name throws, where FindFigure
// returns null.
const FigureEntry& SpriteList::Figure(const std::string& name) const
{
    if (const FigureEntry* found = FindFigure(name))
        return *found;
    throw std::runtime_error("no figure named " + name);
}

const FigureEntry* SpriteList::FindFigure(const std::string& name) const
{
    // If two figures share a name, the first one read is found. The result points at the stored
    // entry itself, not a copy.
    for (const FigureEntry& f : figures)
        if (f.name == name)
            return &f;
    return nullptr;
}
