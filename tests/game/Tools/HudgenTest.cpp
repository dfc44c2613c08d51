#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
// The HUD's pictures drawn into the folder's "out"; the program's exit status.
int RunHudgen(const TestTempDir& dir)
{
    std::filesystem::create_directory(dir.Path() / "out");
    const std::string command =
        "'" + testpaths::BinDir() + "/hudgen' --out '" + (dir.Path() / "out").string() +
        "' --ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf > '" + dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

// The body colour (R, G, B) of a figure of the game's sprite lists.
std::vector<int> FigureBody(const std::string& figure)
{
    const std::string list = testfiles::ReadText(testpaths::SourceDir() + "/data/sprites/Characters.sprites");
    std::smatch found;
    if (!std::regex_search(list, found, std::regex("figure " + figure + " [^\n]*body=([0-9A-Fa-f]{6})")))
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
    ASSERT_EQ(RunHudgen(dir), 0) << testfiles::ReadText(dir.File("log"));
    const std::vector<int> suit = FigureBody("Davaze");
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
            file == "HUD_DialogueBackground.tga")
            continue;
        const std::vector<unsigned char> other =
            testfiles::ReadTGARect(dir.File("out/" + file), 0, 0, 190, 190);
        ASSERT_FALSE(other.empty()) << file;
        EXPECT_GT(MeanDifference(davaze, other), 20.0f) << file;
    }
}
