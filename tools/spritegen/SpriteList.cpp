#include "SpriteList.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace
{
bool IsName(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
            return false;
    return true;
}

int ToInt(const std::string& s, int low, int high)
{
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < low || v > high)
        throw std::runtime_error("expected a whole number from " + std::to_string(low) + " to " +
                                 std::to_string(high) + ", got '" + s + "'");
    return int(v);
}

float ToFloat(const std::string& s)
{
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    float v = 0;
    if (!(in >> v) || !in.eof() || !std::isfinite(v))
        throw std::runtime_error("expected a number, got '" + s + "'");
    return v;
}

void ToPair(const std::string& s, float& x, float& y)
{
    const size_t comma = s.find(',');
    if (comma == std::string::npos)
        throw std::runtime_error("expected <x>,<y>, got '" + s + "'");
    x = ToFloat(s.substr(0, comma));
    y = ToFloat(s.substr(comma + 1));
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
            const size_t hash = line.find('#');
            if (hash != std::string::npos)
                line.erase(hash);
            std::istringstream words(line);
            std::string kind, name;
            if (!(words >> kind))
                continue;
            if (!(words >> name) || !IsName(name))
                throw std::runtime_error("an entry needs a name of letters, digits, '_' and '-'");
            std::map<std::string, std::string> fields;
            for (std::string word; words >> word;)
            {
                const size_t eq = word.find('=');
                if (eq == std::string::npos || !fields.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
                    throw std::runtime_error("expected one key=value per key, got '" + word + "'");
            }
            auto take = [&](const std::string& key) {
                auto it = fields.find(key);
                if (it == fields.end())
                    throw std::runtime_error("missing " + key + "=");
                std::string v = it->second;
                fields.erase(it);
                return v;
            };
            auto has = [&](const std::string& key) { return fields.count(key) != 0; };

            if (kind == "figure")
            {
                FigureEntry f;
                f.name = name;
                f.width = ToInt(take("width"), 16, 1024);
                f.height = ToInt(take("height"), 16, 1024);
                f.body = imagekit::ParseColor(take("body"));
                f.accent = imagekit::ParseColor(take("accent"));
                figures.push_back(f);
            }
            else if (kind == "anim")
            {
                AnimationEntry a;
                a.name = name;
                a.figure = take("figure");
                a.pose = take("pose");
                a.frames = ToInt(take("frames"), 1, 999);
                a.fps = take("fps");
                if (!(ToFloat(a.fps) > 0))
                    throw std::runtime_error("fps must be above 0");
                a.loop = ToInt(take("loop"), 0, 1) == 1;
                if (has("size"))
                {
                    const std::string size = take("size");
                    const size_t x = size.find('x');
                    if (x == std::string::npos)
                        throw std::runtime_error("expected size=<width>x<height>, got '" + size + "'");
                    a.width = ToInt(size.substr(0, x), 16, 1024);
                    a.height = ToInt(size.substr(x + 1), 16, 1024);
                }
                if (has("offset"))
                    ToPair(take("offset"), a.offsetX, a.offsetY);
                if (has("custom"))
                {
                    ToPair(take("custom"), a.customX, a.customY);
                    a.hasCustom = true;
                }
                animations.push_back(a);
            }
            else
                throw std::runtime_error("unknown entry '" + kind + "'");
            if (!fields.empty())
                throw std::runtime_error("unknown key " + fields.begin()->first + "=");
        }
        catch (const std::exception& e)
        {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

const FigureEntry& SpriteList::Figure(const std::string& name) const
{
    for (const FigureEntry& f : figures)
        if (f.name == name)
            return f;
    throw std::runtime_error("no figure named " + name);
}
