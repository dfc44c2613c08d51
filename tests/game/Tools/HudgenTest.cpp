#include "TestFiles.h"
#include "TestHudgen.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using testhudgen::GameFigures;

// A colour ("body" or "accent") of a figure of the game's sprite lists as R, G, B.
std::vector<int> FigureColour(const std::string& figure, const std::string& key)
{
    const std::string list = testfiles::ReadText(GameFigures());
    std::smatch found;
    if (!std::regex_search(list, found,
                           std::regex("figure " + figure + " [^\n]*" + key + "=([0-9A-Fa-f]{6})")))
        return {};
    const long rgb = std::strtol(found[1].str().c_str(), nullptr, 16);
    return {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
}

// The share of the pixels (B, G, R, A) within 40 of the colour on every channel.
float ShareNear(const std::vector<unsigned char>& pixels, const std::vector<int>& rgb)
{
    size_t near = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (std::abs(pixels[i + 2] - rgb[0]) <= 40 && std::abs(pixels[i + 1] - rgb[1]) <= 40 &&
            std::abs(pixels[i] - rgb[2]) <= 40)
            ++near;
    return pixels.empty() ? 0.0f : float(near) / float(pixels.size() / 4);
}

float MeanDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0.0f;
    long total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        total += std::abs(int(a[i]) - int(b[i]));
    return float(total) / float(a.size());
}
} // namespace

// The dialog portrait and the boss bar's face show the figure the player fights (his suit's colour), and the
// portrait is like no other speaker's.
TEST(Hudgen, DavazesPortraitsShowHisOwnFigure)
{
    TestTempDir dir;
    ASSERT_EQ(testhudgen::Run(dir), 0) << testfiles::ReadText(dir.File("log"));
    const std::vector<int> suit = FigureColour("Davaze", "body");
    ASSERT_EQ(suit.size(), 3u);
    struct Picture
    {
        const char* file;
        int x, y, size; // the face's square, pixels
    };
    for (const Picture& p :
         {Picture{"HUD_DialogueDavaze", 0, 0, 190}, Picture{"HUD_BarreVie_Davaze", 12, 10, 90}})
    {
        const std::vector<unsigned char> face =
            testfiles::ReadTGARect(dir.File("out/" + std::string(p.file) + ".tga"), p.x, p.y, p.size, p.size);
        ASSERT_FALSE(face.empty()) << p.file;
        EXPECT_GT(ShareNear(face, suit), 0.04f) << p.file;
    }

    const std::vector<unsigned char> davaze =
        testfiles::ReadTGARect(dir.File("out/HUD_DialogueDavaze.tga"), 0, 0, 190, 190);
    for (const std::string& file : testfiles::ListFolder(dir.Path() / "out"))
    {
        if (file.rfind("HUD_Dialogue", 0) != 0 || file == "HUD_DialogueDavaze.tga" ||
            file.rfind("HUD_DialogueBackground", 0) == 0)
            continue;
        const std::vector<unsigned char> other =
            testfiles::ReadTGARect(dir.File("out/" + file), 0, 0, 190, 190);
        ASSERT_FALSE(other.empty()) << file;
        EXPECT_GT(MeanDifference(davaze, other), 20.0f) << file;
    }
}

// Every face on the HUD wears the colours its character walks the street in: the figure's body and accent.
TEST(Hudgen, EveryFaceShowsTheColoursOfItsFigure)
{
    TestTempDir dir;
    ASSERT_EQ(testhudgen::Run(dir), 0) << testfiles::ReadText(dir.File("log"));
    struct Face
    {
        const char* file;
        const char* figure;
        int x, y, size; // the face's square, pixels
    };
    std::vector<Face> faces = {
        {"HUD_BarreVie_Razad", "Razad", 78, 17, 112},     {"HUD_BarreVie_Zerido", "Zerido", 78, 17, 112},
        {"HUD_BarreVie_Dozi", "Dozi", 78, 17, 112},       {"HUD_BarreVie_Agent", "AgentSecu", 10, 10, 70},
        {"HUD_BarreVie_Fratboy", "FratBoy", 10, 10, 70},  {"HUD_BarreVie_Ivy", "Ivy", 10, 10, 70},
        {"HUD_BarreVie_RiotCop", "RiotCop", 10, 10, 70},  {"HUD_BarreVie_FatCat", "FatCat", 10, 10, 70},
        {"HUD_BarreVie_Yuppie", "Yuppie", 10, 10, 70},    {"HUD_BarreVie_ZEV", "ZEV", 10, 10, 70},
        {"HUD_BarreVie_Junior", "Junior", 12, 10, 90},    {"HUD_BarreVie_Schuld", "Schuld", 12, 10, 90},
        {"HUD_BarreVie_Fox", "TFox", 12, 10, 90},         {"HUD_BarreVie_Davaze", "Davaze", 12, 10, 90},
        {"HUD_BarreVie_Redore", "FRedore", 12, 10, 90},   {"HUD_BarreVie_Sheperd", "Sheperd", 12, 10, 90},
        {"HUD_BarreVieHelicopter", "Helico", 12, 10, 90},
    };
    for (const char* figure : {"Razad", "Zerido", "Dozi", "Doze", "ZEV", "AgentSecu", "Junior", "Schuld",
                               "TFox", "Davaze", "FRedore", "Sheperd", "Yuppie"})
        faces.push_back({"", figure, 0, 0, 190});
    for (const Face& f : faces)
    {
        const std::string file = *f.file ? f.file : "HUD_Dialogue" + std::string(f.figure);
        const std::vector<unsigned char> face =
            testfiles::ReadTGARect(dir.File("out/" + file + ".tga"), f.x, f.y, f.size, f.size);
        ASSERT_FALSE(face.empty()) << file;
        const std::vector<int> body = FigureColour(f.figure, "body");
        const std::vector<int> accent = FigureColour(f.figure, "accent");
        ASSERT_EQ(body.size(), 3u) << f.figure;
        ASSERT_EQ(accent.size(), 3u) << f.figure;
        EXPECT_GT(ShareNear(face, body), 0.04f) << file << " in the body colour of " << f.figure;
        // A suited face's accent is his shirt, out of sight under the chin; the others wear it as a band.
        if (std::string(f.figure) != "Davaze")
        {
            EXPECT_GT(ShareNear(face, accent), 0.01f) << file << " in the accent colour of " << f.figure;
        }
    }
}

// A figure list hudgen cannot use stops it with a message that names the file (and the line, or the figure
// missing), never a crash or pictures in made-up colours.
TEST(Hudgen, AFigureListItCannotUseIsAnErrorNamingTheFile)
{
    std::string withoutJunior;
    {
        std::istringstream game(testfiles::ReadText(GameFigures()));
        for (std::string line; std::getline(game, line);)
            if (line.rfind("figure Junior ", 0) != 0)
                withoutJunior += line + "\n";
    }
    struct Case
    {
        const char* what;
        std::string list;     // empty: no file at all
        const char* expected; // in the message, after the file's path
    };
    const Case cases[] = {
        {"a bad colour", "# heroes\nfigure Razad kind=human height=126 body=D83A accent=F2C12E\n", ":2:"},
        {"an unknown key", "figure Razad kind=human height=126 body=D83A2E accent=F2C12E hat=1\n", ":1:"},
        {"a line of no known entry", "figure Razad kind=human height=126 body=D83A2E accent=F2C12E\nfigur\n",
         ":2:"},
        {"a figure the HUD shows missing", withoutJunior, ": no figure named Junior"},
        {"no file", "", ""},
    };
    for (const Case& c : cases)
    {
        TestTempDir dir;
        const std::string path = dir.File("figures.sprites");
        if (!c.list.empty())
            testfiles::WriteText(path, c.list);
        EXPECT_EQ(testhudgen::Run(dir, path), 1) << c.what;
        const std::string log = testfiles::ReadText(dir.File("log"));
        EXPECT_NE(log.find(path + c.expected), std::string::npos) << c.what << ": " << log;
    }
}

// The box of a lone speaker is his half of the two-panel box (its frame drawn, its paper as opaque) and
// nothing of the other half: no empty frame, no paper.
TEST(Hudgen, ALoneSpeakersDialogBoxIsHisPanelAlone)
{
    TestTempDir dir;
    ASSERT_EQ(testhudgen::Run(dir), 0) << testfiles::ReadText(dir.File("log"));
    auto const rect = [&](char const* file, int y, int height)
    { return testfiles::ReadTGARect(dir.File("out/" + std::string(file) + ".tga"), 0, y, 1000, height); };
    auto const opaque = [](std::vector<unsigned char> const& pixels)
    {
        size_t count = 0;
        for (size_t i = 3; i < pixels.size(); i += 4)
            count += pixels[i] != 0;
        return count;
    };
    // The halves meet on the line at y 240 that parts the two panels; away from it (where a lone panel
    // rounds its corners) a panel is the whole box's.
    std::vector<unsigned char> const bothUpper = rect("HUD_DialogueBackground", 0, 210);
    std::vector<unsigned char> const bothLower = rect("HUD_DialogueBackground", 270, 210);
    ASSERT_FALSE(bothUpper.empty());
    ASSERT_FALSE(bothLower.empty());
    struct Half
    {
        char const* file;
        int y; // the speaker's panel
        int otherY;
    };
    for (Half const& half :
         {Half{"HUD_DialogueBackgroundUpper", 0, 250}, Half{"HUD_DialogueBackgroundLower", 270, 0}})
    {
        std::vector<unsigned char> const panel = rect(half.file, half.y, 210);
        std::vector<unsigned char> const other = rect(half.file, half.otherY, 230);
        ASSERT_FALSE(panel.empty()) << half.file;
        EXPECT_EQ(panel, half.y == 0 ? bothUpper : bothLower)
            << half.file << ": the panel as in the whole box";
        EXPECT_EQ(opaque(other), 0u) << half.file << ": the other half";
    }
}

namespace
{
// The pictures the build lists (NOX_HUD_IMAGES in data/hud/CMakeLists.txt), in its order.
std::vector<std::string> BuildsPictures()
{
    std::string const cmake = testfiles::ReadText(testpaths::SourceDir() + "/data/hud/CMakeLists.txt");
    size_t const from = cmake.find("set(NOX_HUD_IMAGES");
    if (from == std::string::npos)
        return {};
    std::istringstream names(cmake.substr(from + 18, cmake.find(')', from) - from - 18));
    std::vector<std::string> listed;
    for (std::string name; names >> name;)
        listed.push_back(name);
    return listed;
}

std::string Joined(std::vector<std::string> const& names)
{
    std::string joined;
    for (std::string const& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}
} // namespace

// The build lists every picture hudgen draws, so that it knows its outputs: with the build's list it draws
// those and says nothing; a picture drawn but not listed, or listed but drawn by no row, stops the build
// with a message naming both places. Both faults go in one run (each draw takes long): its log tells those
// two and nothing else, so every other picture drawn was found in the list.
TEST(Hudgen, ThePicturesItDrawsAreThoseTheBuildLists)
{
    std::vector<std::string> listed = BuildsPictures();
    ASSERT_GT(listed.size(), 20u);
    {
        TestTempDir dir;
        EXPECT_EQ(testhudgen::Run(dir, GameFigures(), "--pictures '" + Joined(listed) + "'"), 0);
        EXPECT_EQ(testfiles::ReadText(dir.File("log")), "");
        std::vector<std::string> drawn;
        for (const std::string& file : testfiles::ListFolder(dir.Path() / "out"))
            drawn.push_back(file.substr(0, file.size() - 4));
        std::vector<std::string> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(drawn, sorted);
    }
    auto const sheperd = std::find(listed.begin(), listed.end(), "HUD_BarreVie_Sheperd");
    ASSERT_NE(sheperd, listed.end());
    listed.erase(sheperd);
    listed.push_back("HUD_BarreVie_Nobody");
    TestTempDir dir;
    EXPECT_EQ(testhudgen::Run(dir, GameFigures(), "--pictures '" + Joined(listed) + "'"), 1);
    EXPECT_EQ(
        testfiles::ReadText(dir.File("log")),
        "hudgen: draws HUD_BarreVie_Sheperd, which the build does not list (NOX_HUD_IMAGES in "
        "data/hud/CMakeLists.txt)\n"
        "hudgen: HUD_BarreVie_Nobody is listed (NOX_HUD_IMAGES in data/hud/CMakeLists.txt) but no row of "
        "tools/hudgen/main.cpp draws it\n");
}
